"""The whitewashed mission church behind the warehouse, and its piano."""
from ink import emblems

from kit import buildings, props
from kit.core import *

WHITE, TERRACOTTA, TURQUOISE = "eadcbc", "a85434", "3c8088"


def arch(width, height, x=0, z=0):
    """The outline of a round-headed opening that stands on (x, z)."""
    return [(x - width / 2, z), (x + width / 2, z), *circle(width / 2, 13, (x, z + height - width / 2), 0, 180)]


def _tower():
    lime, band = plaster(WHITE), plaster(TERRACOTTA)
    box((3.2, 3.2, 6.4), (0, 0, 3.2), lime, bevel=.08)
    for turn in range(0, 360, 90):
        with group(turn=turn):
            extrude([(-1.5, 6.4), (1.5, 6.4), (1.5, 9.5), (-1.5, 9.5)], .3, (0, -1.36, 0), lime,
                    holes=[arch(1.5, 2.2, z=6.8)])
    boxes([((3.55, 3.55, .22), (0, 0, z)) for z in (6.4, 9.45)], band)
    props.bell(at=(0, -1.2, 8.6), scale=2.1)
    lathe([(2.5, 9.5), (1.2, 10.8), (0, 13)], (0, 0, 0), stone("8a4428", "c07048"), 45, 4, False)
    boxes([((.16, .16, 1.5), (0, 0, 13.5)), ((.9, .16, .16), (0, 0, 13.75))], wood())
    extrude(arch(2.5, 3.7), .2, (0, -1.62, 0), band, holes=[arch(1.8, 3.25, z=.05)])
    extrude(arch(1.8, 3.3), .04, (0, -1.62, 0), plain("2a160c"))
    extrude(arch(.9, 1.7, z=.9), .02, (0, -1.65, 0), glow("e08830", .8))
    for side in (-1, 1):
        buildings.leaf(.85, 2.5, "plank", TURQUOISE, at=(side * .9, -1.75, .2), scale=(-side, 1, 1), turn=side * 58)
    ring(.62, .12, (0, -1.62, 5), band, (90, 0, 0))
    cylinder(.6, .04, (0, -1.6, 5), plain("28506c", .2), (90, 0, 0))
    boxes([((1.2, .05, .07), (0, -1.66, 5), (0, angle, 0)) for angle in range(0, 180, 45)], lime)
    boxes([((3.4 + i * .5, 1 + i * .8, .12), (0, -2, .18 - i * .12)) for i in range(2)], stone())


@model
def church():
    """Its origin is on the ground under the middle of the tower."""
    with seeded("church"):
        _tower()
        shoulder = spline([(3.6, 3.9), (3, 4.1), (2.6, 4.9), (2, 5.1), (1.5, 5.9)], 4)
        edge = [*shoulder, *((-x, z) for x, z in shoulder[::-1])]
        extrude([(-3.6, 0), (3.6, 0), *edge], .5, (0, -.6, 0), plaster(WHITE))
        tube([(x, -.75, z) for x, z in edge], .16, plaster(TERRACOTTA), steps=1)
        box((7.3, .6, .7), (0, -.6, .35), plaster(TERRACOTTA))
        for x in (-2.55, 2.55):
            extrude(arch(.7, 1.5, x, 1.6), .04, (0, -.86, 0), plain("28506c", .2))
        box((6.8, 11, 3.7), (0, 5, 1.85), plaster(WHITE))
        buildings.gable_roof(6.8, 10.5, 1.6, "tile", at=(0, .2, 3.7))


def rosewood(scale=1):
    return polished("200e0a", "6c381e", scale)


@model
def clef_medal(radius):
    """The treble clef that the piano shares with its tune. Its origin is behind its middle."""
    cylinder(radius, radius * .1, (0, 0, 0), paper("f0dca0"), (90, 0, 0), 40)
    ring(radius, radius * .1, (0, -radius * .1, 0), brass(), (90, 0, 0), 40)
    decal(emblems.treble_clef(320, (36, 18, 10)), radius * 1.7, (0, -radius * .11, 0))


@model
def piano():
    """An upright, 1.4 wide and 1.35 high, with its lid open."""
    case = rosewood()
    boxes([((1.4, .36, 1.3), (0, .18, .65)), ((1.48, .44, .05), (0, .17, 1.32)), ((1.4, .32, .09), (0, -.15, .66)),
           *(((.08, .33, .14), (x, -.15, .76)) for x in (-.66, .66)),
           *(((.09, .36, .07), (x, -.16, .035)) for x in (-.63, .63))], case)
    for x, z, width, height in ((-.42, 1.08, .34, .3), (.42, 1.08, .34, .3), (0, .34, 1.05, .38)):
        box((width, .012, height), (x, -.004, z), brass())
        box((width - .03, .02, height - .03), (x, -.006, z), polished("6a3414", "c07c38"))
    with group((0, -.16, .745), (14, 0, 0)):
        crisp(boxes([((.052, .29, .035), ((i - 10.5) * .056, 0, 0)) for i in range(22)], plain("f8ecd0", .4)))
        crisp(boxes([((.032, .17, .03), ((i - 10) * .056, .06, .025)) for i in range(21) if i % 7 not in (2, 6)],
                    plain("140e0c", .3)))
    clef_medal(.16, at=(0, -.005, 1.08))
    for x in (-.63, .63):
        lathe([(.04, .07), (.025, .14), (.055, .42), (.03, .52), (.05, .62)], (x, -.26, 0), case, sides=12)
        props.candle(power=0, at=(x * .9, .12, 1.345))
    for x in (-.08, .08):
        rounded((.05, .16, .025), (x, -.07, .07), brass(), .01)
