"""Inside the cabin: the planks that were left over are on the top bunk, and a pulley hangs before the chimney."""
from camp.places.ironwork import SULPHUR
from camp.places.log_cabin import logs
from kit.studio import *

BACK, BUNK = 4.6, 1.22
cam = Camera(height=1.55, horizon=104)
moods.interior("camp", (.8, .46, -.3), 11, 90)
shell(-2.3, 2.5, BACK, 2.55, "log", mat=logs(), ceiling="rafters",
      left_holes=[Window(3.1, SULPHUR, (2, 2), glazed=False, size=(1, .9), sill=1.25)])
nature.Ground(cam, level=-.1)


@model
def bunks():
    for x in (-.95, .95):
        for y in (-.4, .4):
            rod((x, y, 0), (x, y, 1.3), .05, wood())
    for z, colour in ((.42, "8c2c24"), (BUNK, "2c4c64")):
        box((1.9, .84, .12), (0, 0, z - .16), wood())
        roughen(rounded((1.8, .8, .14), (0, 0, z - .07), cloth(colour), .06), .012)
        drape(.9, .32, (U(0, .3), -.44, z - .03), cloth(colour), folds=4, depth=.02, ragged=.3)
        lump((.2, .28, .08), (-.68, 0, z + .05), cloth("d8ccb0"), .15, smooth=True, turn=0)


bunks(at=(-.72, BACK - .55, 0))
drape(1.1, .95, (-.2, BACK - .2, 2.1), cloth("203c50"), folds=6, depth=.09, ragged=.2)
rod((-.85, BACK - .24, 2.1), (.45, BACK - .24, 2.1), .022, wood())
props.hat(at=(2.2, BACK - .12, 1.95), turn=(80, 0, 0))
props.harness(at=(2.38, 4.1, 1.6), turn=-90, scale=.8)
props.painting("lady", at=(-1.15, BACK - .1, 1.85), scale=.8)
spot(cam.at(120, 60, 2), cam.at(222, 118, 3.85), "ffdca8", 75, 26)
spot(cam.at(150, 90, 1.5), cam.at(320, 45, 3.2), "ffdca8", 70, 26)
props.fireplace(lit=True, at=(1.2, BACK - .1, 0), scale=.9)
wall(.5, 1.85, 1.22, 3.2, "stone", "585c68", y=BACK - .58, pitch=.2)
props.coffee_pot(at=(1.75, BACK - .68, 1.22))
props.wall_shelf(1.3, "goods", at=(2.4, 3.5, 1.75), turn=-90)
props.rug(1.7, 1.1, at=(.2, 3, .01), turn=8)
props.rocking_chair(at=(1.65, 3, 0), turn=-60)
with group((-1.05, 2.05, 0), 14):
    props.table(1.2, .75)
    props.oil_lamp(14, at=(-.2, .15, .78))
    props.place_setting(at=(.25, .05, .78))
props.cobweb(.6, at=(-2.2, BACK - .15, 2.35))

pulley = cam.fit(items.polea(turn=-12), room.box("e211ploea.png").moved(0, 2), depth=3.2, fill=.92)
hook = cam.at(cam.box_of(pulley).x + 2, 3, 3.2)
ring(.05, .011, hook, iron(.2), (90, 0, 55))
props.chain([hook + Vector((0, 0, z)) for z in (.04, .25, .5)])
# One bundle of planks sits on the top bunk, leaning on a rolled blanket.
stack = room.box("e211madera.png")
planks = cam.fit(items.maderac(turn=(-24, 6, -16)), stack.moved(0, 2), depth=3.95, fill=.95)
low, high = bounds(planks)
planks.location.z += BUNK - low.z
low, high = bounds(planks)
with group((high.x - .04, high.y + .1, BUNK)):
    rod((-.45, 0, .1), (.12, 0, .1), .1, cloth("7a6448"))
    for x in (-.3, -.02):
        ring(.102, .012, (x, 0, .1), leather("3c2818"), (0, 90, 0))
room.cutout("e211madera.png", planks, retouch=items.as_in_bag("maderac"))
room.cutout("e211ploea.png", pulley, shadow=0)
