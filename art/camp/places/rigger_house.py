"""The rigger's house, on the left of the street: fieldstone below, red boards above, and a loft door in the gable."""
from kit import buildings, props
from kit.buildings import Door, Window
from kit.core import *

HALF, EAVES, RISE, STONE = 3.2, 3.75, 2.45, 2.75
LOFT = (-.58, .58, 4.04, 5.15)
BAR = 3.96  # the height of the iron bar below the loft's sill, where a grapple takes hold
RED, TRIM = "843c2c", "c4b08c"


def _loft():
    """The way in: daylight from the roof falls on the brick flue inside."""
    with group((0, -.1, 0)):
        buildings.casing(LOFT, wood(TRIM), .12, sill=True, crown=False)
        buildings.leaf(.6, 1.1, "barn", "48706c", handle=False, at=(.72, -.08, LOFT[2]), turn=(0, 9, -12))
        buildings.leaf(.6, 1.1, "barn", "48706c", handle=False, at=(-.72, -.08, LOFT[2]), turn=14, scale=(-1, 1, 1))
    rod((-.66, -.3, BAR), (.66, -.3, BAR), .028, steel())
    for x in (-.62, .62):
        rod((x, -.3, BAR), (x, -.1, BAR - .27), .025, iron())
    beam((0, .5, 5.5), (0, -1.1, 5.5), .2, wood())
    for y in (.8, 1.6, 2.4):
        for side in (-1, 1):
            beam((0, y, 5.9), (side * 2.6, y, 3.9), .16, wood())
    buildings.wall(-.9, .9, 3.5, 5.6, "brick", y=2.8)
    lamp((.7, 1, 4.4), power=70)


@model
def rigger_house():
    with seeded("rigger"):
        door = Door(-2.19, "plank", "48706c", "6c5840", boarded=True, size=(1.05, 2.05), sill=.08)
        window = Window(1.75, TRIM, (3, 2), .5, boarded=True, size=(1.15, .95), sill=1.1)
        buildings.wall(-HALF, HALF, 0, STONE, "stone", "8c8c8c", [door, window], pitch=.25)
        gable = [(-HALF - .1, EAVES), (0, EAVES + RISE), (HALF + .1, EAVES)]
        buildings.wall(-HALF - .1, HALF + .1, STONE, EAVES, "batten", RED, [LOFT], -.1, gable, .3, wear=.48)
        box((HALF * 2 + .4, .3, .2), (0, -.08, STONE), wood())
        for x in (-3.1, -1.2, 1, 3.1):
            box((.18, .5, .18), (x, -.1, STONE - .19), wood())
        for side in (-1, 1):
            with group((side * HALF, 3, 0), side * 90):
                buildings.wall(-3, 3, 0, STONE, "stone", "8c8c8c", pitch=.3)
                buildings.wall(-3.1, 3, STONE, EAVES, "batten", RED, y=-.08)
        buildings.wall(-HALF, HALF, 0, EAVES, "sheet", y=6, skyline=gable)
        buildings.gable_roof(HALF * 2 + .2, 6, RISE, "iron", trim=TRIM, at=(0, 0, EAVES))
        buildings.chimney(1.9, .7, at=(1.2, 2.2, 5.1))
        _loft()
        buildings.sign("R. OCHOA", 1.35, .36, "2c3438", at=(-2.05, -.14, 3.25), turn=(0, 4, 0))
        props.wagon_wheel(.42, 0, paint="b08c3c", at=(1.95, -.2, 2.95))
        props.broken_boards(7, .55, at=(-2.15, -.55, .03))
        beam((-1.2, -1.1, 0), (-2.3, -.15, 1.7), .15, wood())
        props.winch(False, at=(2.1, -1, 0), turn=-12)  # Its cable went up to the loft long ago.
        props.lantern(10, .15, at=(-1.2, -.33, STONE - .28))
