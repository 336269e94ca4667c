"""The left passage, where diggers shored a rose-coloured cleft against the sand, and gave up."""
from grotto.places import glyphs, sandfall
from grotto.places.murals import CHALK, mural
from kit.studio import *

ROCK = "342840 5c4860 8c6878 b89494 dcc0b0"
cam, bucket = Camera(height=1.6, horizon=132), room.box("e305balde.png")
cave = nature.cavern(cam, foot=[(-70, 300), (60, 252), (180, 236), (300, 226), (420, 240), (550, 310)], height=5.4,
                     openings=[((298, 128, 124, 196), "ffc060")], clear=[bucket.grown(30)], colours=ROCK, drips=16,
                     block=1.3, floor=dict(kind="sand", colours=sandfall.SAND,
                                paths=[[(225, 356), (280, 270), (298, 200)]], path_width=.6),
                     mood=dict(torch=None, cool=0, ambient=1.5))
mural(cam, cave.object, (glyphs.downpour, 424, 104, 62, CHALK), (glyphs.spiral, 40, 136, 30, CHALK))
for x, width, foot, depth in ((280, 16, 192, 10), (314, 24, 198, 9.6)):
    sandfall.distant_fall(cam, x, width, foot, depth, 1.15)
spot(cam.at(298, 70, 8), cam.on(270, 290), "ffc870", 380, 60, .7, .2)

timber, near = wood(None, "4c3020", "b88c5c"), 6.2
for a, b in (((222, 246), (230, 30)), ((378, 246), (366, 34)), ((208, 30), (388, 36)), ((229, 74), (262, 34)),
             ((368, 78), (336, 38))):
    beam(cam.at(*a, near + U(0, .06)), cam.at(*b, near), .19 if math.dist(a, b) > 99 else .11, timber)

# The hoist from which the bucket hangs.
HOIST = 4.9
for a, b, width in (((102, 278), (106, 26), .15), ((88, 42), (186, 40), .12), ((105, 84), (134, 44), .08)):
    beam(cam.at(*a, HOIST + width), cam.at(*b, HOIST + width), width, timber)
props.rope([cam.at(bucket.x, 36, HOIST), cam.at(bucket.x, 64, HOIST)], .02)
tube([cam.at(bucket.x + dx, y, HOIST - dy) for dx, y, dy in ((0, 62, 0), (-2, 70, -.04), (0, 77, 0), (4, 72, .06))],
     .014, iron())
for y in range(150, 168, 4):
    ring(.1, .018, cam.at(104, y, HOIST + .15), cloth("c8ac78"))
props.lantern(30, .12, at=cam.at(78, 44, HOIST), scale=1.1)
beam(cam.at(70, 43, HOIST + .1), cam.at(92, 42, HOIST + .1), .07, timber)
lamp(cam.at(420, 130, 4.2), "ffc890", 90, .3)
spot(cam.at(40, -10, 2.6), cam.at(150, 120, HOIST), "ffd8a8", 520, 50, .8, .04)

for x, y, radius, height in ((474, 262, 1.3, .95), (20, 280, 1.5, .8), (168, 246, 1, .55), (520, 350, 1, .5)):
    sandfall.heap(cam.on(x, y), radius, height)
props.rails([cam.on(x, y, -.085) for x, y in ((222, 380), (262, 290), (292, 235), (298, 205))])
props.ore_cart(None, "", at=cam.on(410, 272, -.08), turn=(-6, -9, -24), scale=.85)
for x, y, turn in ((140, 284, -14), (172, 272, 20)):
    props.sack("e0c8a0", "", at=cam.on(x, y), turn=turn, scale=.9)
nature.crystals(cam.on(-6, 338), .5, "c878f0", watts=10)

# The hoist is braced against a rib of the wall, close enough behind the bucket to take its shadow.
nature.crag(cam, [(112, 24), (168, 12), (210, 30), (222, 96), (212, 160), (176, 184), (126, 176), (108, 110)], 5.26,
            1.5, smooth=[(bucket.x + 6, bucket.y + 4, 70, 90)], block=.9, colours=ROCK)
room.cutout("e305balde.png", cam.fit(items.balde(turn=(12, 0, 18), scale=(1, 1, 1.12)), bucket.moved(-2, -3),
                                     depth=HOIST, fill=.84), shadow=1)
