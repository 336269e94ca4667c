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
    """Tar tipped out of the tub: it falls from the lip onto the stair, runs down from tread to tread along their edges,
    and hangs in drips from each edge and from under the blocks, all melted into one skin."""
    fine, layers = 2, 40
    mass = np.zeros((int(slick.width * fine), int(slick.height * fine), layers), "float32")
    u, v, w = np.ogrid[:mass.shape[0], :mass.shape[1], :layers]

    def blob(x, y, r, front=0):
        x, y, r, z = (x - slick.left) * fine, (y - slick.top) * fine, r * fine, layers / 2 - front * fine
        xs, ys = slice(max(0, int(x - r)), int(x + r + 2)), slice(max(0, int(y - r)), int(y + r + 2))
        part = mass[xs, ys]
        part[(u[xs] - x) ** 2 + (v[:, ys] - y) ** 2 + (w - z) ** 2 < r * r] = 1

    def stroke(points, radii, front=0):
        points, radii = np.array(points, float), np.broadcast_to(np.array(radii, float), (len(points),))
        for (a, b), (ra, rb) in zip(zip(points, points[1:]), zip(radii, radii[1:])):
            for t in np.linspace(0, 1, int(np.hypot(*(b - a)) * 1.5) + 2):
                blob(*(a + (b - a) * t), ra + (rb - ra) * t, front)

    def drip(x, y, length, r, drop=1.15):
        """A run that thins as it stretches and gathers into a drop at its end."""
        stroke([(x, y), (x + U(-.4, .4), y + length * .6), (x, y + length)], (r, max(r * .55, 1.2), max(r * .45, 1.15)))
        blob(x, y + length + r * .5, max(r * drop, 1.9))

    # The upper flight where it crosses the box, top first: (208, 38), (218, 54), (228, 70), (238, 86).
    treads = sorted(((x, y) for x, y in EDGES[9:] if slick.left + 8 < x < slick.right - 2 and y > slick.top),
                    key=lambda edge: edge[1])
    half = 7  # of a tread's front, in pixels
    # The pour: a rope from the lip that falls onto the third tread and slumps there.
    lip, landing = (slick.right - 2, slick.top + 6.5), treads[2]
    stroke([lip, (lip[0] - 4, lip[1] + 5), (landing[0] + 3.5, landing[1] - 14), (landing[0] + 2, landing[1] - 2)],
           (3.3, 3, 2.6, 3.6), front=2)
    blob(landing[0] + 1.5, landing[1] - 1.5, 5, front=1)
    stroke([(landing[0] + 1, landing[1]), (landing[0] + 1.5, landing[1] + 13)], (3.4, 2.2), front=1)  # down its face
    strings = {0: 24, 1: 112, 2: 58, 3: 16}  # the longest run from each tread, down past the feet of the blocks
    for index, (x, y) in enumerate(treads):
        r, last = 5.6 - index * .35, index == len(treads) - 1
        left, end = x - half + (1.5 if index == 0 else 0), min(x + half - (2 if last else 0), slick.right - 3.5)
        # A bead that swells over the tread's front and sags under it...
        stroke([(left, y - 2), (x - 2, y - 1.2), (x + 2, y - 1), (end, y - 1.6)], (r * .7, r * .9, r * .95, r * .8),
               front=1)
        for across, length in ((left + 1.2, U(3, 6)), (x - 2.5, U(1, 3)), (end - 1.5, U(2, 5))):
            drip(across, y + r * .3, length, r * .48)
        drip(x + U(-1.5, 1.5), y + r * .4, min(strings[index], slick.bottom - y - 14), r * .5)
        for across in (x - 3.5, x - 1, x + 1.5):  # a coat sheeting down the block's face under the tread
            drip(across + U(-.5, .5), y + 2, U(9, 20), r * .66, .8)
        if not last:  # ...and runs down the block's face onto the next tread
            stroke([(end - 2, y), (end - 1.2, y + 8), (end - .5, treads[index + 1][1] - 2)], (r * .85, r * .7, r * .8))
        else:  # where it gave out, a fat drop hangs from the corner
            drip(end, y + 1, 8, r * .62)
    points, faces = surface(.4 - gaussian_filter(mass, 1.5), lambda index: index / fine)
    tar = Surface("grease")
    normal = tar.geometry["Normal"]
    cool = tar.add("VectorMath", {0: normal, 1: (-.52, -.8, .3)}, operation="DOT_PRODUCT")
    warm = tar.add("VectorMath", {0: normal, 1: (.62, -.6, .5)}, operation="DOT_PRODUCT")
    sky = tar.ramp(tar.between(cool.outputs["Value"], -.4, 1), (0, "16161a"), (.25, "030304"), (.6, "060608"),
                   (.84, "0c0d10"), (.93, "1c2230"), (.972, "7484a4"), (.99, "eef2ff"))
    lamp_shine = tar.ramp(tar.between(warm.outputs["Value"], .6, 1), (0, "000000"), (.7, "000000"), (.86, "5a3418"),
                          (.96, "ffc888"))
    tar.output(tar.add("Emission", {0: tar.mix(1, sky, lamp_shine, "ADD")}).outputs[0])
    return crisp(mesh([cam.at(slick.left + x, slick.top + y, DEPTH - 1.2 + cam.metres(z, DEPTH)) for x, y, z in points],
                      faces.tolist(), tar.material, smooth=True))


room.sprite("e318aceite.png", grease())
