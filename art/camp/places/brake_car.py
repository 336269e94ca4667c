"""The mine's winding car: four levers over a train of gears, and the driver's locker that they unbolt."""
from kit import buildings, props
from kit.core import *

from .ironwork import *
from .plan import Plan

PLAN = Plan(100, 286)
LOCKER = PLAN.rect(196, 136, 264, 194)
HINGES = ((111.62, 204.25, 1), (265.62, 155.12, .9), (319.87, 150.12, .9), (387.25, 152.62, .8))
BOSS = Vector((.07, 0, .07))  # From the corner of a lever's picture, about which the game turns it.


@model
def lever():
    """Its origin is the bottom left corner of its picture, which is 0.52 x 1.28."""
    with group(BOSS, (0, 17.5, 0)):
        extrude([(-.04, 0), (.04, 0), (.026, .8), (-.026, .8)], .035, (0, 0, 0), metal("d8dce0", .35, amount=.15))
        lathe([(.03, .76), (.048, .78), (.048, .82), (.032, .85), (.04, .95), (.03, 1.06)], (0, 0, 0), brass())
        ball(.095, (0, 0, 1.13), plain("d83820", .25))
        rod((.065, 0, .14), (.055, 0, .78), .009, brass())
        tube([(.02, 0, .77), (.06, 0, .79), (.095, 0, .98)], .013, brass())
        cylinder(.062, .05, (0, .02, 0), brass(), (90, 0, 0))
        cylinder(.026, .02, (0, -.03, 0), iron(0), (90, 0, 0), 6)


def _quadrant(x, y, size):
    """The notched arc that a lever is pulled along."""
    with group(PLAN.at(x, y, .02) + BOSS * size, scale=size):
        teeth = [circle(.33 + .03 * (i // 2 % 2), 1, start=a, end=a + 1)[0] for i, a in enumerate(range(20, 112, 4))]
        extrude([(-.1, -.16), (.3, -.16), *teeth], .03, (0, 0, 0), painted("8c6c2c", .3),
                holes=[[(.07, .07), *circle(.25, 7, start=30, end=92)]])


def _locker():
    body, case = painted(TEAL, .25), PLAN.rect(184, 124, 270, 216)
    extrude(corners(case), .03, (0, .015, 0), body, holes=[corners(LOCKER)])
    extrude(corners(case), .6, (0, .33, 0), body, holes=[corners(LOCKER)])
    rim(LOCKER, 0, brass(), .03)
    recess(LOCKER, .3, wood(None, "1c140e", "4c3a28"))  # dark, for the boots to stand out in it, and to hold no glare
    rounded((.9, .72, .08), PLAN.at(226, 122, .33), iron(.4))
    rivets([PLAN.at(x, 208).xz for x in (191, 272)], 0, closed=False)
    with inside(hatch(LOCKER, painted(OXIDE, .16), "bottom", "locker")[1]):
        pickaxe_badge(.19)


def _gearbox():
    case, window = PLAN.rect(270, 157, 428, 216), PLAN.rect(284, 169, 414, 207)
    extrude(corners(case), .14, (0, .07, 0), painted(TEAL, .3), holes=[corners(window)])
    slab(case, .14, .5, iron(.5))
    rim(window, 0, iron(.3), .04)
    for x, y, radius in ((303, 187, .2), (334, 194, .15), (365, 184, .21), (398, 192, .17)):
        props.gear(radius, "brass", at=PLAN.at(x, y, .07))


def _gallery():
    """The timbers that hold back the cliff, and the chute that filled the carts."""
    timber = wood(None, "241a14", "7c5c40")
    buildings.wall(-3.3, 3.4, 0, 1.15, "boards", y=1.75, mat=timber, pitch=.23, ruin=.5)
    for x, sides in ((-3.2, (1,)), (-1.75, (-1, 1)), (2.75, (-1, 1))):
        beam((x, 1.6, 0), (x, 1.6, 3), .22, timber)
        for side in sides:
            beam((x, 1.6, 2.35), (x + side * .6, 1.6, 2.95), .13, timber)
    beam((-3.5, 1.58, 3.05), (3.5, 1.58, 3.02), .26, timber)
    props.chain(sag((-1.6, 1.45, 2.95), (.2, 1.45, 2.92), .4), .1)
    with group((-2.3, 1.2, 2), (38, 0, 0)):
        boxes([((.7, 1.7, .04), (0, 0, 0))] + [((.04, 1.7, .26), (x, 0, .12)) for x in (-.35, .35)], rust())
        for _ in range(40):
            lump(U(.04, .09), (U(-.26, .26), U(-.7, .8), .08), stone("30343c", "848084", 3), detail=1)
    props.lantern(power=8, hang=.3, at=(-.95, 1.42, 2.9))


@model
def brake_car(levers=True):
    """With the track and the carts coupled to it. The close-up leaves the levers off, as the game draws them."""
    with seeded("brake car"):
        _gallery()
        _locker()
        with group(name="gearbox"):
            _gearbox()
        frame = PLAN.rect(92, 216, 438, 234)
        slab(frame, -.04, .75, painted(OXIDE, .4))
        rivets([(frame[0] + .06, .61), (frame[1] + .06, .61)], -.04, .14, .02, closed=False)
        for x in (140, 200, 330, 390):
            for back in (-.02, .62):
                flywheel(.23, "34383c", 5, at=PLAN.at(x, 247, back - .06))
        beam(PLAN.at(150, 211, .1), PLAN.at(186, 204, .1), .04, steel())
        props.rails([(x, .22, 0) for x in (-4.5, 0, 4.2)])
        for x, load, number in ((-2.25, "ore", ""), (2.75, "ore", "")):
            props.ore_cart(load, number, at=(x, .22, .14))
            props.chain(sag((x * .75, .2, .5), (x * .62, .2, .58), .05, 3))
        for x, y, size in HINGES:
            _quadrant(x, y, size)
        for x, y, size in HINGES if levers else ():
            lever(at=PLAN.at(x, y, -.04), scale=size)
