"""The potter's cabin: whitewashed stone under a roof of flowering sod."""
from kit import buildings, props
from kit.buildings import Door, Window, wall
from kit.core import *
from kit.nature import all as nature
from kit.props.layout import spread

LEFT, RIGHT, DEPTH, EAVES, RISE = -1.9, 1.5, 4.2, 2.35, 1.15
DOOR = (-.42, .42, .1, 2.02)
LIME, BLUE = "ece4d0", "3c70a0"
GREENWARE, BISQUE = "b4aa98", "d89c6c"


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




@model
def kiln(width=1.5, height=1.7):
    """A beehive kiln of adobe brick against the wall: a firebox arch below, a spy-hole, a flue to the roof."""
    adobe = material("7c5a40", "c8986c", 1.2, bump=.8, cracks=.4)
    soot = material("1c1814", "4c4036", 1.5, bump=.5)
    half = width / 2
    box((width + .2, .9, .32), (0, -.45, .16), stone("6c5c4c", "a89478"))
    dome = [(half * math.cos(a), .32 + (height - .32) * math.sin(a) ** .8) for a in
            [i * math.pi / 2 / 12 for i in range(13)]]
    with group((0, -.42, 0), (0, 0, 0)):
        shape = lathe(dome, (0, 0, 0), adobe, sides=40)
        roughen(shape, .012, 6)
        # Brick courses on the dome, pressed in.
        for z in spread(.42, height - .25, 8):
            r = half * math.cos(math.asin(min(1, ((z - .32) / (height - .32)) ** 1.25)))
            ring(r + .005, .007, (0, 0, z), material("5c4030", "8c6446", 2), sides=44)
        # The firebox, blackened above its mouth.
        with group((0, -half + .02, .32), (0, 0, 0)):
            arch = [(-.24, 0), (.24, 0), *[(.24 * math.cos(a), .3 + .18 * math.sin(a)) for a in
                                        [i * math.pi / 10 for i in range(11)]]]
            extrude(arch, .05, (0, -.03, 0), material("0c0a08", "1c1612", 1, bump=.1))
            extrude([(-.2, .4), (.2, .4), (.12, .62), (0, .7), (-.14, .6)], .01, (0, -.005, 0), soot)
            for x, z in ((-.1, .03), (.05, .02), (.14, .04)):
                lump((.05, .04, .025), (x, -.05, z), material("3c3430", "8c8078", 2), .4, 2)
            for x in (-.3, .3):
                box((.1, .1, .56), (x, -.02, .28), stone("6c5c4c", "a89478"))
            box((.72, .12, .08), (0, -.02, .56), stone("5c4c3c", "988468"))
        # The spy-hole with its clay plug hanging beside it.
        cylinder(.045, .08, (.28, -half * .72, 1.02), plain("14100c"), (90, 0, 0))
        ball(.04, (.37, -half * .74, .94), adobe)
        rod((0, 0, height - .05), (0, .15, 2.55), .11, iron())
        ring(.13, .02, (0, .02, height - .02), iron())


@model
def drying_boards(width, rows):
    """Planks on pegs along the wall, with pots drying in rows: grey when raw, salmon once fired."""
    oak = wood(None, "4c3420", "a07c54")
    for z in rows:
        box((width, .3, .035), (0, -.16, z), oak)
        for x in (-width / 2 + .08, width / 2 - .08):
            rod((x, 0, z - .02), (x, -.1, z - .09), .018, oak)
    for side in (-1, 1):
        box((.05, .05, rows[-1] + .3), (side * (width / 2 + .02), -.02, (rows[-1] + .3) / 2), oak)
    for index, z in enumerate(rows):
        x = -width / 2 + .1
        while x < width / 2 - .12:
            size = U(.09, .17) if index else U(.13, .2)
            raw = index != len(rows) - 1 or U(0, 1) < .3
            colour = GREENWARE if raw else BISQUE
            belly, h = size * .5, size * U(.9, 1.5)
            profile = [(0, 0), (belly * .6, 0), (belly, h * .35), (belly * U(.85, 1), h * .7), (belly * .55, h * .88),
                       (belly * .68, h)]
            lathe(profile, (x + belly, -.16 + U(-.03, .03), z + .018), material(shade(colour, .8), colour, 3, bump=.2),
                  sides=20)
            x += belly * 2 + U(.03, .07)


@model
def clay_bin():
    """A trough of wet clay under a damp sack, with the wire she cuts it with."""
    pine = wood(None, "4c3826", "9c7c58")
    boxes([((.9, .04, .36), (0, y, .18)) for y in (-.28, .28)] + [((.04, .6, .36), (x, 0, .18)) for x in (-.45, .45)] +
          [((.9, .6, .03), (0, 0, .02))], pine)
    wet = material("2c2620", "5c5046", 2, rough=.35, bump=.6)
    for x, y, r in ((-.2, -.05, .2), (.12, .08, .22), (.25, -.12, .14), (-.05, .14, .16)):
        lump((r, r * .8, r * .45), (x, y, .3), wet, .25, 3, True)
    drape(.34, .3, (.3, -.29, .38), cloth("8c7458"), folds=3, depth=.02)
    tube([(-.38, -.3, .37), (-.2, -.36, .28), (-.05, -.33, .3)], .003, steel(), steps=4)
    for x in (-.38, -.05):
        rod((x, -.3, .37 if x < -.2 else .3), (x, -.3, .43 if x < -.2 else .36), .012, pine)


def _glimpse():
    """What the open door shows: her drying boards and her clay bin."""
    buildings.floor(LEFT, RIGHT, .1, DEPTH, .1)
    with group((LEFT + .3, 2, .1), 90):
        wall(-1.8, 2, 0, EAVES, "sheet", mat=plaster("d8c4a0"), backed=False)
        with group((0, -.02, 0)):
            drying_boards(1.7, (.45, .95, 1.45))
    clay_bin(at=(-.6, 1.1, .1), turn=80)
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
