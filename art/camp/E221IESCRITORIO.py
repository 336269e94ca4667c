"""The paymaster's desk opened: the well under its raised lid, where the rope and the flute were left.

The game shows it over the trough's picture, so it is a picture of its own that covers the whole frame."""
from camp.places.pay_desk import BACK, DEPTH, FRONT, HALF, WELL, pay_desk
from ink.pen import drawing
from kit.studio import *


@drawing(500, 200, washes=True)
def _stains(pen):
    """Where the baize was rubbed by pay bags, and ink was spilt on it."""
    for x, y, radius in ((250, 120, 34), (90, 60, 18), (420, 150, 22), (330, 30, 12), (170, 170, 16), (60, 150, 10)):
        pen.wash([(x + u * U(.7, 1.3), y + v * U(.5, .9)) for u, v in circle(radius, 22)], (18, 26, 18), .16, 5)


FLOOR = WELL
room.background("e221cajon.jpg")
cam = Camera(height=FLOOR + .95, pitch=90, focal=560, at=(.04, DEPTH / 2 + .02))
moods.close_up("camp", indoors=True, towards=(.8, .2, -.5), power=1.1)
grade(vignette=.46, contrast=1.12, saturation=.95)
slope = math.degrees(math.atan2(BACK - FRONT, DEPTH))
desk = pay_desk()
move(part(desk, "lid"), turn=(slope - 118, 0, 0)).keep()
buildings.floor(-1.5, 1.5, -.8, 1.4, 0, mat=wood(None, "1c1410", "4c3a2c"))

# The baize is stained, and the paymaster kept other things beside the pay, in walnut partitions.
decal(_stains((1500, 600), (24, 34, 24)), HALF * 2 - .2, (0, DEPTH / 2 + .01, FLOOR + .001), (-90, 0, 0))
walnut = polished("2c160c", "8c5830", 2)
for x in (-.34, .35):
    box((.02, DEPTH - .1, .05), (x, DEPTH / 2 + .01, FLOOR + .025), walnut, bevel=.004)
    box((.022, DEPTH - .1, .004), (x, DEPTH / 2 + .01, FLOOR + .051), plain("d0a060", .4))
with group((.47, .26, FLOOR)):
    for i, tone in enumerate(("c8a464", "d8c8a0", "b89a60")):
        box((.2, .12, .006), (U(-.01, .01), i * .01, .004 + i * .006), paper(tone), turn=(0, 0, U(-8, 8)))
    tube([(-.1, .005, .022), (.1, .005, .022)], .003, plain("604828"), steps=1)
props.coins(3, "tin", at=(.45, .13, FLOOR), scale=.7)
with group((-.5, .22, FLOOR)):
    for i in range(4):
        rod((-.06, -.12 + i * .06, .018), (.1, -.12 + i * .06, .018), .017, paper(("d8c8a0", "c8b890")[i % 2]))
rod((-.12, .1, FLOOR + .006), (0, .12, FLOOR + .006), .0055, wood("b07838", scale=6))
rod((0, .12, FLOOR + .006), (.01, .1215, FLOOR + .006), .0035, plain("202020"))
props.cobweb(.6, "left", at=(-.311, DEPTH - .05, FLOOR + .02), turn=(90, 0, 180), scale=.2)

spot((-.9, .1, 1.9), (-.05, .2, FLOOR), "ffdcac", 150, 40, .5, .02)
rope = cam.fit(items.soga(turn=(-88, 0, -35)), room.box("e221soga.png"), on=FLOOR, fill=.88)
flute = cam.fit(items.flauta(turn=(-88, 0, -33), scale=(1.15, 1.15, 1)), room.box("e215flauta.png"), on=FLOOR,
                fill=1.08)
room.cutout("e221soga.png", rope)
room.cutout("e215flauta.png", flute)
