"""The fall at the head of the gorge. Its pool runs on under the cliff, where somebody has hung a lantern."""
from grotto.places import airbrush, mouth
from grotto.places.murals import CHALK, mural
from ink import animals
from kit.studio import *

WET = "242038 44405c 6c607c 988490 c0a8a0"
cam, lake = Camera(height=2.4, horizon=132), (240, 256, 760, 210)
moods.sands(**{**mouth.DUSK, "towards": (.62, .6, -.42), "power": 3.2, "ambient": .8})
land = nature.Ground(cam, "rock", hollows=[(lake, 1)], swell=0, colours="2c2838 484458 6c6470 8c8488")
nature.pool(cam, lake, colours="041c30 083c54 14808c 8ce8d4", glow=.4, splash=(356, 282))
cliff = nature.crag(cam, [(-70, 260), (-70, 70), (10, 58), (50, 30), (130, 36), (170, 14), (240, 20), (280, -30),
                          (400, -50), (400, 260)], 11.4, 6, openings=[(146, 176, 118, 112)], block=1.5, moss=0,
                    colours=mouth.ROCK)
mural(cam, cliff, (animals.crow, 146, 88, 40, CHALK))
nature.crag(cam, [(296, 310), (300, 220), (316, 150), (308, 80), (318, 20), (300, -50), (570, -50), (570, 310)], 8, 3,
            block=.9, colours=WET, wet=True, moss=.55)
nature.waterfall(cam, [(372, -44), (366, 40), (360, 160), (356, 280)], 7.1, (58, 104), glow=.85)
for x, y, size in ((292, 268, .7), (428, 292, 1), (480, 310, 1.3)):
    nature.boulder(cam.on(x, y, -.15), size, colours=WET, wet=True, moss=.6)
for a, b, length in (((62, 44), (112, 44), 1.7), ((190, 24), (280, 10), 2.4)):
    nature.vines(cam.at(*a, 10.6), cam.at(*b, 10.6), length, 12)
nature.vines(cam.at(430, -34, 7), cam.at(524, -34, 7), 2.4, 16)
props.lantern(1, hang=.3, at=cam.at(150, 118, 12), scale=1.7)
lamp(cam.at(140, 180, 13.4), "ffb050", 520, .3).visible_glossy = False
lamp(cam.at(270, 200, 6.4), "50e0d8", 90, .5).visible_glossy = False
airbrush.aura((146, 190, 120, 110), "ffb060", .16)

with group(cam.on(128, 312, .22), -14):
    buildings.floor(-.55, .55, -1.6, 0, 0, "boards", pitch=.2, backed=False)
    for x in (-.58, .58):
        rod((x, -.08, -.6), (x, -.08, .3), .07, wood())
        for z in (.14, .18):
            ring(.075, .02, (x, -.08, z), cloth("d8c090"))
gauge = cam.on(246, 236)
with group(gauge, (0, 4, 0)):
    for i in range(5):
        box((.2, .06, .25), (0, 0, i * .25), wood("e8dcc0" if i % 2 else "b03828", wear=.2))
    lettering("20", .12, (0, -.04, .75), plain("201814"), width=.17)
for x, y in ((20, 268), (4, 292), (104, 262), (226, 330), (262, 340), (290, 326), (214, 238), (272, 246)):
    pad = circle(U(.11, .19), 14, start=20, end=345)
    extrude([(0, 0), *pad], .01, cam.on(x, y, -.04), cloth("4c8848"), (-90, 0, U(0, 360)))
    for petal in range(9) if x % 3 == 1 else ():
        with group(cam.on(x, y, -.02), petal * 40):
            ball((.05, .018, .012), (.04, 0, .03), plain("f8d0e0"), (0, -40, 0), 8)
for x, y, tall in ((-24, 345, 1.3), (500, 350, .9), (-20, 250, 1)):
    nature.plant(nature.grass, cam.on(x, y, -.1), tall, colours="1f3c34 3a6a4c 98b468")

buoy = cam.fit(items.salvavidas(turn=(-78, 0, 0)), room.box("e316salva.png").moved(0, -1), on=.02, fill=.96)
room.sprite("e316salva.png", buoy)
