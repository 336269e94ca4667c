"""The tool yard, left in the middle of a repair: the oil on the fitter's bench, and his mallet on a sheeted crate."""
from camp.places.diggings import diggings, smokestack
from camp.places.ironwork import flywheel
from camp.places.tool_yard import tool_yard
from kit.studio import *

CRATE = .42
cam = Camera(height=1.45, horizon=100)
diggings(cam, (.6, .7, -.36), 6, clear=[(230, 260, 140, 110), (400, 200, 220, 120)], mesas=[(60, 140, 80)],
         paths=[[(330, 356), (320, 270), (200, 200), (150, 170)]])
tool_yard()
smokestack(at=(-2, 75, 0))
props.rails([cam.on(-50, 300), cam.on(70, 225), cam.on(150, 170)])
flywheel(.42, at=cam.on(488, 318, .2), turn=(-62, 0, -25))
props.barrel(top="water", at=cam.on(-22, 345), scale=.8)


def tarpaulin(u, v):
    x, y = (u - .5) * 1.15, (v - .5) * 1
    over = math.hypot(max(0, abs(x) - .36), max(0, abs(y) - .29))
    fold = over * .14 * math.sin(math.atan2(y, x) * 13)
    return max(-.37, min(.37, x)) + x * (over * .3 + fold), max(-.3, min(.3, y)) + y * (over * .3 + fold), -over


with group(cam.on(227, 240, CRATE).xy.to_3d(), -8):
    props.crate((.66, .52, CRATE - .03), "")
    sheet(tarpaulin, cloth("2c5458"), (0, 0, CRATE), steps=(60, 60))

oil = cam.fit(items.aceite(), room.box("e206aceite.png"), depth=4.45, fill=.94)
mallet = cam.fit(items.martillo(turn=(-90, 0, 76)), room.box("e206martillo.png"), on=CRATE, fill=.96)
room.cutout("e206aceite.png", oil)
room.cutout("e206martillo.png", mallet)
