"""Flaco's cell. He counted the days, grew thin and left through the bars; his ball and his notes stayed."""
import numpy as np
from PIL import Image

from ink import clues
from ink.pen import drawing
from kit.studio import *
from town.places.cell_floor import draughts, mouse, setts
from town.places.jail import SANDSTONE

BACK = 3.75
cam = Camera(height=1.25, horizon=72)
moods.interior("town", towards=(.72, .58, -.38), power=10, ambient=42, clouds=2)
grade(shafts=.22, contrast=1.14)
window = cam.rect((392, 38, 84, 62), BACK)
hole = [edge + side * .03 for edge, side in zip(window, (-1, 1, -1, 1))]
shell(-1.95, 2.15, BACK, 2.7, "plaster", "c8ac84", holes=[hole], floor=None, ruin=.42,
      left_holes=[Window(2.05, "6a5440", bars=True, size=(1.2, 1.1), sill=.95)])
with seeded("setts"):
    setts(-2, 2.2, 1.2, BACK + .1)
box((.1, 1, 2.7), (2.36, BACK, 1.35), plain("2c1e16"))  # keeps daylight out of the corner
box((.6, .1, 2.7), (2.2, BACK + .25, 1.35), plain("2c1e16"))
nature.Ground(cam, "dirt", level=-.2)
nature.horizon(cam, [(420, 50, 34)])

left, right, bottom, top = window
with group((0, BACK - .02, 0)):
    buildings.casing(window, stone(shade(SANDSTONE, .6), SANDSTONE), .09, sill=True, depth=.3, crown=False)
for i, bow in enumerate((0, -.035, .035, 0, 0)):
    x = left + (i + .6) * (right - left) / 5.2
    tube([(x, BACK + .03, bottom), (x + bow, BACK + .03, (bottom + top) / 2), (x, BACK + .03, top)], .017, iron())
stripes = Image.new("RGB", (8, 64), "#ddd2b8")
stripes.paste("#2c2a30", (0, 0, 8, 32))
convict = printed(stripes, repeat=.16)
# His shirt, which caught on the bars as he went.
with group((left + .3, BACK - .17, bottom + .03), (0, 7, 0)):
    drape(.3, .5, (0, 0, 0), convict, folds=2, depth=.02)
    for side in (-1, 1):
        drape(.1, .42 + side * .04, (side * .15, -.02, -.02), convict, (0, -side * 16, 0), folds=1, depth=.015)


@drawing(200, 130)
def days(pen):
    for i in range(27):
        with pen.at(8 + i % 6 * 32 + U(-2, 2), 14 + i // 6 * 25 + U(-2, 2), turn=U(-7, 7)):
            for x in range(0, 20, 5):
                pen.line([(x, U(-9, -7)), (x + U(-1, 1), U(7, 9))], 1.3)
            pen.line([(-3, 5), (19, -5)], 1.3)


decal(days((800, 520), (52, 38, 30)), 1.3, cam.on_wall(140, 62, BACK - .035))
lettering("FLACO", .085, cam.on_wall(186, 112, BACK - .035), plain("40302a"), (0, -6, 0), font="serif")
props.cot("4c7078", at=(1.62, 2.85, 0), turn=96)
props.stool(.42, at=(-1.55, 3.3, 0))
props.candles(3, 3, at=(-1.55, 3.3, .42))
props.place_setting(at=(1.6, 2.8, .47), turn=20, scale=.8)
props.straw(3.6, .7, 110, at=(.1, 3.4, .02))
props.cobweb(.7, at=(-1.93, BACK - .05, 2.15))
buildings.leaf(1, 2.3, "bars", handle=False, at=(-1.85, 1.62, 0), turn=4)

notes = room.box("POP03").moved(11, 0)  # drawn clear of the back arrow, within their touch area
for dx, dy, turn in ((-16, -2, 24), (18, 0, -20)):
    box((.26, .32, .002), cam.on(notes.x + dx, notes.y + dy, .035 + dx * .0001), paper("d8c498"), turn)
with group(cam.on(notes.x, notes.y + 1, .08), (-72, 0, -5)):
    box((.38, .002, .28), (0, 0, 0), paper("fcf0d0"))
    decal(clues.bottle_shelf((440, 340), (50, 28, 16), shelf="left"), .24, (0, -.003, -.035))
    for z in (.115, .085):
        tube([(-.17 + i * .017, -.003, z + U(-.007, .007)) for i in range(20)], .0025, plain("32200e"), steps=2)
fill((-.9, 1.9, 1.5), (.2, BACK, .4), "ffc890", 24, .4)

draughts(at=cam.on(268, 284), turn=-14, scale=.88)
mouse(58, at=cam.on(346, 280), turn=8, scale=1.3)
mouse(at=cam.on(384, 236), turn=20)
props.straw(1.1, .8, 150, at=(1.15, 2.9, .01))
props.straw(.9, .6, 110, at=(-.7, 2.15, .01))
# Daylight from a grating overhead, out of sight.
spot((-1.1, 1.5, 2.4), cam.on(300, 272), "ffe4b8", 420, 32, .3, .006)
for i in range(7):
    rod((-.98 + i * .06, 1.5, 1.9), (-.98 + i * .06, 1.95, 1.9), .009, iron())
fill((.7, 1.8, 1.6), (1.7, 3, .4), "88b0e0", 10, .5)

# The ball sits on the floor by the wall; its chain drops slack from a staple, piles beside it and climbs to its eye.
area = room.box("e133bola.png")
weight = cam.fit(items.bola(chain=False), (area.x - 7, area.bottom - 24, 40, 44), on=.02, fill=1)
low, high = bounds(weight)
centre, radius = (low + high) / 2, (high.x - low.x) / 2
drop, base = area.x + 17, cam.project(Vector((0, BACK, 0)))[1]
staple = cam.on_wall(drop, area.top + 4, BACK - .04)
box((.2, .04, .2), cam.on_wall(drop + .5, area.top + 2, BACK - .04), iron(.5))
ring(.05, .014, staple - Vector((0, .03, .06)), iron(.2), (90, 0, 0))
along_wall = [cam.on_wall(drop + U(-.6, .6), y, BACK - .05) for y in np.linspace(area.top + 10, base - 3, 7)]
heap = [cam.on(x, y, .025) for x, y in ((drop + 3, base + 2), (drop + 7, base + 5), (drop + 4, base + 9),
                                         (drop - 1, base + 8), (drop + 2, base + 4), (drop - 3, base + 6))]
shoulder = centre + Vector((radius * .82, -radius * .35, radius * .52))
eye = Vector((centre.x, centre.y, high.z - .01))
chain = props.chain([staple - Vector((0, .03, .1)), *along_wall, *heap, shoulder, eye], .085,
                    metal("585860", .35, amount=.1))
room.cutout("e133bola.png", [weight, chain], shadow=.8)
room.elsewhere("e126segueta.png")
