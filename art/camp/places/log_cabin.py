"""The foreman's log cabin, which he boarded up with every nail he had."""
from kit import buildings, props
from kit.buildings import Door, Window, wall
from kit.core import *

from .ironwork import SULPHUR
from .plan import Plan

PLAN = Plan(80, 284)
HALF, DEPTH, EAVES, RISE, DECK = 2.2, 4.4, 2.55, 1.35, .28
MIDDLE = PLAN.at(298, 0).x


def logs():
    return wood(None, "281e1a", "80644a")


def _planks():
    with group((-.035, -.125, PLAN.at(0, 180).z), name="planks"):
        for i, (z, tilt) in enumerate(((.58, 6), (.27, -8), (-.02, 4), (-.3, -5), (-.58, 7), (0, 50))):
            length = 1.5 if i == 5 else U(1.08, 1.14)
            with group((0, -.035 * (i == 5) - .004 * i, z), (0, tilt, 0)):
                box((length, .03, U(.17, .2)), (0, 0, 0), wood(None, "94744c", "ecd49c"))
                for side in (-1, 1):
                    heads = [(side * (length / 2 - U(.03, .2)), -.017, U(-.065, .065)) for _ in range(7)]
                    buildings.nails(heads, .013)
                    x, y, z = heads[0]
                    tube([(x, y, z), (x, y - .03, z), (x - side * .05, y - .035, z - .02)], .006, iron())


def _walls():
    door = Door(0, "plank", "4c8c88", "4c3424", open=26, size=(.92, 1.95), sill=DECK)
    window = Window(-1.35, SULPHUR, (2, 2), broken=0, curtains="b8402c", lit=True, size=(.62, .7), sill=1.25)
    gaps = [(left - .07, right + .07, bottom, top) for left, right, bottom, top in (door.rect, window.rect)]
    wall(-HALF, HALF, 0, EAVES, "log", holes=gaps, mat=logs())
    with group((0, -.05, 0)):
        door.build()
        window.build()
    wall(-HALF, HALF, EAVES, EAVES, "batten", "7c3c28", skyline=[(-HALF, EAVES), (0, EAVES + RISE), (HALF, EAVES)])
    wall(-HALF, HALF, 0, EAVES, "boards", y=DEPTH, skyline=[(-HALF, EAVES), (0, EAVES + RISE), (HALF, EAVES)])
    for side in (-1, 1):
        with group((side * (HALF - .12), DEPTH / 2, .12), side * 90):
            wall(-DEPTH / 2 - .25, DEPTH / 2, -.25, EAVES - .12, "log", mat=logs(),
                 holes=[Window(0, SULPHUR, (2, 2), size=(.8, .8), sill=1.15)] * (side < 0))
    buildings.floor(-HALF, HALF, .1, DEPTH, DECK)
    lamp((.9, 1.2, 1.3), "ffa850", 120)


@model
def log_cabin():
    with seeded("log cabin"), group((MIDDLE, 0, 0)):
        _walls()
        _planks()
        buildings.gable_roof(HALF * 2, DEPTH, RISE, "iron", trim=SULPHUR, at=(0, 0, EAVES))
        buildings.chimney(4.7, .8, "stone", at=(1.1, DEPTH - .3, 0))
        buildings.boardwalk(HALF * 2 + .2, .8, DECK)
        box((1.3, .34, .14), (0, -.98, .07), stone("48444c", "8c8074"))
        for side in (-1, 1):
            props.pickaxe(0, at=(side * .26, -.1 - side * .02, 3.3), turn=(0, 180 + side * 40, 0), scale=.9)
        props.lantern(power=7, hang=.05, at=(.92, -.3, 2.2))
        beam((.92, 0, 2.22), (.92, -.34, 2.22), .035, iron())
        props.firewood(1, 6, at=(1.55, -.4, DECK))
        props.pan_rack(at=(1.58, -.1, 2.05), scale=.85)
        props.rocking_chair(at=(-1.45, -.45, DECK), turn=50, scale=.9)
