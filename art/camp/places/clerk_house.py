"""The paymaster's house, in the middle of the street: a mansard and a tower, far too fine for a mining camp."""
from kit import buildings, props
from kit.buildings import Door, Window
from kit.core import *

from .parlour import parlour_paper

HALF, DECK, HEIGHT = 2.6, .5, 3.7
DOOR = (-.445, .445, DECK, DECK + 2.12)
PARLOUR = (0, .2, DECK + .002)  # where the parlour's axes lie in the house's
PAINT, TRIM, PLUM = "5c8480", "e0d4b4", "6c2434"


@model
def mansard(half, height, lean):
    """Slates in bands on a square plan, under iron cresting."""
    top, rows = half - lean, round(height / .19)
    loft([[(x * r, y * r, z) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
          for r, z in ((half - .03, 0), (top - .03, height))], plain("242830"), smooth=False)
    for turn in (0, 90, -90):
        with group(turn=turn):
            for row in range(rows):
                reach = half - lean * (row + .5) / rows
                count, colours = round(reach / .1) + row % 2, ("6c4040", "a06858") if row % 5 == 2 else ()
                boxes([((reach * 2 / count - .012, .02, .25),
                        (reach * ((2 * i + 1) / count - 1), -reach - .02, (row + .5) * height / rows),
                        (-24, U(-3, 3), 0)) for i in range(count) if rnd.random() > .03],
                      stone(*colours or ("343c4c", "68748c")))
            box((top * 2 + .2, .2, .12), (0, -top, height + .03 + turn * .0001), wood(TRIM))
            rod((-top, -top, height + .26), (top, -top, height + .26), .018, iron())
            count = round(top / .12)
            for i in range(count + 1):
                cylinder(.028, .5 - i % 2 * .14, (top * (2 * i / count - 1), -top, height), iron(), sides=6, top=.008)
    for side in (-1, 1):
        beam((side * half, -half - .02, 0), (side * top, -top - .02, height), .11, wood(TRIM))


def _tower():
    with group((0, -.15, HEIGHT)):
        buildings.building(1.7, 1.7, 2.05, paint=PAINT, trim=TRIM, top="parapet", deck=0, ruin=0, sides=([], []),
                           holes=[Window(0, TRIM, (2, 2), curtains="d8c8a8", size=(.7, 1), sill=.3)])
        buildings.cornice(-.9, .9, 2.1, TRIM, .25)
        mansard(1, 1.15, .5, at=(0, .85, 2.1))


def _porch():
    buildings.boardwalk(HALF * 2 + .2, 1.1, DECK)
    buildings.steps(1.5, DECK, 2, at=(0, -1.1, 0))
    for side in (-1, 1):
        buildings.post(2.55, TRIM, brackets=(-side,), at=(side * .98, -.95, DECK))
        buildings.post(.8, TRIM, False, (), at=(side * HALF, -.95, DECK))
        ball(.09, (side * HALF, -.95, DECK + .88), wood(TRIM))
        buildings.railing((side * .98, -.95, DECK), (side * HALF, -.95, DECK), .68, TRIM)
    box((2.2, 1, .3), (0, -.5, 3.2), wood(PLUM))
    with group((0, -1, 0)):
        buildings.cornice(-1.1, 1.1, 3.42, TRIM, .16, corbels=False)


def _hall():
    """What the open door shows."""
    buildings.wall(-HALF + .1, HALF - .1, DECK, 3.4, "sheet", mat=parlour_paper(), y=2.2)
    props.washstand(at=(.15, 1.9, DECK))
    props.painting("lady", at=(.05, 2.18, DECK + 1.6))
    props.rug(2, .8, "38586c", at=(0, 1, DECK + .01), turn=90)
    lamp((.7, 1.1, 2.5), power=120)


@model
def clerk_house(inside=None):
    """Its part "door" swings. `inside` builds what the open door shows, in the parlour's axes; without it, a hall."""
    with seeded("clerk"):
        windows = [Window(x, TRIM, (2, 2), .15, shutters=PLUM, curtains="e0d0b0", size=(.62, 1.5), sill=1.3)
                   for x in (-1.68, 1.68)]
        buildings.wall(-HALF, HALF, 0, HEIGHT, paint=PAINT, holes=[Door(DOOR, "panel", PLUM, TRIM), *windows])
        for side in (-1, 1):
            box((.2, .2, HEIGHT), (side * HALF, .04, HEIGHT / 2), wood(TRIM))
            with group((side * HALF, HALF, 0), side * 90):
                buildings.wall(-HALF, HALF, 0, HEIGHT, paint=PAINT)
        box((HALF * 2, .1, HEIGHT), (0, HALF * 2, HEIGHT / 2), wood(PAINT))
        buildings.floor(-HALF, HALF, .05, 3, DECK)
        buildings.cornice(-HALF - .05, HALF + .05, HEIGHT, TRIM)
        mansard(HALF + .15, 1.55, .6, at=(0, HALF, HEIGHT))
        for x in (-1.6, 1.6):
            cylinder(.28, .6, (x, .5, 4.45), glow("c88440", .5), (90, 0, 0))
            ring(.3, .065, (x, -.1, 4.45), wood(TRIM), (90, 0, 0))
            boxes([((.56, .03, .03), (x, -.12, 4.45), (0, lean, 0)) for lean in (0, 90)], wood(TRIM))
        buildings.chimney(1.5, .5, at=(1.7, 2, 5.1))
        buildings.building(1.9, 3, 2.6, paint="b8984c", trim=TRIM, top="shed", roof="iron", deck=0,
                           holes=[Window(0, TRIM, lit=True, size=(.7, 1.1), sill=1.1)], at=(-HALF - .95, 1.6, 0))
        _tower()
        _porch()
        if inside:
            with group(PARLOUR):
                inside()
        else:
            _hall()
