"""The bank: red brick dressed with stone, and a steel grille bolted across its door."""
from ink import emblems

from kit import buildings
from kit.buildings import Door, Window, building
from kit.core import *


DECK = .45
DOOR = (-.56, .56, DECK, DECK + 2.48)
GRILLE = Vector((.1, -.2, DECK + 1.06))         # the middle of the grille, with its lugs
GREEN, SAND = "24483c", "dcc8a0"


def tiled_floor(left, right, near, far, level=0, tile=.42):
    """Cream and oxblood tiles, laid corner-on."""
    step = tile / 2 ** .5
    for odd, colours in enumerate((("b0a080", "e4d6b4"), ("58281e", "8a4430"))):
        boxes([((tile - .008, tile - .008, .04), (left + (2 * i + odd) * step, near + (2 * j + odd) * step,
                                                  level - .02 + U(-.002, .002)), 45)
               for i in range(int((right - left) / step / 2) + 1) for j in range(int((far - near) / step / 2) + 1)],
              material(*colours, 1.2, .55, bump=.2, cracks=.6), bevel=.004)


def _grille():
    """Held by four lugs on its right, where the blowtorch passes."""
    bright = metal("aab4c0", .38, "54483c", .14, 3, .7)
    with group(GRILLE, name="grille"):
        for i in range(7):
            x = -.66 + i * .187
            cylinder(.024, 1.88, (x, 0, -1), bright, sides=10)
            lathe([(.02, 0), (.04, .035), (0, .12)], (x, 0, .87), bright, sides=8)
        for z in (.8, .27, -.29, -.84):
            box((1.36, .03, .075), (0, -.02, z), bright)
            box((.13, .16, .14), (.615, .05, z), bright)
            for x in (-.66, -.286, .088, .462, .625):
                ball(.022, (x, -.035, z), iron(.1), sides=8)


def _dressings():
    ashlar = stone("a8946c", SAND, .8)
    for x in (-.88, .88):
        boxes([((.36 + i % 2 * .05, .2, .335), (x, -.03, DECK + .17 + i * .345)) for i in range(8)], ashlar)
    boxes([((2.3, .3, .14), (0, -.05, 3.2)), ((2.5, .42, .06), (0, -.05, 3.3))], ashlar)
    boxes([((.34 + i % 2 * .2, .4, .33), (side * (2.68 - i % 2 * .1), .14, DECK + .17 + i * .345))
           for side in (-1, 1) for i in range(13)], ashlar)
    boxes([((5.9, .4, DECK), (0, .06, DECK / 2))] +
          [((2.5 + i * .5, .5 + i * .34, .15), (0, -.25 - i * .17, DECK - .075 - i * .15)) for i in range(3)], ashlar)
    cylinder(.36, .08, (0, 0, 5.18), brass(), (90, 0, 0))
    decal(emblems.dollar(256, (30, 44, 36)), .52, (0, -.085, 5.18))


@model
def teller_cage(bays=3, bay=.95, words=True):
    """A panelled counter under brass bars, reaching along -X from its origin."""
    walnut, length = polished(), bays * bay
    box((length, .6, 1), (-length / 2, .33, .5), wood(GREEN, wear=.1))
    boxes([((length + .1, .74, .06), (-length / 2, .3, 1.03)), ((length + .04, .66, .12), (-length / 2, .32, .06)),
           ((length + .1, .16, .2), (-length / 2, .2, 2.25)),
           ((length + .2, .26, .05), (-length / 2, .2, 2.37))], walnut)
    for i in range(bays + 1):
        box((.1, .05, .9), (-i * bay * .97 - .04, .02, .55), walnut)
        buildings.post(1.1, "5a2c18", brackets=(), width=.1, at=(-i * bay * .97 - .04, .2, 1.06))
    for i in range(bays):
        with group((-(i + .5) * bay * .97 - .04, 0, 0)):
            tube([(x, .025, z) for x, z in ((-.32, .22), (.32, .22), (.32, .9), (-.32, .9))], .008, brass(), steps=1,
                 closed=True)
            tube([(x, .2, z) for x, z in [(.24, 1.06), *circle(.24, 9, (0, 1.35), 0, 180), (-.24, 1.06)]], .016,
                 brass())
            for x in (n * .08 for n in range(-5, 6)):
                rod((x, .2, 1.35 + (.0576 - x * x) ** .5 if abs(x) < .235 else 1.06), (x, .2, 2.15), .008, brass(), 8)
            rod((-.45, .2, 1.95), (.45, .2, 1.95), .012, brass())
    if words:
        lettering("BANCO DE MALASUERTE", .11, (-length / 2, .115, 2.25), plain("e2b654", .4, .4), width=length * .8)


def _hall():
    """What the open door shows: the tellers' cage across the hall. The safe stands to the right, out of sight from
    the street, so the door shows the same hall whether it has been opened or not."""
    tiled_floor(-1.4, 1.8, .3, 4.2, DECK)
    buildings.wall(-2.5, 2.5, 0, 4, "sheet", mat=buildings.wallpaper("a87c44", "d0ac68", "stripes"), y=4.3)
    teller_cage(at=(1.55, 2.5, DECK))
    lamp((0, 1.8, 2.9), "ffc888", 150, .15)


@model
def bank(furnished=True):
    """Its origin is on the ground under the door. Parts: "door", "door2", "grille"."""
    with seeded("bank"):
        holes = [Door(DOOR, "panel", "4a1e18", GREEN, double=True, wear=.15)]
        holes += [Window(x, GREEN, (2, 4), .1, x > 0, curtains="c8b898", size=(.8, 1.7), sill=1.3)
                  for x in (-1.75, 1.75)]
        building(5.6, 6, 5.2, "brick", trim=SAND, holes=holes, deck=0)
        buildings.sign("BANCO", 3.1, .5, GREEN, "f0cc70", at=(0, -.04, 3.6))  # low enough to stay in the picture
        _dressings()
        _grille()
        if furnished:
            _hall()
