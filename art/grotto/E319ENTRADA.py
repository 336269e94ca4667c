"""The top of the bluff: Pichón's door in the rock, his dovecote, and the whole desert to keep watch on."""
from grotto.places import airbrush, mouth, terrain
from kit.studio import *

cam, door = Camera(height=1.7, horizon=168), (240, 186, 104, 140)
moods.sands(**{**mouth.DUSK, "power": 4, "clouds": 5})
land = terrain.brink(cam, ((-500, 254), (90, 254), (170, 205), (320, 205), (420, 254), (980, 254)), "dirt",
                     paths=[[(190, 356), (225, 300), (240, 250)]], path_width=.6, hollows=[((170, 345, 130, 50), 2)])
nature.Ground(cam, "sand", level=-24, flat=20, swell=5)
for _ in range(26):
    nature.plant(nature.saguaro, cam.on(pick((U(-44, 110), U(400, 524))), U(195, 250), -22), U(6, 9))
nature.horizon(cam, [(20, 60, 20), (90, 22, 14), (480, 70, 24)])
nature.scatter(land, nature.pebble, 160, region=(240, 310, 568, 90))
nature.scatter(land, nature.grass, 24, region=(240, 310, 568, 90), clear=[door, (200, 320, 160, 80)])
nature.crag(cam, [(84, 285), (104, 200), (128, 170), (134, 110), (170, 84), (184, 40), (250, 22), (318, 34), (336, 80),
                  (376, 110), (384, 180), (416, 220), (424, 285)], 8.6, 4, openings=[door], block=1, colours=mouth.ROCK)
for x in (*range(-50, 100, 34), *range(430, 540, 34)):
    nature.boulder(cam.on(x, U(254, 262)), (U(.8, 1.2), .8, U(.3, .55)), colours=mouth.ROCK)

sill = cam.on(240, 260)
props.mine_portal(1.7, 2.25, depth=.3, dark=False, at=sill)
with group(sill + Vector((0, -.5, 2.42)), (0, -2, 0)):
    box((1.5, .04, .5), (0, 0, 0), wood("e0d0a8", wear=.15))
    lettering("PICHÓN", .25, (0, -.025, 0), plain("281810"), width=1.3)
drape(.8, 2.15, sill + Vector((-.45, .2, 2.22)), cloth("3c8c88"), gather=-1, ragged=.1)
lamp(sill + Vector((.1, 1.7, 1.1)), "ffa848", 380, .2)
props.cot("8c3c30", at=sill + Vector((.2, 2.7, 0)))
airbrush.aura((246, 215, 90, 120), "ff9840", .35)
props.lantern(30, hang=.15, at=sill + Vector((1.15, -.35, 2.25)), scale=1.2)
props.rocking_chair(at=cam.on(340, 276), turn=-40)
props.bell(at=sill + Vector((-1.45, -.3, 2.2)), scale=.7)
beam(sill + Vector((-1.8, -.3, 2.25)), sill + Vector((-.9, -.2, 2.25)), .08, wood())


@model
def pigeon():
    grey = plain(pick(("9098b0", "e8e0d8", "7880a0")))
    ball((.11, .06, .065), (0, 0, .09), grey, (0, 25, 0))
    ball(.04, (-.075, 0, .155), plain("509088"))
    ball(.032, (-.085, 0, .195), grey)
    rod((-.11, 0, .195), (-.14, 0, .188), .009, plain("e0a060"), top=.001)
    ball((.09, .035, .014), (.13, 0, .055), plain("485068"), (0, 15, 0))
    rod((0, 0, 0), (0, 0, .05), .008, plain("c05040"))


cote = cam.on(446, 290)
with group(cote, -18):
    rod((0, 0, 0), (0, 0, 1.9), .055, wood())
    box((.95, .7, .04), (0, 0, 1.9), wood())
    extrude([(-.33, 0), (.33, 0), (.33, .5), (0, .8), (-.33, .5)], .45, (0, 0, 1.92), wood("e8dcc0"))
    for side in (-1, 1):
        box((.58, .6, .035), (side * .2, 0, 2.57), wood("a03828"), (0, side * 42, 0))
    for x, z in ((-.15, 2.08), (.15, 2.08), (0, 2.36)):
        ball((.075, .01, .1), (x, -.226, z), plain("18100c"))
    pigeon(at=(-.38, -.28, 1.92))
    pigeon(at=(0, -.15, 2.76), turn=170)
for x, y, turn in ((300, 300, 0), (330, 312, 160), (372, 304, 30)):
    pigeon(at=cam.on(x, y), turn=turn, scale=1.1)

pole = cam.on(-14, 276)
rod(pole, pole + Vector((0, 0, 2.7)), .04, wood())
props.laundry([pole + Vector((0, 0, 2.6)), cam.at(140, 118, 8.5)])
for x in (148, 196):
    beam(cam.at(x, 370, 4.1), cam.at(x, 292, 4.2), .06, wood(None, "8c6840", "f0d4a0"))
for y in (306, 332):
    rod(cam.at(142, y, 4.12), cam.at(202, y, 4.12), .022, wood(None, "8c6840", "f0d4a0"))
