"""The fall at the head of the gorge. Its pool runs on under the cliff, where somebody has hung a lantern."""
from grotto.places import airbrush, mouth
from grotto.places.murals import CHALK, mural
from ink import animals
from kit.studio import *

WET = "242038 44405c 6c607c 988490 c0a8a0"
cam, lake = Camera(height=4.2, horizon=50), (236, 218, 640, 210)
moods.sands(**{**mouth.DUSK, "towards": (.62, .6, -.42), "power": 3.2, "ambient": .8})
land = nature.Ground(cam, "rock", hollows=[(lake, 1)], swell=0, colours="4c3030 805040 b07c58 d0a478")
nature.pool(cam, lake, colours="04344c 0c7084 28b8b8 b0f8e8", glow=.4, splash=(356, 282))
cliff = nature.crag(cam, [(-70, 200), (-70, 40), (10, 34), (40, 6), (110, 0), (170, -14), (240, -10), (280, -40),
                          (400, -50), (400, 200)], 16.4, 8, openings=[(140, 122, 104, 96)], block=2, moss=0,
                    colours=mouth.ROCK)
mural(cam, cliff, (animals.crow, 140, 46, 36, CHALK))
nature.crag(cam, [(312, 290), (318, 220), (322, 150), (308, 80), (318, 20), (300, -50), (570, -50), (570, 290)], 8.8, 3,
            block=.9, colours=WET, wet=True, moss=.55)
nature.waterfall(cam, [(372, -44), (366, 40), (360, 160), (356, 280)], 7.6, (58, 104), glow=.85)
for x, y, size in ((428, 292, 1), (480, 310, 1.3)):
    nature.boulder(cam.on(x, y, -.15), size, colours=WET, wet=True, moss=.6)
for a, b, length in (((40, 20), (92, 8), 2.4), ((190, -6), (280, -14), 3.6)):
    nature.vines(cam.at(*a, 15.4), cam.at(*b, 15.4), length, 12)
nature.vines(cam.at(430, -34, 7), cam.at(524, -34, 7), 2.4, 16)
props.lantern(1, hang=.3, at=cam.at(140, 74, 17), scale=2.2)
lamp(cam.at(136, 120, 18.6), "ffb050", 1300, .3).visible_glossy = False
spot(cam.at(200, -60, 9), cam.on(200, 220), "a0fff0", 1500, 56, .8, .5).visible_glossy = False
for x, y in ((108, 160), (176, 158)):
    props.barrel(at=cam.on(x, y - 6), scale=1.2)
airbrush.aura((140, 130, 110, 110), "ffb060", .34)
airbrush.aura((142, 170, 70, 90), "ffd890", .3)

# The ferry: a line of floats from the jetty to the cave, and a gauge that shows how deep it is.
line = spline([cam.on(x, y, -.02) for x, y in ((108, 274), (100, 240), (104, 204), (112, 166))], 5)
tube(line, .018, cloth("e0c898"))
for i, point in enumerate(line[1::2]):
    ball((.1, .13, .09), point, enamel("d84028" if i % 2 else "f0e4c8", .05))
with group(cam.on(262, 204), (0, 4, 0)):
    for i in range(5):
        box((.3, .06, .3), (0, 0, i * .3), wood("e8dcc0" if i % 2 else "b03828", wear=.2))
    lettering("20", .18, (0, -.04, .9), plain("201814"), width=.26)

with group(cam.on(142, 276, .22), -10):
    buildings.floor(-.55, .55, -2.2, 0, 0, "boards", pitch=.2, backed=False)
    for x in (-.58, .58):
        rod((x, -.08, -.6), (x, -.08, .3), .07, wood())
        for z in (.14, .18):
            ring(.075, .02, (x, -.08, z), cloth("d8c090"))
for x, y in ((20, 218), (4, 242), (44, 190), (-10, 200), (284, 186), (300, 200), (270, 176)):
    pad = circle(U(.18, .3), 14, start=20, end=345)
    extrude([(0, 0), *pad], .01, cam.on(x, y, -.04), cloth("4c8848"), (-90, 0, U(0, 360)))
    for petal in range(9) if x % 3 == 1 else ():
        with group(cam.on(x, y, -.02), petal * 40):
            ball((.05, .018, .012), (.04, 0, .03), plain("f8d0e0"), (0, -40, 0), 8)
for x, y, tall in ((-24, 335, 1.9), (500, 350, 1.2), (-20, 270, 1.5), (330, 352, .7)):
    nature.plant(nature.grass, cam.on(x, y, -.1), tall, colours="1f3c34 3a6a4c 98b468")
for x in range(196, 330, 22):
    nature.boulder(cam.on(x, U(334, 342), -.1), U(.35, .52), colours=mouth.ROCK, wet=True)

# The lifebuoy floats a third under, so the pool cuts its waterline; it only rocks and drifts on the water, so it can
# keep that cut.
buoy = cam.fit(items.salvavidas(turn=(-88, 0, 0)), room.box("e316salva.png").moved(0, -1), on=-.2, fill=.88)
with group() as ripple:
    low, high = bounds(buoy)
    middle, reach = (low + high) / 2, (high.x - low.x) / 2
    for grow, wire in ((1.02, .014), (1.08, .008)):
        ring(reach * grow, wire, (middle.x, middle.y, -.055), glass("d8fff8", .45, .05, .2), sides=48)
room.cutout("e316salva.png", [buoy, ripple], shadow=.35)
