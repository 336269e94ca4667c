"""The houses' street, whose ground is burning from below."""
from camp.places.diggings import SLATE, diggings, smokestack, vent
from camp.places.adobe_house import adobe_yard
from camp.places.boardwalks import walk, wreck
from camp.places.houses import LOTS, houses
from kit.studio import *

cam = Camera(height=2.7, horizon=104)
diggings(cam, (.6, .66, -.44), 3, clear=[(240, 240, 600, 260)], scorched=[(240, 262, 640, 184)], crust=.7,
         mesas=[(150, 130, 52), (470, 150, 70)])
street = cam.on(240, 160)
houses(at=street)
# The paymaster's annex stands in the rigger's shadow: light from down the street finds its yellow
# boards and rusty roof, as it does seen from either house.
annex = street + Vector(LOTS["clerk"][1]) + Vector((-3.55, 1.7, 1.3))
spot(annex + Vector((1.2, -9, 5)), annex + Vector((0, .8, .9)), "ffd49c", 3200, 20, .4)
# What is left of the plank walk laid from the street's end: burnt through, its runners fallen in, the stubs of its
# planks tipped into the hot ground and smouldering. Nothing of it reaches the houses; only boots could.
embers = walk(cam, [(246, 356), (248, 300), (243, 250)], 1.5, seed=1, charred=1, gone=.4, broken=.6, sagged=9,
              runners=.55)
for seed, (x, y) in enumerate(((226, 236), (206, 212), (270, 198), (288, 244), (150, 190), (350, 188))):
    wreck(cam, x, y, 3 + seed % 3, seed=seed)
for x, y in embers[::2]:
    nature.smoke(cam, x, y - 2, U(26, 44), cam.depth(cam.on(x, y)) - .2, drift=-.3, density=.45,
                 colours="2c2828 5c5450 948878")
# A hot seam glows at the foot of each house's steps.
for x in (64, 234, 402):
    lamp(cam.on(x, 170) + Vector((0, 0, .12)), "ff8040", 160, .4).visible_glossy = False
smokestack(at=cam.on(-14, 118))
nature.smoke(cam, -14, 42, 80, 83, drift=1.2)
for x in (20, 150, 300, 420):
    nature.smoke(cam, x, 140, 220, 32 + x / 100, 190, -.2, "1c1c28 383844 6c5c58", .85)
adobe_yard(at=street + Vector(LOTS["adobe"][1]), turn=LOTS["adobe"][2])

props.buckboard("2c2420", False, True, at=cam.on(455, 232), turn=160)
props.fire(.7, 120, at=cam.on(432, 236))
props.fence(3.5, "rail", "2c2420", at=cam.on(-5, 222), turn=(8, 0, 40))
vent(cam, 452, 200, .5, 60)  # off the walks, so that its steam leaves the doors in sight
vent(cam, 372, 318, .42, 90)
for x, y, size in ((176, 280, .4), (300, 222, .5)):
    props.fire(size, 40, at=cam.on(x, y))
    nature.smoke(cam, x, y - 8, 70, cam.depth(cam.on(x, y)) + .3, drift=-.4, density=.4)
for x, y, size in ((140, 262, .35), (330, 262, .4), (330, 326, .4), (392, 212, .6), (120, 214, .5)):
    nature.boulder(cam.on(x, y), (size * 1.6, size, size * .4), colours="18141c 302c34 5c5458")
# Cinders and ash banked against the houses' footings, where the crust has set round them, but swept from the foot of
# each house's steps.
for x in range(44, 480, 13):
    size, x = U(.3, 1), x + U(-5, 5)
    if min(abs(x - end) for end in (52, 234, 410)) < 24:
        continue
    nature.boulder(cam.on(x, U(157, 170)), (size * 1.8, size, size * .3), colours="141014 2a2428 4c4448")
nature.outcrop(cam.on(-30, 366), 1.4, colours=SLATE)
# Ash has drifted over the cooled floes at the street's sides in low grey banks, half burying the cracks.
ash = material("2e2a28", "7c746c", 3, bump=.6, stain=.4)
for x, y, size in ((110, 300, .7), (150, 318, .5), (392, 240, .5), (12, 262, .6), (352, 304, .45), (472, 258, .6),
                   (60, 214, .4), (420, 206, .4)):
    with group(cam.on(x, y), U(0, 180)):
        roughen(lump((size * 1.8, size * U(.8, 1.1), size * .1), (0, 0, -.02), ash, smooth=True), .06 * size, 2.5)
props.barrel(top="broken", at=cam.on(186, 168), turn=30)
nature.mist(cam, (240, 172, 640, 30), 15, "d88850", .035)
fill(cam.on(240, 185) + Vector((0, 0, .3)), cam.at(240, 90, 21), "ff6828", 500, 8)
