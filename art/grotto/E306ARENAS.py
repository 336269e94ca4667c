"""The hall where it rains sand. Behind the curtains a carved door glows blue."""
from grotto.places import airbrush, glyphs, masonry, sandfall
from grotto.places.murals import CHALK, mural
from kit.studio import *

ROCK = "281c30 4c3040 7c4c48 a87454 d0a070"
cam = Camera(height=1.7, horizon=168)
cave = nature.cavern(cam, foot=[(-70, 330), (40, 280), (130, 238), (240, 230), (340, 238), (430, 280), (550, 320)],
                     height=8, openings=[((236, 176, 64, 108), "50a0ff")], smooth=[(428, 120, 70, 70)], colours=ROCK,
                     drips=0, block=1.2, floor=dict(kind="sand", colours=sandfall.SAND),
                     mood=dict(torch=None, cool=0, ambient=1.1))
mural(cam, cave.object, (glyphs.downpour, 426, 116, 88, CHALK, dict(turn=0)))

door = cam.on(236, 236)
for side in (-1, 1):
    masonry.pillar(.72, (glyphs.feather, glyphs.spiral, glyphs.face), at=door + Vector((side * 1.2, 0, 0)))
masonry.frieze(3.6, .6, door + Vector((0, -.2, 3.1)))
masonry.block((1, .6, .9), door + Vector((0, -.15, 3.85)), [glyphs.sun])
lamp(door + Vector((0, 1.6, 1.2)), "60b0ff", 260, .3)
airbrush.aura((236, 60, 400, 460), "e09848", .17)
airbrush.aura((236, 184, 84, 130), "58b0ff", .6)

# Where the sand falls: canvas x, width, and the y of the heap's top, from far to near. The game's four layers share
# them, named in the order in which their flicker dims them.
FALLS = sorted(((128, 26, 228), (196, 16, 222), (284, 22, 224), (352, 30, 240), (92, 9, 250), (160, 44, 256),
                (318, 42, 262), (206, 14, 290), (236, 9, 280), (266, 20, 284)), key=lambda fall: fall[2])
sandfall.curtains(["e306a2.png", "e306a1.png", "e306a4.png", "e306a3.png"], FALLS)
for x, width, top in FALLS:
    foot = cam.on(x, top + 10 + width * .55)
    height = cam.metres(16 + width * .55, foot.y)
    sandfall.heap(foot, height * 2, height)
spot(cam.at(40, -10, 6), cam.on(250, 272), "ffd088", 1900, 70, .7, .2)
lamp(cam.at(330, 110, 4.2), "ffb860", 130, .4)
spot(cam.at(236, 60, 6), door + Vector((0, 0, 2.2)), "ffd8a8", 520, 62, .6, .3)

# Two guardians, losing to the sand.
masonry.pillar(.5, (glyphs.feather, glyphs.spiral, glyphs.face, glyphs.sun), at=cam.on(14, 326), turn=(0, 7, 20))
sandfall.heap(cam.on(10, 330), 1.1, .5)
masonry.block((.6, .6, .6), cam.on(392, 300, .16), [glyphs.face], turn=(-20, 18, -22))
sandfall.heap(cam.on(420, 306), 1.1, .32)
for x, length in ((-14, 1.3), (52, .7), (410, .6), (496, 1.1)):
    nature.stalactites(cam.at(x, -36, 4.2), length, colours=ROCK)
