"""The sluice: a gate in the tailings dam, the riffled flume below it, and the wheel that the water turned."""
from kit import buildings, props
from kit.buildings import wall
from kit.core import *

from .ironwork import *
from .plan import Plan

PLAN = Plan(90, 276)
GATE, LIFT = PLAN.rect(168, 81, 231, 181), 60 / PLAN.scale
SILL, MIDDLE = GATE[2], (GATE[0] + GATE[1]) / 2


def _gate():
    left, right, bottom, top = GATE
    with group(name="gate"):
        for i in range(6):
            slab((left, right, *(bottom + (top - bottom) * (i + k) / 6 for k in (.02, .98))), 0, .04,
                 wood(SULPHUR, wear=.3, scale=1.5))
        for x in (left + .13, right - .13):
            slab((x - .04, x + .04, bottom, top), -.012, .02, rust())
            rivets([(x, bottom + .09), (x, top + .09)], -.012, .185, .018, closed=False)
        slab((MIDDLE - .045, MIDDLE + .045, bottom + .3, top), -.02, .02, iron(.3))
        boxes([((.09, .03, .025), (MIDDLE, -.03, bottom + .34 + i * .055)) for i in range(14)], iron(.2))
        ring(.07, .015, (MIDDLE, -.03, bottom + .2), iron(.2), (84, 0, 0))


def _frame():
    """What the gate slides behind: the guides, and the shaft whose pinion bites on its rack."""
    timber = wood(None, "241a14", "6c5038")
    with group(name="frame"):
        for left, right in ((155, 171), (228, 245)):
            slab(PLAN.rect(left, 16, right, 186), -.07, .2, timber)
        for x in (169, 230):
            slab(PLAN.rect(x - 3, 34, x + 3, 182), -.085, .03, rust())
            for _ in range(9):
                lump((.035, .02, U(.04, .09)), PLAN.at(x + U(-2, 2), U(85, 178), -.085), rust(), detail=2, turn=0)
        slab(PLAN.rect(146, 12, 254, 30), -.1, .28, timber)
        buildings.sign("S.L.", .5, .17, CREAM, "3c2418", at=PLAN.at(200, 22, -.1))
        rivets([PLAN.at(x, 21).xz for x in (163, 310)], -.1, .82, .03, closed=False)
        rod(PLAN.at(156, 88, -.14), PLAN.at(305, 88, -.14), .028, iron(.6))
        props.gear(.11, "rust", at=PLAN.at(200, 88, -.14), turn=90, scale=(1, 2, 1))
    slab(PLAN.rect(286, 74, 316, 116), -.1, .3, painted(TEAL))
    props.gear(.2, "rust", at=PLAN.at(272, 88, -.14), turn=68)
    flywheel(.33, OXIDE, 5, at=PLAN.at(302, 90, -.24))


def _dam():
    culvert = PLAN.rect(170, 120, 229, 181)
    wall(-3.7, 3.5, 0, 1.8, "stone", "848890", [culvert], y=.1, pitch=.24)
    with group((0, .14, 0)):
        recess(culvert, .7, material("101414", "2c3430"))
    boxes([((.58, .3, .1), (-3.4 + i * .6, .22, 1.84), U(-2, 2)) for i in range(12)], stone("6c6860", "b8ac94"))
    for i in range(9):
        box((.06 + .06 * (i % 2 == 0), .01, .018), (-1.2, .03, .75 + i * .11), plain("20181c"))
    box((.17, .03, 1.15), (-1.2, .05, 1.2), wood(CREAM))


def _silt(y):
    """The gravel and the last of the water, caught above a riffle."""
    roughen(ball((.47, U(.07, .11), .018), (U(-.03, .03), y + .04, 0), plain("1c3838", .12), sides=40), .012, 9)
    for _ in range(26):
        lump(U(.01, .028), (U(-.48, .48), y + U(0, .06), .02), stone("3c3838", "948470", 4), detail=1)


def _flume():
    """A level apron, where the gold settles, and then the riffles."""
    wet = wood(None, "1c1c1c", "585448", rough=.5)
    for at, slope, length in (((MIDDLE, .2, SILL), 0, .85), ((MIDDLE, -.65, SILL), 24, 1.7)):
        with group(at, (slope, 0, 0)):
            buildings.floor(-.52, .52, -length, 0, 0, mat=wet)
            for side in (-1, 1):
                box((.05, length - .3 * (not slope), .16), (side * .54, -length / 2 - .15 * (not slope), .04), wood())
            for i in range(7) if slope else ():
                box((1.04, .035, .04), (0, -.15 - i * .23, .02), wood(None, "241a14", "6c5038"))
                _silt(-.13 - i * .23)
    for y, z in ((-.6, SILL), (-1.5, SILL - .38)):
        for side in (-1, 1):
            beam((MIDDLE + side * .75, y, 0), (MIDDLE + side * .61, y, z + .16), .09, wood())


@model
def _water_wheel(radius):
    for y in (-.2, .2):
        extrude(circle(radius, 32), .05, (0, y, 0), wood("743824", wear=.55), holes=[circle(radius * .82, 32)])
        boxes([((radius * 1.8, .06, .09), (0, y, 0), (0, a, 0)) for a in range(10, 190, 45)], wood())
    rivets(circle(radius * .91, 24), -.23, 1, .022)
    paddles = enumerate(circle(radius * .94, 24))
    boxes([((.3, .42, .03), (x, 0, z), (0, 20 - i * 15, 0)) for i, (x, z) in paddles], wood())
    cylinder(.16, .8, (0, .5, 0), iron(.5), (90, 0, 0))


@model
def sluice():
    with seeded("sluice"):
        for build in (_gate, _frame, _dam, _flume):
            build()
        _water_wheel(1.2, at=(2.15, -.35, 1.15))
        props.sluice(3.6, 2.8, 2.55, at=(3.7, .75, 0), turn=180)
