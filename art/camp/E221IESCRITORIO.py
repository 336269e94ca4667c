"""The paymaster's desk opened: the well under its raised lid, where the rope and the flute were left.

Seen from above its front board, so that its walnut rim, its sides and its depth show. The paymaster's leftovers keep to
walnut compartments at either hand, and the baize between them holds only the two things to take.

The game shows it over the trough's picture, so it is a picture of its own that covers the whole frame."""
from camp.places.pay_desk import BACK, DEPTH, WELL, pay_desk
from ink.pen import drawing
from kit.studio import *


@drawing(500, 200, washes=True)
def _stains(pen):
    """Where the baize was rubbed by pay bags, and ink was spilt on it."""
    for x, y, radius in ((250, 120, 34), (90, 60, 18), (420, 150, 22), (330, 30, 12), (170, 170, 16), (60, 150, 10)):
        pen.wash([(x + u * U(.7, 1.3), y + v * U(.5, .9)) for u, v in circle(radius, 22)], (18, 26, 18), .16, 5)


@drawing(200, 200, washes=True)
def _blots(pen):
    """A blotter's page: the mirrored ghosts of signatures, and the dabs of a pen wiped on it."""
    for y in range(30, 190, 26):
        x = U(20, 60)
        pen.line([(x + k * 11, y + 5 * math.sin(k * U(1.1, 1.7))) for k in range(int(U(6, 13)))], U(1.2, 2))
    for x, y, radius in ((150, 60, 10), (60, 150, 7), (130, 160, 5), (170, 120, 4)):
        pen.wash([(x + u * U(.7, 1.3), y + v * U(.7, 1.3)) for u, v in circle(radius, 14)], (30, 34, 70), .5, 2)


FLOOR = WELL
WIDE, DEEP = .62, 1.3  # the close-up's desk is narrowed and deepened, for its well to fill the frame
INSIDE = (.74 - .015) * WIDE  # the inner face of either side of the well
FRONT_IN, BACK_IN = .04 * DEEP, (DEPTH - .05) * DEEP  # the inner faces of the front board and of the back planks
room.background("e221cajon.jpg")
cam = Camera(height=1.62, pitch=67, focal=480, at=(0, -.1))
moods.close_up("camp", indoors=True, towards=(-.7, .3, -.55), power=.4)
grade(vignette=.4, contrast=1.12, saturation=.95)
slope = math.degrees(math.atan2(BACK - .99, DEPTH))
desk = pay_desk(scale=(WIDE, DEEP, 1))
move(part(desk, "lid"), turn=(slope - 118, 0, 0)).keep()
buildings.floor(-2, 2, -1, 2, 0, mat=wood(None, "1c1410", "4c3a2c"))

# The baize is stained, and the paymaster kept other things beside the pay, in walnut compartments.
decal(_stains((1500, 600), (24, 34, 24)), INSIDE * 2, (0, (FRONT_IN + BACK_IN) / 2, FLOOR + .001), (-90, 0, 0),
      height=BACK_IN - FRONT_IN)
walnut, gilt = polished("2c160c", "8c5830", 2), plain("d0a060", .4)
# The well's front board stands over the lock, with a brass lip inside.
box((INSIDE * 2 + .12, FRONT_IN + .105, .995), (0, (FRONT_IN - .105) / 2, .4975), walnut, bevel=.006)
box((INSIDE * 2 + .12, .004, .006), (0, -.106, .98), gilt)
box((INSIDE * 2, .008, .004), (0, FRONT_IN - .004, .997), gilt)
LEFT, RIGHT, CROSS = -.305, .29, .28
for size, centre in (((.018, BACK_IN - FRONT_IN, .05), (LEFT, 0, 0)), ((.018, BACK_IN - FRONT_IN, .05), (RIGHT, 0, 0)),
                     ((INSIDE - RIGHT, .016, .04), ((INSIDE + RIGHT) / 2, CROSS, 0))):
    x, y = centre[0], centre[1] or (FRONT_IN + BACK_IN) / 2
    box(size, (x, y, FLOOR + size[2] / 2), walnut, bevel=.004)
    box((size[0] + .002, size[1], .003), (x, y, FLOOR + size[2] + .001), gilt)

# On the left, the pay rolls that were never paid out, tied and packed against the back.
with group(((LEFT - INSIDE) / 2, 0, FLOOR)):
    for i, (x, z) in enumerate(((-.04, .019), (0, .019), (.04, .019), (-.02, .054), (.02, .054))):
        length = U(.15, .19)
        back = BACK_IN - .004 - U(0, .012)
        rod((x, back - length, z), (x, back, z), .019, paper(("c0b088", "b0a078", "c8b890")[i % 3]))
        for band in (.25, .75):
            y = back - length * band
            rod((x, y - .006, z), (x, y + .006, z), .0196, paper("8c3020"))

# On the right, behind the cross partition, the ledger; in front, a blotter with the last coins and the pen.
MIDDLE = (INSIDE + RIGHT) / 2
with group((MIDDLE, (CROSS + BACK_IN) / 2 + .005, FLOOR), (0, 0, 3)):
    cover = material("2a140c", "5a3020", 12, .8)
    box((.135, .2, .004), (0, 0, .002), cover)
    box((.128, .192, .028), (.003, -.002, .018), paper("d8c8a0"))
    box((.135, .2, .004), (0, 0, .034), cover)
    box((.07, .09, .001), (.008, .03, .0365), paper("b8a880"))
    boxes([((.056, .0015, .0005), (.008, .03 + k * .012, .0372)) for k in (-2, -1, 0, 1, 2)], plain("4a3a2a"))
    box((.018, .2, .036), (-.066, 0, .018), leather("2c1810"), bevel=.006)
    extrude([(0, 0), (.035, 0), (0, .035)], .002, (-.0675, -.1, .0365), plain("b08840", .4, .8), (-90, 0, 0))
    box((.007, .05, .001), (.02, -.12, .0362), cloth("9a2420"), turn=(0, 0, 8))
with group((MIDDLE, (CROSS + FRONT_IN) / 2, FLOOR)):
    wide, long = INSIDE - RIGHT - .02, CROSS - FRONT_IN - .02
    box((wide, long, .003), (0, 0, .0015), paper("a88078"))
    decal(_blots((400, 400), (40, 44, 80)), wide - .02, (0, 0, .0032), (-90, 0, 0), height=long - .02)
    silver = metal("a09c90", .28, "4c4838", .4, 9, 1)
    for x, y, count in ((-.035, .03, 6), (-.005, .045, 9), (-.02, .0, 4), (.035, .02, 3), (.0, -.03, 1)):
        for k in range(count):
            cylinder(.0125, .0022, (x + U(-.0012, .0012), y + U(-.0012, .0012), .003 + k * .0024), silver)
    rod((-.06, -.07, .008), (.05, .06, .008), .0045, wood("3c2010", scale=6))
    rod((.05, .06, .008), (.062, .074, .006), .0028, steel())
props.cobweb(.6, "left", at=(-INSIDE + .002, BACK_IN - .002, FLOOR + .09), turn=(90, 0, 180), scale=.15)

# The lamp on the rack, off to the right, rakes across the well.
spot((1.2, .4, 1.5), (-.05, .25, FLOOR), "ffd098", 230, 50, .6, .06)
rope = cam.fit(items.soga(turn=(-88, 0, -35)), room.box("e221soga.png"), on=FLOOR, fill=.88)
flute = cam.fit(items.flauta(turn=(-88, 0, -33), scale=(1.15, 1.15, 1)), room.box("e215flauta.png"), on=FLOOR,
                fill=1)
room.cutout("e221soga.png", rope)
room.cutout("e215flauta.png", flute)
