"""The potter's cabin: whitewashed stone under a roof of flowering sod."""
from kit import buildings, props
from kit.buildings import Door, Window, wall
from kit.core import *
from kit.nature import all as nature

LEFT, RIGHT, DEPTH, EAVES, RISE = -1.9, 1.5, 4.2, 2.35, 1.15
DOOR = (-.42, .42, .1, 2.02)
LIME, BLUE = "ece4d0", "3c70a0"


@model
def ristra(length=.8):
    """Chillies strung up to dry from the origin."""
    rod((0, 0, 0), (0, 0, -length), .008, plain("b09860"))
    for i in range(round(length * 90)):
        with group((0, 0, -U(.1, length)), i * 137):
            tube([(0, 0, 0), (.05, 0, -.035), (.07, 0, -.12)], [.012, .019, .003],
                 plain(pick(("a82014", "c8381c", "7c1810")), .4), steps=2, sides=5)


def _sod_roof():
    middle, half = (LEFT + RIGHT) / 2, (RIGHT - LEFT) / 2
    timber = wood(None, "40301f", "9c7c54")

    def slope(x):
        return EAVES + RISE * (1 - abs(x - middle) / half)

    for side in (-1, 1):
        edge = middle + side * (half + .4)
        sheet(lambda u, v: (x := middle + (edge - middle) * u, v * (DEPTH + .7) - .35,
                            slope(x) + .2 + .05 * noise.noise((u * 6, v * 9, side))),
              material("4c6030", "98a850", 2, bump=2), thick=.1)
        beam((edge, -.38 + side * .003, slope(edge) + .08), (middle, -.38, slope(middle) + .08), .22, timber, .06)
        rod((edge, -.45, slope(edge) + .12), (edge, DEPTH + .4, slope(edge) + .12), .1, timber)
    for share in (-1, -.5, 0, .5, 1):
        x = middle + share * half
        rod((x, -.55, slope(x) - .07), (x, DEPTH, slope(x) - .07), .085, timber)
    tufts = [nature.plant(nature.grass, (0, 0, 0), 1), nature.plant(nature.grass, (0, 0, 0), 1),
             nature.plant(nature.flowers, (0, 0, 0), 1, colour="f0c838")]
    for i in range(260):
        x = U(LEFT - .35, RIGHT + .35)
        copy(pick(tufts), (x, -.3 if i < 60 else U(-.3, DEPTH), slope(x) + .17), U(0, 360), U(.18, .36))
    remove(tufts)


def _glimpse():
    """What the open door shows."""
    buildings.floor(LEFT, RIGHT, .1, DEPTH, .1)
    with group((LEFT + .3, 2, .1), 90):
        wall(-1.8, 2, 0, EAVES, "sheet", mat=plaster("d8c4a0"), backed=False)
        props.shelves(1.7, 1.8, "crockery", at=(0, -.02, 0))
    props.rug(1.4, 1, "2c6078", at=(-.6, 1, .12), turn=90)
    lamp((-.3, 1.4, 1.9), "ffc888", 70, .1)


@model
def potter_cabin(furnished=False):
    """The origin is under the middle of its door, which is the part "door"."""
    with seeded("potter's cabin"):
        gable = [(LEFT, EAVES), ((LEFT + RIGHT) / 2, EAVES + RISE), (RIGHT, EAVES)]
        masonry = dict(style="stone", mat=stone("c4b8a0", "f8f0dc"), pitch=.2)
        wall(LEFT, RIGHT, 0, EAVES, **masonry,
             holes=[Door(DOOR, "plank", BLUE, "6c5038", hinge=1),
                    Window(-1.2, "6c5038", (2, 2), 0, curtains="e8d8b0", size=(.55, .7), sill=1.1, frame=.07)])
        wall(LEFT, RIGHT, EAVES, EAVES, "planks", skyline=gable, mat=wood(None, "4c3824", "b08c5c"), y=-.03, ruin=0)
        for x, turn in ((LEFT, -90), (RIGHT, 90)):
            with group((x, DEPTH / 2, 0), turn):
                wall(-DEPTH / 2, DEPTH / 2, 0, EAVES, **masonry,
                     holes=[Window(-.6, "6c5038", (2, 2), 0, shutters=BLUE, size=(.8, .8), sill=1.05)])
        wall(LEFT, RIGHT, 0, EAVES, "sheet", y=DEPTH, skyline=gable)
        _sod_roof()
        buildings.chimney(1.9, .65, "stone", at=(.3, DEPTH - .6, EAVES))
        roughen(rounded((1.3, .7, .16), (0, -.35, .02), stone(), .05), .02)
        for x, length in ((.85, .85), (1.12, .6)):
            ristra(length, at=(x, -.14, 2.2))
        box((.7, .2, .15), (-1.2, -.16, .95), wood(BLUE))
        for x in (-1.42, -1.2, -.98):
            nature.plant(nature.flowers, (x, -.17, 1), .3, colour="e04030")
        if furnished:
            _glimpse()
