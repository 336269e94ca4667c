"""The shaft up to the lookout, who has emptied a tub of axle grease down its ladder."""
import numpy as np
from scipy.ndimage import gaussian_filter

from grotto.places import airbrush, glyphs, terrain
from grotto.places.murals import CHALK, mural
from kit.nature.meshes import surface
from kit.studio import *

ROCK, FACE = "342c4c 5c5078 887498 ac94a4 d0b8ac", 6
cam, slick, puddle = Camera(height=1.7, horizon=186), room.box("e318aceite.png"), (0, 332, 250, 56)
moods.grotto(torch=None, cool=0, ambient=1.1)
grade(saturation=.95)
moods.heavens(moods.DUSK, "b890b0", "7488d8", .3, 2)
land = nature.Ground(cam, "rock", swell=0, hollows=[puddle])
nature.scatter(land, nature.rubble, 30, far=7, clear=[(215, 300, 80, 70)])
nature.pool(cam, puddle, glow=.4, splash=(25, 320))
wall = nature.crag(cam, [(-70, 340), (-70, -60), (120, -60), (140, 20), (180, 44), (260, 44), (318, 34), (346, -60),
                         (560, -60), (560, 340)], FACE + .3, 2, smooth=[(215, 170, 50, 260)], block=.8, colours=ROCK)
mural(cam, wall, *((glyphs.hand, x, y, 20, CHALK) for x, y in ((152, 200), (162, 160), (148, 122))))
nature.crag(cam, [(-70, 290), (-70, -60), (96, -60), (70, 30), (84, 80), (46, 150), (40, 230), (10, 300)], 4.9, 1.4,
            block=.6, colours=ROCK, moss=.5, wet=True)
nature.crag(cam, [(420, 380), (440, 270), (424, 190), (440, 120), (396, 40), (410, -60), (570, -60), (570, 380)], 4,
            1.6, block=.6, colours=ROCK, moss=.2)
terrain.trickle(cam, 25, 20, 322, 4.4)
nature.stalactites(cam.at(25, -44, 4.4), .85, colours=ROCK, wet=True)
nature.vines(cam.at(100, -10, 5.7), cam.at(150, 16, 5.7), 1.3, 8)
nature.vines(cam.at(318, 0, 5.7), cam.at(390, -30, 5.7), 1.1, 8)

DEPTH, RUNGS = FACE - .1, range(12, 300, 23)
timber = wood(None, "8c6840", "f0d4a0")
for x in (196, 234):
    beam(cam.at(x, 312, DEPTH), cam.at(x, -6, DEPTH), .085, timber)
for y in RUNGS:
    rod(cam.at(190, y + U(-1, 1), DEPTH - .06), cam.at(240, y + U(-1, 1), DEPTH - .06), .032, timber)
for x in (168, 262, 306):
    beam(cam.at(x, 40, FACE - .3), cam.at(x, 84, FACE + .4), .08, wood())
for x, width in ((166, .6), (284, 1.15)):
    box((width, .8, .08), cam.at(x, 38, FACE), wood())
props.drum("a03828", at=cam.at(294, 18, FACE - .3), turn=(0, -96, 16), scale=.72)
lump((.4, .25, .04), cam.on(215, 318), plain("50340a", .2), smooth=True, turn=0)
lump((.28, .2, .07), cam.at(256, 35, FACE - .4), plain("50340a", .2), smooth=True, turn=0)
hook = cam.at(350, 6, 5.5)
beam(hook + Vector((-.2, 0, .05)), hook + Vector((1.4, 0, .2)), .12, wood())
props.rope([hook, hook + Vector((0, 0, -1.9))])
props.lantern(50, hang=.1, at=hook + Vector((0, 0, -1.9)), scale=1.15)
props.drum("a03828", at=cam.on(342, 318), scale=.85)
props.skeleton(at=cam.on(280, 316), turn=10, scale=.85)
props.barrel("broken", at=cam.on(392, 324), scale=.8)
nature.crystals(cam.on(128, 314), .5, watts=8)
spot(cam.at(170, -60, 2.2), cam.at(225, 130, FACE), "ffb078", 1300, 58, .9, .2)
lamp(cam.at(380, 230, 3.6), "ffa860", 40, .2)
lamp(cam.at(70, 280, 4.2), "40e0d0", 30, .3).visible_glossy = False
airbrush.rays((236, -32), (200, 320), (170, 190), "ffb0a8", .13)


def grease():
    """Blobs along the rails and rungs, with runs hanging from them, melted into one skin."""
    fine, layers = 2, 40
    mass = np.zeros((int(slick.width * fine), int(slick.height * fine), layers), "float32")
    u, v, w = np.ogrid[:mass.shape[0], :mass.shape[1], :layers]

    def run(x, y, length, radius):
        for t in np.linspace(0, 1, int(length / 2) + 2):
            r = radius * (1 - .4 * math.sin(t * 2.6)) * fine
            across, down = (x - slick.left) * fine, (y + t * length - slick.top) * fine
            rows = slice(max(0, int(down - r)), int(down + r + 1))
            mass[:, rows][(u - across) ** 2 + (v[:, rows] - down) ** 2 + (w - layers / 2) ** 2 < r * r] = 1

    for x, top, length, radius in ((197, 44, 90, 7), (196, 130, 62, 5.6), (197, 200, 30, 5), (233, 43, 120, 7),
                                   (234, 170, 40, 5), (206, 45, 44, 6.5), (215, 43, 22, 6), (223, 46, 84, 6.5),
                                   (208, 104, 62, 5), (221, 172, 60, 4.6)):
        run(x, top, length, radius)
    for y in (y for y in RUNGS if slick.top + 8 < y < slick.bottom - 30):
        droop = U(200, 230)
        for x in np.linspace(195, 235, 22):
            run(x, y, 1 + 13 * math.exp(-((x - droop) / 5) ** 2), 3.6)
    points, faces = surface(.4 - gaussian_filter(mass, 2.4), lambda index: index / fine)
    tar = Surface("grease")
    shine = tar.ramp(tar.sheen(), (0, "140a02"), (.06, "281604"), (.14, "38240a"), (.3, "584010"), (.41, "706020"),
                     (.435, "fff8e0"))
    tar.output(tar.add("Emission", {0: shine}).outputs[0])
    return crisp(mesh([cam.at(slick.left + x, slick.top + y, DEPTH - .25 + cam.metres(z, DEPTH)) for x, y, z in points],
                      faces.tolist(), tar.material, smooth=True))


room.sprite("e318aceite.png", grease())
