"""The shaft up to the lookout, who has emptied a tub of axle grease down its ladder."""
import numpy as np
from scipy.ndimage import gaussian_filter

from grotto.places import airbrush, terrain
from kit.nature.meshes import surface
from kit.studio import *

ROCK, FACE = "242844 404c70 647494 8c98ac c0bcb8", 6
cam, slick, puddle = Camera(height=1.7, horizon=186), room.box("e318aceite.png"), (0, 332, 250, 56)
moods.grotto(torch=None, cool=0, ambient=1.1)
grade(saturation=.95)
moods.heavens(moods.DUSK, "b890b0", "7488d8", .3, 2)
land = nature.Ground(cam, "rock", swell=0, hollows=[puddle])
nature.scatter(land, nature.rubble, 30, far=7, clear=[(215, 300, 80, 70)])
nature.pool(cam, puddle, glow=.4, splash=(25, 320))
nature.crag(cam, [(60, 340), (60, -60), (120, -60), (140, 20), (180, 40), (260, 40), (318, 34), (346, -60),
                  (460, -60), (460, 340)], FACE + .55, 2, block=.7, colours=ROCK)
# Buttresses and shelves stand out from the back of the shaft, each catching the light from above.
nature.crag(cam, [(20, 330), (20, -60), (128, -60), (122, 30), (150, 64), (144, 96), (112, 130), (118, 176), (160, 196),
                  (156, 226), (132, 262), (150, 330)], 5.6, 1.2, block=.55, colours=ROCK, moss=.35)
nature.crag(cam, [(318, 330), (330, 262), (300, 214), (292, 176), (350, 166), (384, 130), (372, 80), (338, 56),
                  (350, -60), (500, -60), (500, 330)], 5.7, 1.2, block=.55, colours=ROCK, moss=.25)
for x, y, width in ((128, 204, 1), (326, 186, 1.2), (118, 78, .9), (282, 112, .7)):
    shelf = cam.at(x, y, 5.6 if width > .8 else 6.4)
    nature.boulder(shelf, (width, .9, .26), colours=ROCK, moss=.5)
    nature.stalactites(shelf + Vector((0, -.2, .05)), width * .5, colours=ROCK)
nature.crystals(cam.at(124, 192, 5.3), .42, watts=0)
for a, b in (((70, 134), (420, 117)), ((100, 264), (370, 248))):
    beam(cam.at(*a, FACE + .14), cam.at(*b, FACE + .14), .16, wood())
nature.crag(cam, [(-70, 290), (-70, -60), (96, -60), (70, 30), (84, 80), (46, 150), (40, 230), (10, 300)], 4.9, 1.4,
            block=.6, colours=ROCK, moss=.5, wet=True)
nature.crag(cam, [(420, 380), (440, 270), (424, 190), (440, 120), (396, 40), (410, -60), (570, -60), (570, 380)], 4,
            1.6, block=.6, colours=ROCK, moss=.2)
terrain.trickle(cam, 25, 20, 322, 4.4)
nature.stalactites(cam.at(25, -44, 4.4), .85, colours=ROCK, wet=True)
nature.vines(cam.at(100, -10, 5.7), cam.at(150, 16, 5.7), 1.3, 8)
nature.vines(cam.at(318, 0, 5.7), cam.at(390, -30, 5.7), 1.1, 8)

# The lair's stone stair goes on up the shaft: a flight along the back wall to a landing on the right, and a steeper
# one back up to the top, the same worn treads on dark blocks.
DEPTH, TREAD, BLOCK = FACE - .1, stone("a89888", "e0d0b8"), stone("484458", "847c84")


def flight(start, end, steps, deep=.95, solid=False):
    """Steps from one canvas point on the wall to another; solid ones stand on the floor."""
    a, b = cam.at(*start, DEPTH - deep / 2), cam.at(*end, DEPTH - deep / 2)
    run, rise = (b.x - a.x) / steps, (b.z - a.z) / steps
    treads = []
    for i in range(steps):
        top = a + Vector((run * (i + .5), 0, rise * (i + 1)))
        height = top.z if solid else rise * 2.2
        courses = max(1, round(height / .3))
        for k in range(courses):  # laid in courses, each block a little out of true
            z = top.z - height * (k + .5) / courses
            box((abs(run) + .02, deep - U(0, .08), height / courses - .015), Vector((top.x, top.y + U(-.03, .03), z)),
                BLOCK, U(-2.5, 2.5), .035)
        box((abs(run) + .08, deep + .06, .07), top + Vector((0, -.02, .01)), TREAD, U(-2, 2), .02)
        treads.append(cam.project(top + Vector((0, -deep / 2, 0))))
    return treads


EDGES = flight((124, 320), (300, 196), 9, solid=True)
landing = cam.at(318, 196, DEPTH - .5)
for z in (.12, .37):
    box((.9 - U(0, .06), 1.1, .235), landing - Vector((0, 0, .5 - z)), BLOCK, U(-2, 2), .035)
box((.96, 1.16, .07), landing + Vector((0, 0, .01)), TREAD, 0, .02)
EDGES += flight((300, 196), (196, 34), 11, deep=.8)
for x in (168, 262, 306):
    beam(cam.at(x, 40, FACE - .3), cam.at(x, 84, FACE + .4), .08, wood())
for x, width in ((166, .6), (284, 1.15)):
    box((width, .8, .08), cam.at(x, 38, FACE), wood())
with group(cam.at(288, 9, FACE - .35), (0, -112, 24)):
    lathe([(0, 0), (.24, 0), (.3, .62), (.27, .62), (.22, .04), (0, .04)], (0, 0, 0), enamel("b03828"))
    for radius, z in ((.245, .03), (.3, .6)):
        ring(radius, .022, (0, 0, z), iron())
# What is left of the grease at the tub's lip, and on the shelf under it.
smear = plain("08080a", .15)
tube([cam.at(258, 27, FACE - .62), cam.at(250, 35, FACE - .5), cam.at(245, 41, FACE - .42)], .045, smear)
for x, top, bottom in ((251, 39, 57), (262, 37, 49)):
    rod(cam.at(x, top, FACE - .45), cam.at(x, bottom, FACE - .45), .022, smear)
    ball(.034, cam.at(x, bottom + 1, FACE - .45), smear)
hook = cam.at(340, 6, 5.1)
beam(hook + Vector((-.2, 0, .05)), hook + Vector((1.4, 0, .2)), .12, wood())
props.rope([hook, hook + Vector((0, 0, -.62))])
props.lantern(60, hang=.1, at=hook + Vector((0, 0, -.62)), scale=1.15)
props.skeleton(dressed=False, at=cam.on(318, 330), turn=-15, scale=.85)
props.barrel("broken", at=cam.on(366, 334), scale=.8)
nature.crystals(cam.on(128, 314), .5, watts=8)
spot(cam.at(200, -260, 4), cam.at(225, 170, FACE), "ffac68", 4600, 46, .9, .15)
lamp(cam.at(380, 230, 3.6), "ffa860", 40, .2)
lamp(cam.at(70, 280, 4.2), "40e0d0", 30, .3).visible_glossy = False
airbrush.rays((236, -32), (200, 320), (170, 190), "ffc098", .2)


def grease():
    """A tongue that sags over the treads and parts into runs and drops, all melted into one skin."""
    fine, layers = 2, 52
    mass = np.zeros((int(slick.width * fine), int(slick.height * fine), layers), "float32")
    u, v, w = np.ogrid[:mass.shape[0], :mass.shape[1], :layers]

    def run(x, y, length, radius):
        for t in np.linspace(0, 1, int(length / 2) + 2):
            r = radius * (1 - .4 * math.sin(t * 2.6)) * fine
            across, down = (x - slick.left) * fine, (y + t * length - slick.top) * fine
            rows = slice(max(0, int(down - r)), int(down + r + 1))
            mass[:, rows][(u - across) ** 2 + (v[:, rows] - down) ** 2 + (w - layers / 2) ** 2 < r * r] = 1

    for x, top, length, radius in ((197, 62, 46, 7.5), (206, 52, 96, 9), (216, 47, 133, 10), (226, 45, 82, 9),
                                   (235, 43, 56, 7), (199, 128, 58, 5), (232, 104, 66, 5.2), (216, 170, 46, 5.4),
                                   (231, 176, 28, 4), (200, 196, 30, 4), (216, 230, 2, 4.6), (231, 218, 1, 3.6), (205, 228, 4, 3.4),
                                   (224, 236, 1, 2.8)):
        run(x, top, length, radius)
    for x in range(200, 236, 3):
        run(x, 46 + (236 - x) * .3, 22, 9 - abs(x - 216) * .08)
    for y in [y for x, y in EDGES if 196 < x < 234][:3]:
        half, droop = 20 - y * .04, U(204, 226)
        for x in np.linspace(-half, half, 22):
            run(215 + x, y + 9 * (1 - (x / half) ** 2), 1 + 8 * math.exp(-((215 + x - droop) / 5) ** 2), 8.6 - y * .018)
    points, faces = surface(.4 - gaussian_filter(mass, 3), lambda index: index / fine)
    tar = Surface("grease")
    facing = tar.add("VectorMath", {0: tar.geometry["Normal"], 1: (-.52, -.8, .3)}, operation="DOT_PRODUCT")
    shine = tar.ramp(tar.between(facing.outputs["Value"], -.4, 1), (0, "2a2c34"), (.22, "040405"), (.5, "08080a"),
                     (.76, "111216"), (.91, "2c3038"), (.965, "6c7488"), (.982, "e8f0ff"))
    tar.output(tar.add("Emission", {0: shine}).outputs[0])
    return crisp(mesh([cam.at(slick.left + x, slick.top + y, DEPTH - .3 + cam.metres(z, DEPTH)) for x, y, z in points],
                      faces.tolist(), tar.material, smooth=True))


room.sprite("e318aceite.png", grease())
