"""The saloon's back bar, with its three niches of bottles."""
from ink import emblems

from kit import buildings, props
from kit.core import *

from .central_street import GILT, WINE, pearl_shell

SHELF, NICHES = 1.29, (-1.06, 0, 1.06)
HALF, SPRING, RISE, DEEP = .36, .4, .11, .2


def mahogany(scale=1):
    return polished("1c0c06", "70381a", scale)


@model
def medallion(radius):
    """The shelves' emblem, enamelled in a brass ring."""
    cylinder(radius, radius * .2, (0, 0, 0), plain("f0d890", .5), (90, 0, 0), 32)
    ring(radius, radius * .11, (0, -radius * .2, 0), brass(12), (90, 0, 0))
    decal(emblems.bottles(256, (40, 20, 10)), radius * 1.45, (0, -radius * .22, 0))


@model
def niche():
    """An arched recess for six bottles. Its origin is the middle of its shelf's front."""
    arch = [(x * HALF, SPRING + z * RISE) for x, z in circle(1, 25, start=0, end=180)]
    opening, timber = [(HALF, 0), *arch, (-HALF, 0)], mahogany(3)
    extrude([(-.53, 0), (-.53, .8), (.53, .8), (.53, 0), *opening], DEEP, (0, DEEP / 2, 0), timber)
    box((.8, .02, .6), (0, DEEP - .05, .28), buildings.wallpaper("1a3040", "284858", "damask", .13))
    tube([(x, -.002, z) for x, z in opening], .006, brass(12), steps=1)
    for x, z in arch:
        ball(.0085, (x * 1.05, -.003, z + .018), brass(12), sides=10)
    box((1.06, DEEP + .03, .024), (0, DEEP / 2 - .015, -.012), polished("4a2210", "b06c34", 3), bevel=.003)
    rod((-.53, -.032, -.016), (.53, -.032, -.016), .006, brass(12))
    box((1.06, .03, .11), (0, -.005, -.078), timber)
    for side in (-1, 1):
        vine = [(side * (.05 + i * .02), -.022, -.056 + .011 * math.sin(i * 1.1)) for i in range(17)]
        tube(vine, .0022, brass(12), steps=3)
        for x, y, z in vine[1::3]:
            ball((.011, .003, .0045), (x, y, -.056 - (z + .056) * .7), brass(12), (0, side * 25, 0), 8)
        turned = [(.036, 0), (.036, .03), (.02, .045), (.032, .065), (.018, .085), (.034, .15), (.026, .3), (.017, .46),
                  (.03, .48), (.018, .5), (.036, .54), (.036, .56)]
        lathe(turned, (side * .425, -.012, 0), timber)
        for z in (.065, .48):
            ring(.031, .005, (side * .425, -.012, z), brass(12))


def _cupboards():
    """Under the niches. The middle one lets its lifting gear be seen."""
    box((3.3, .3, SHELF - .12), (0, .16, (SHELF - .12) / 2), mahogany())
    for x in (NICHES[0], NICHES[2]):
        for side in (-1, 1):
            box((.42, .03, .5), (x + side * .24, 0, .85), mahogany())
            box((.3, .03, .38), (x + side * .24, -.012, .85), polished("3a1a0c", "9a5428"))
    box((.8, .02, .36), (0, 0, .95), plain("140c0a"))
    for x, z, radius in ((-.2, .96, .14), (.02, .9, .11), (.21, .99, .12)):
        props.gear(.4, "brass", at=(x, -.025, z), scale=radius / .4)
    buildings.casing((-.4, .4, .77, 1.11), mahogany(), .04, depth=.06, crown=False)


@model
def back_bar():
    """3.3 wide and 3 high, its front on y = 0."""
    with seeded("back bar"):
        _cupboards()
        for x in NICHES:
            niche(at=(x, 0, SHELF))
            medallion(.095, at=(x, -.01, SHELF + .655))
        box((3.4, .4, .06), (0, .08, SHELF + .82), mahogany())
        rod((-1.7, -.12, SHELF + .8), (1.7, -.12, SHELF + .8), .012, brass())
        crest = [(x * .95, .42 + z * .3) for x, z in circle(1, 17, start=0, end=180)]
        with group((0, .1, SHELF + .85)):
            extrude([(.95, 0), *crest, (-.95, 0)], .06, (0, 0, 0), wood(WINE, wear=.12))
            tube([(x, -.04, z) for x, z in [(.95, 0), *crest, (-.95, 0)]], .03, gold(), steps=1)
            lettering("LA PERLA", .21, (0, -.04, .2), plain(GILT, .4), width=1.6)
            pearl_shell(.27, at=(0, -.06, .39))
            for side in (-1, 1):
                props.oil_lamp(14, at=(side * 1.5, -.08, 0))
                props.jug(at=(side * 1.18, -.04, 0), turn=side * 40)
