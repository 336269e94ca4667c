"""The banking hall: the teller's cage, a tool dropped by whoever tried the safe, and the safe itself."""
from kit.studio import *
from town.places.bank import GREEN, tiled_floor
from town.places.safe import SILL, laid_out, safe, starting_bars

FRONT, BACK = 4.5, 6.4
# The silver bars, in the puzzle's order, stowed clear of the lane that the gold one left by.
SOLVED = [(142, 50), (164, 116), (142, 184), (371, 95), (321, 27), (208, 161), (231, 72), (188, 251), (348, 161)]


@model
def teller_cage(bays=3, bay=.95):
    """A panelled counter under brass bars, reaching along -X from its origin."""
    walnut, length = polished(), bays * bay
    box((length, .6, 1), (-length / 2, .33, .5), wood(GREEN, wear=.1))
    boxes([((length + .1, .74, .06), (-length / 2, .3, 1.03)), ((length + .04, .66, .12), (-length / 2, .32, .06)),
           ((length + .1, .16, .2), (-length / 2, .2, 2.25)),
           ((length + .2, .26, .05), (-length / 2, .2, 2.37))], walnut)
    for i in range(bays + 1):
        box((.1, .05, .9), (-i * bay * .97 - .04, .02, .55), walnut)
        buildings.post(1.1, "5a2c18", brackets=(), width=.1, at=(-i * bay * .97 - .04, .2, 1.06))
    for i in range(bays):
        with group((-(i + .5) * bay * .97 - .04, 0, 0)):
            tube([(x, .025, z) for x, z in ((-.32, .22), (.32, .22), (.32, .9), (-.32, .9))], .008, brass(), steps=1,
                 closed=True)
            tube([(x, .2, z) for x, z in [(.24, 1.06), *circle(.24, 9, (0, 1.35), 0, 180), (-.24, 1.06)]], .016,
                 brass())
            for x in (n * .08 for n in range(-5, 6)):
                rod((x, .2, 1.35 + (.0576 - x * x) ** .5 if abs(x) < .235 else 1.06), (x, .2, 2.15), .008, brass(), 8)
            rod((-.45, .2, 1.95), (.45, .2, 1.95), .012, brass())
    lettering("BANCO DE MALASUERTE", .11, (-length / 2, .115, 2.25), plain("e2b654", .4, .4), width=length * .8)


cam = Camera(height=1.55, horizon=140)
moods.interior("town", towards=(.74, .52, -.42), power=8, ambient=70)
grade(shafts=.13)
nature.Ground(cam, level=-.1)
shell(-3.1, 3.4, BACK, 3.8, mat=wallpaper("a87c44", "d0ac68", "stripes"), wainscot=1.1, floor=None,
      left_holes=[Window(y, GREEN, (2, 4), glazed=False, size=(1.1, 1.8), sill=1.1) for y in (1.5, 3.1)])
tiled_floor(-3.2, 3.6, 1.6, BACK)
teller_cage(at=cam.on_wall(256, 288, FRONT).xy.to_3d())
props.balance(at=(-1.25, FRONT + .05, 1.06), scale=.8)
props.ledger(at=(-.33, FRONT + .1, 1.06))
props.shelves(2.2, 2.3, "books", .6, "walnut", at=(-1.4, BACK - .05, 0))
props.lantern(45, .9, GREEN, at=(-1, 5.5, 3.5))
props.wall_clock(at=cam.on_wall(322, 62, BACK - .02), scale=1.35)
props.painting("man", .72, at=cam.on_wall(412, 78, BACK - .02))
props.wall_lamp(22, at=cam.on_wall(462, 100, BACK - .02))
spot((-.6, 1.6, 3.2), (1, FRONT, 1), "ffd49c", 420, 42, .9, .1).visible_glossy = False
props.armchair(at=(2.8, 5.6, 0), turn=-30)
props.cobweb(.9, "right", at=(3.38, BACK - .05, 3.7))

strongbox = safe(at=cam.on_wall(319, 288, FRONT).xy.to_3d())
glint = lamp(strongbox.location + Vector((-.15, -.7, .9)), "ffd8a0", 9, .15)
start = starting_bars()
moved = [(x, y, *bar[2:]) for (x, y), bar in zip(SOLVED, start[1:])]
room.patch("e111abierto.jpg", move(part(strongbox, "safe door"), turn=122), show(glint))
room.patch("e111nresuelto.jpg", show(laid_out(strongbox, start)), over="e111abierto.jpg")
room.patch("e111resuelto.jpg", show(laid_out(strongbox, moved)), over="e111abierto.jpg")
ingot = cam.fit(items.lingote(turn=(-14, 0, 0)), room.box("e111lingote.png"), depth=FRONT + .04, fill=.97)
with inside(strongbox):
    rounded((.5, .2, .05), (0, .16, SILL + .02), cloth("6a1c20"))
room.cutout("e111lingote.png", ingot, over="e111abierto.jpg")


def leaning(lean):
    """The tool with its handle on the floor at the foot of its box, clear of the back arrow and the bag."""
    return cam.fit(items.herramienta(turn=(-lean, 0, -62)), room.box("e111herramienta.png").part(0, .4, 1, 1), on=0,
                   fill=.93)


# Put down against the counter: tilted back until its blade rests on the panel above the plinth.
for lean in range(16, 76, 2):
    tool = leaning(lean)
    if bounds(tool)[1].y > FRONT + .025:
        break
    remove(tool)
spot((-1.3, 2, 2.6), tool.location + Vector((0, 0, .1)), "ffe0b0", 300, 17, .9, .1).visible_glossy = False
room.cutout("e111herramienta.png", tool)
