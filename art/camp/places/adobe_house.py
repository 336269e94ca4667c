"""The musician's house, on the right of the street: limewashed adobe with a bell gable and a stout blue door."""
from kit import buildings, props
from kit.nature import all as nature
from kit.buildings import Door, Window
from kit.core import *

HALF, HEIGHT = 3, 3.15
DOOR = (.79, 1.81, .14, 2.24)
LIME, BLUE, DADO = "dcc098", "34608c", "a8503c"
PAPERS = ("c8485c", "e0b040", "48988c", "e8dcc0", "8458a0")
# Where the saguaro stands beside the house, in the house's axes.
SAGUARO = (4.1, .8, 0)


@model
def ristra(length=.8):
    """A string of chillies, hanging from its origin."""
    for i in range(round(length * 90)):
        drop, (x, y) = i / 90, circle(1, 8)[i * 3 % 8]
        reach = .085 * min(1, (length - drop) * 3 + .3)
        rod((0, 0, -drop), (x * reach, y * reach, -drop - .11), .026, material("601410", "b83020", 5, .4), 6, .006)


def _lock(door):
    """A lock plate large enough to ask for a long key."""
    with inside(door.leaves[0]), group((.8, -.06, 1)) as plate:
        outline = [(0, .25), (.05, .18), (.12, .16), (.1, 0), (.12, -.16), (.05, -.18), (0, -.25)]
        extrude(outline + [(-x, z) for x, z in outline[-2:0:-1]], .02, (0, 0, 0), metal("f0c468", .5, metallic=.4))
        extrude(circle(.042, 12, (0, .04), -55, 235) + [(-.04, -.11), (.04, -.11)], .004, (0, -.012, 0),
                plain("0c0806"))
    crisp(plate)


def _bell_gable():
    half = spline([(1.6, 0), (1.5, .3), (1.05, .42), (.8, .7), (.7, 1.15), (.4, 1.5), (0, 1.62)], 4)
    outline = [*half, *((-x, z) for x, z in half[-2::-1])]
    with group((0, .12, HEIGHT)):
        extrude(outline, .32, (0, 0, 0), plaster(LIME), holes=[[*circle(.33, 10, (0, .9), 0, 180), (-.33, .35),
                                                                (.33, .35)]])
        tube([(x, -.12, z) for x, z in outline], .08, plaster(DADO), steps=1)
        props.bell(at=(0, 0, 1.08))


@model
def adobe_house():
    """Its part "door" swings."""
    with seeded("adobe"):
        door = Door(DOOR, "plank", BLUE, "6c4c30", handle=False, frame=.13, wear=.3)
        window = Window(-1.35, BLUE, bars=True, shutters="48887c", curtains="d8a848", size=(.9, 1), sill=1.15)
        buildings.building(HALF * 2, 5, HEIGHT, "adobe", LIME, BLUE, "parapet", holes=[door, window], deck=0, ruin=.45)
        buildings.wall(-HALF, HALF, 0, .7, "adobe", DADO, [(DOOR[0] - .13, DOOR[1] + .13, 0, 1)], -.045, backed=False)
        _lock(door)
        _bell_gable()
        buildings.roof(2, .7, "tile", at=(1.3, -.62, 2.68), turn=(24, 0, 0))
        rounded((1.7, .7, .2), (1.3, -.3, .04), stone(), .04)
        for x, length in ((.15, .9), (-.12, .65), (2.45, .8)):
            ristra(length, at=(x, -.25, 2.5))
        props.bench(1.5, wood="painted 48887c", at=(-1.3, -.45, 0))
        props.clay_pot(at=(.2, -.5, 0), scale=1.3)
        props.clay_pot(True, at=(2.6, -.7, 0), scale=1.2)
        buildings.wall(-2.8, 2.8, 0, 2.8, "plaster", "e0b060", y=2.4)
        props.rug(1.2, .8, at=(1.75, 2.33, 1.65), turn=(90, 0, 0))
        props.chair("painted 48887c", at=(1.9, 1.9, .03), turn=-20)
        lamp((2.2, 1, 2.1), power=70)


@model
def adobe_yard():
    """What stands beside the house, as the street and the house's own door see it: the saguaro at its right."""
    with seeded("adobe yard"):
        nature.plant(nature.saguaro, Vector(SAGUARO), 3.3)
