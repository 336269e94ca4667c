"""The one wagon that the last train left behind."""
from kit import buildings, props
from kit.core import *
from kit.states import move

FLOOR, HALF, DEPTH, EAVES = .98, 2.45, 2.3, 3.15
DOOR = (-1.14, 1.14, FLOOR, FLOOR + 1.88)
OXIDE = "9c5034"


def _bolts(a, b, count):
    for i in range(count):
        ball(.017, Vector(a).lerp(b, (i + .5) / count), iron(.3), sides=8)


def _strap(a, b, width=.08, count=6):
    beam(a, b, width, metal("3c3c42", .5, "6c4026", .4, .7, .4), .03)
    _bolts(Vector(a) + Vector((0, -.015, 0)), Vector(b) + Vector((0, -.015, 0)), count)


def _door_leaf(side):
    """Riveted iron, hung on strap hinges at the jamb; the two leaves meet under a rusted hasp. The origin of each leaf
    is its hinge."""
    plate, width, height = enamel("5c8884", .33, .45), DOOR[1] + .02, DOOR[3] - FLOOR
    worn = metal("3c3c42", .5, "6c4026", .4, .7, .4)
    with group((side * width, .2, FLOOR), scale=(side, 1, 1), name="door" if side < 0 else "door2"), \
            group((-width, 0, 0)):
        boxes([((width, .03, height / 3 - .006), (width / 2 + .008, 0, (i + .5) * height / 3)) for i in range(3)],
              plate)
        for x in (.06, width - .08):
            _strap((x, -.03, 0), (x, -.03, height), .1, 11)
        for z in (.06, height / 2, height - .1):
            _strap((.1, -.026, z), (width - .1, -.026, z), .1, 7)
        for z in (.1, height - .12):
            _strap((.1, -.02, height / 2), (width - .1, -.02, z), .06, 6)
        for z in (.3, height - .3):  # the hinges: a knuckle round the pin at the jamb
            rod((width - .005, -.03, z - .08), (width - .005, -.03, z + .08), .03, worn)
            rod((width - .005, -.03, z - .11), (width - .005, -.03, z + .11), .012, iron(.3))
        for z in (.5, .8):  # the handle's feet, bolted through the plate
            rounded((.08, .02, .1), (.24, -.025, z), worn, .008)
            _bolts((.24, -.038, z - .035), (.24, -.038, z + .035), 2)
        tube([(.24, -.03, .5), (.24, -.11, .54), (.24, -.11, .76), (.24, -.03, .8)], .017, steel())
        rounded((.3, .04, .2), (.14, -.06, height / 2), metal("b08850", .45, "8a4420", .5), .015)
        _bolts((.2, -.085, height / 2 - .11), (.2, -.085, height / 2 + .11), 2)
        if side < 0:  # the hasp, hinged on this leaf's lock plate, over a staple on the other
            with group((.22, -.1, height / 2), name="hasp"):
                rounded((.48, .04, .075), (-.22, 0, 0), metal("a8a8a8", .35, "9a4c20", .45), .012, (0, 5, 0))
                rod((0, -.01, -.045), (0, -.01, .045), .016, iron(.3))
        else:
            tube([(.06, -.08, height / 2 - .03), (.06, -.115, height / 2 - .02), (.06, -.115, height / 2 + .02),
                  (.06, -.08, height / 2 + .03)], .009, iron(.5))


def _running_gear(y):
    for x in (-1.55, 1.55):
        with group((x, y, .56)):
            lathe([(0, .09), (.09, .09), (.11, .02), (.3, .01), (.33, .06), (.4, .06), (.41, -.03), (.45, -.04),
                   (0, -.05)],
                  (0, .1, 0), iron(.5, 1), (90, 0, 0), 32)
            rounded((.22, .16, .24), (0, -.04, 0), iron(.3), .03)
            for i in range(4):
                tube(sag((-.58 + i * .11, -.04, .25 - i * .04), (.58 - i * .11, -.04, .25 - i * .04), .06 - i * .012,
                         5),
                     .017, iron(.4), sides=4)
    tube([(-.95, y, .8), (-.45, y, .52), (.45, y, .52), (.95, y, .8)], .018, iron(.5), steps=1)


def _hold():
    """Inside: what the forced door shows."""
    buildings.floor(-HALF, HALF, 0, DEPTH, FLOOR, "planks")
    buildings.wall(-HALF, HALF, FLOOR, EAVES, "boards", y=DEPTH - .1, backed=False, ruin=0)
    for x in (-1.3, 0, 1.3):
        beam((x, DEPTH - .15, FLOOR), (x, DEPTH - .15, EAVES), .1, wood())
    props.crate(label="U.S.", at=(-.78, 1.82, FLOOR), turn=8)
    props.crate((.5, .45, .4), label="", at=(-.82, 1.86, FLOOR + .5), turn=-10)
    props.barrel(top="broken", at=(1.0, 1.86, FLOOR))
    props.straw(2.2, 1.4, 500, at=(0, .95, FLOOR))
    props.hay_bale(at=(.08, 1.72, FLOOR), turn=-6)
    props.cobweb(.8, at=(-1.24, DEPTH - .25, EAVES - .15))
    props.chain(sag((0, DEPTH - .25, FLOOR + 1.8), (1.3, DEPTH - .25, FLOOR + 1.85), .45))
    lamp((-.3, .6, FLOOR + 1.2), "ffd8a8", 70, .15)


@model
def boxcar():
    """Stands on track along X that runs through (0, DEPTH / 2); the origin is on the ground below its door."""
    with seeded("boxcar"):
        buildings.wall(-HALF, HALF, FLOOR - .05, EAVES, "planks", OXIDE, [DOOR], ruin=0, pitch=.16, wear=.5)
        arch = [(y * DEPTH / 2, EAVES + z * .3) for y, z in circle(1, 11, start=180, end=0)]
        for side in (-1, 1):
            with group((side * HALF, DEPTH / 2, 0), side * 90):
                buildings.wall(-DEPTH / 2, DEPTH / 2, FLOOR - .05, EAVES, "planks", OXIDE, skyline=arch, ruin=0,
                               pitch=.16)
                box((DEPTH + .1, .16, .24), (0, 0, FLOOR - .14), wood("30302c"))
                rod((0, 0, FLOOR - .16), (0, -.45, FLOOR - .16), .07, iron(.5), top=.11)
            for x in (1.2, HALF - .04):
                _strap((side * x, -.03, FLOOR - .2), (side * x, -.03, EAVES), .11, 9)
            _strap((side * 1.25, -.022, FLOOR), (side * (HALF - .08), -.022, FLOOR + 1.05))
            _strap((side * 1.25, -.026, FLOOR + 1.1), (side * HALF, -.026, FLOOR + 1.1), .06)
            _door_leaf(side)
        sheet(lambda u, v: ((u - .5) * (2 * HALF + .3), (v - .5) * (DEPTH + .3) + DEPTH / 2,
                            EAVES + .34 * math.sin(v * math.pi) ** .7), metal("70706c", .6, "8a4a26", .55, .4, .2),
              thick=.04)
        boxes([((2 * HALF + .3, .14, .1), (0, -.07, EAVES - .02)), ((2 * HALF + .1, .14, .22), (0, .03, FLOOR - .115))],
              wood("34322c"))
        _bolts((-HALF, -.04, FLOOR - .12), (HALF, -.04, FLOOR - .12), 22)
        _strap((-1.3, -.035, DOOR[3] + .05), (1.3, -.035, DOOR[3] + .05), .1, 14)
        box((2 * HALF - .2, DEPTH - .3, .2), (0, DEPTH / 2, FLOOR - .2), plain("1c1612"))
        lettering("M.&S.\nR.R.", .19, (-1.82, -.008, FLOOR + 1.58), wood("ecdcb0", wear=.25), width=.95)
        lettering("13", .46, (1.66, -.008, FLOOR + 1.58), wood("ecdcb0", wear=.25))
        for i in range(7):
            z = FLOOR + .1 + i * .3
            tube([(2.06, 0, z), (2.06, -.11, z), (2.36, -.11, z), (2.36, 0, z)], .014, iron(.4), steps=1)
        cylinder(.02, 2.8, (HALF + .16, .5, FLOOR - .1), iron(), sides=8)
        with group((HALF + .16, .5, FLOOR + 2.7), (14, 0, 0)):
            ring(.24, .02, (0, 0, 0), iron())
            for x, y in circle(.24, 5):
                rod((0, 0, 0), (x, y, 0), .012, iron())
        for y in (DEPTH / 2 - .8, DEPTH / 2 + .6):
            _running_gear(y)
        _hold()


def door_forced(root):
    """The changes that show a boxcar with its door prised open: both leaves swung in on their hinges, the hasp wrenched
    off its staple and bent down on its own leaf."""
    return (move(part(root, "door"), turn=80), move(part(root, "door2"), turn=-66),
            move(part(root, "hasp"), turn=(0, -50, 20)))
