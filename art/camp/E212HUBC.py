"""The houses' street, whose ground is burning from below."""
from camp.places.diggings import SLATE, diggings, smokestack, vent
from camp.places.houses import houses
from kit.studio import *

cam = Camera(height=2.7, horizon=104)
diggings(cam, (.6, .66, -.44), 3, clear=[(240, 240, 600, 260)], scorched=[(240, 262, 640, 184)], crust=.95,
         mesas=[(150, 130, 52), (470, 150, 70)])
houses(at=cam.on(240, 160))
smokestack(at=cam.on(-14, 118))
nature.smoke(cam, -14, 42, 80, 83, drift=1.2)
for x in (20, 150, 300, 420):
    nature.smoke(cam, x, 140, 220, 32 + x / 100, 190, -.2, "1c1c28 383844 6c5c58", .85)
nature.plant(nature.dead_tree, cam.on(478, 168), 5.5)

props.buckboard("2c2420", False, True, at=cam.on(455, 232), turn=160)
props.fire(.7, 120, at=cam.on(432, 236))
props.fence(3.5, "rail", "2c2420", at=cam.on(-5, 222), turn=(8, 0, 40))
vent(cam, 112, 204, .6, 70)
vent(cam, 372, 318, .42, 90)
for x, y, size in ((176, 280, .4), (300, 222, .5)):
    props.fire(size, 40, at=cam.on(x, y))
    nature.smoke(cam, x, y - 8, 70, cam.depth(cam.on(x, y)) + .3, drift=-.4, density=.4)
for x, y, size in ((215, 236, .5), (140, 246, .35), (330, 262, .4), (255, 318, .4), (365, 196, .7), (200, 188, .6)):
    nature.boulder(cam.on(x, y), (size * 1.6, size, size * .4), colours="18141c 302c34 5c5458")
# Cinders and ash banked against the houses' footings, where the crust has set round them.
for x in range(44, 480, 13):
    size = U(.3, 1)
    nature.boulder(cam.on(x + U(-5, 5), U(157, 170)), (size * 1.8, size, size * .3), colours="141014 2a2428 4c4448")
nature.outcrop(cam.on(-30, 366), 1.4, colours=SLATE)
nature.mist(cam, (240, 172, 640, 30), 15, "d88850", .07)
fill(cam.on(240, 185) + Vector((0, 0, .3)), cam.at(240, 90, 21), "ff6828", 500, 8)
