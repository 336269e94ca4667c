"""Malasuerte's main street as the covers show it."""
from kit.studio import *

_FRONTS = (("SALOON", 7, 6.2, "arched", "8a3828"), (None, 5, 3.6, "gable", None), ("BANCO", 6, 5, "stepped", "b9a888"),
           (None, 5, 4.4, "peaked", "4f7f78"), ("HOTEL", 7, 6.4, "stepped", "c09848"), (None, 5, 4.2, "flat", "4f7f78"),
           ("SHERIFF", 5.5, 4.6, "peaked", None), (None, 5, 3.8, "gable", "8a3828"))


@model
def chapel(lit):
    building(5.5, 8, 4, paint="d8ccb0", top="gable", holes=[Door(0), Window(-1.7, lit=lit), Window(1.7, lit=lit)])
    boards = wood("d8ccb0")
    box((1.8, 1.8, 3), (0, 1, 6), boards)
    boxes([((.25, .25, 1.4), (x, 1 + y, 8.2)) for x in (-.78, .78) for y in (-.78, .78)], boards)
    props.bell(at=(0, 1, 8.8), scale=1.7)
    lathe([(1.65, 0), (.8, .6), (0, 3)], (0, 1, 8.9), wood(), 45, 4, False)
    boxes([((.14, .14, 1.4), (0, 1, 12.4)), ((.8, .14, .14), (0, 1, 12.65))], wood())


@model
def street(lit=False, width=17, splay=58):
    """Two rows of fronts that run from the origin towards +Y and draw together, `splay` degrees from facing -Y."""
    for i, (words, front, height, top, paint) in enumerate(_FRONTS):
        side, rank = (-1, 1)[i // 4], i % 4
        holes = [Door(0, sill=.25)] + [Window(x * front, lit=lit and rnd.random() < .35, sill=z)
                                       for x in (-.31, .31) for z in (1.05, 3.7)[:1 + (height > 6)]]
        building(front, 6, height, paint=paint, top=top, words=words, holes=holes, porch=rank != 1, ruin=.5,
                 at=(side * (width / 2 + 3 - rank * 1.1), rank * 8.5, 0), turn=-side * splay)
