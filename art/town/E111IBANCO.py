"""The banking hall: the teller's cage, a tool dropped by whoever tried the safe, and the safe itself."""
from mathutils import Matrix

from kit.studio import *
from town.places.bank import GREEN, teller_cage, tiled_floor
from town.places.safe import SILL, laid_out, safe, starting_bars

FRONT, BACK = 4.5, 6.4
# The silver bars, in the puzzle's order, stowed clear of the lane that the gold one left by.
SOLVED = [(142, 50), (164, 116), (142, 184), (371, 95), (321, 27), (208, 161), (231, 72), (188, 251), (348, 161)]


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
    """The tool with its handle on the floor at the foot of its box, clear of the back arrow and the bag: drawn as stout
    as the bag draws it, and spun on its shaft so that the broad face of its blade is seen."""
    spun = Matrix.Rotation(math.radians(-62), 3, "Z") @ Matrix.Rotation(math.radians(-lean), 3, "X") @ \
        Matrix.Rotation(math.radians(64), 3, "Z")
    turn = tuple(math.degrees(a) for a in spun.to_euler("XYZ"))
    return cam.fit(items.herramienta(turn=turn, scale=(1.3, 1.3, 1)), room.box("e111herramienta.png").part(0, .4, 1, 1),
                   on=0, fill=.93)


# Put down against the counter: tilted back until its blade rests on the panel above the plinth.
for lean in range(16, 76, 2):
    tool = leaning(lean)
    if bounds(tool)[1].y > FRONT + .025:
        break
    remove(tool)
spot((-1.3, 2, 2.6), tool.location + Vector((0, 0, .1)), "ffe0b0", 300, 17, .9, .1).visible_glossy = False
room.cutout("e111herramienta.png", tool)
