"""The small litter of desks, counters and tables."""
from math import cos, sin

from ..chance import U
from . import artwork
from .containers import LABELS
from .layout import around, chance, pick, rounded, spread
from .workbench import prop

BINDINGS = ("6a2420", "2f4a3c", "2c3c58", "7a5428", "3a2a20", "8a6a3c")


def _book(m, thick, height):
    """Upright, its spine to the front."""
    cover = f"leather {pick(*BINDINGS)}"
    m.box((thick - .008, .15, height - .012), (0, .002, height / 2), "paper")
    for s in (-1, 1):
        m.box((.004, .165, height), (s * (thick / 2 - .002), 0, height / 2), cover)
    m.box((thick, .012, height), (0, -.08, height / 2), cover)
    for t, band in ((.14, .006), (.7, pick(.006, .035)), (.88, .006)):
        m.box((thick * .92, .004, band), (0, -.086, height * t), "gilt")


@prop
def books(m, length=.3):
    """A row of books, about 0.25 high."""
    x = -length / 2
    while x < length / 2 - .04:
        thick = U(.03, .055)
        _book(m.part((x + thick / 2, U(-.012, .012), 0), (0, U(-1.5, 1.5), 0)), thick, U(.19, .29))
        x += thick + .002


@prop
def book_pile(m, count=4):
    """0.25 wide, 0.045 high for each book."""
    for i in range(count):
        height = U(.2, .26)
        _book(m.part((0, 0, .022 + i * .045), U(-18, 18)).part((-height / 2, 0, 0), (0, 90, 0)), .044, height)


@prop
def ledger(m):
    """Lies open, 0.46 x 0.3."""
    m.box((.47, .31, .01), (0, 0, .005), f"leather {pick(*BINDINGS)}")
    for s in (-1, 1):
        edge = [(s * u * .22, .014 + .028 * sin(u ** .5 * 2.6)) for u in spread(0, 1, 9)]
        m.slab(edge + [(s * .228, .01), (0, .01)], .29, "paper")
        m.sheet(lambda u, v: (edge[round(u * 8)][0], (v - .5) * .29, edge[round(u * 8)][1] + .001), 8, 1,
                artwork.page())
    m.box((.012, .12, .002), (.01, -.17, .013), "cloth 9a2420", (8, 0, 12))


@prop
def papers(m, count=5, reach=.25):
    """Written sheets strewn within `reach`. Keep them away from a letter that can be tapped."""
    for i in range(count):
        curl = U(0, .035)
        m.part((U(-reach, reach), U(-reach, reach) * .6, .002 + i * .001), U(-60, 60)).sheet(
            lambda u, v: ((u - .5) * .19, (v - .5) * .26, curl * (u * v) ** 3), 5, 5, artwork.page())


@prop
def inkwell(m):
    """With its quill, 0.26 high."""
    m.lathe([(0, 0), (.038, 0), (.038, .035), (.016, .05), (.02, .062), (0, .06)], "glass 1c2438", sides=8)
    vane = [(0, 0), (.002, .08), (.022, .12), (.018, .15), (.027, .16), (.02, .21), (.008, .25), (-.012, .18),
            (-.012, .11), (-.003, .08)]
    m.slab(vane, .003, "plain e8e0d0", (0, 0, .04), (0, 24, 0))


@prop
def cards(m):
    """An abandoned hand, the deck and stacks of chips, within 0.5 x 0.3."""
    for i in range(5):
        m.part((-.1, -.1, .001 + i * .0006), 40 - i * 19).sheet(lambda u, v: ((u - .3) * .065, v * .095, 0), 1, 1,
                                                              artwork.card())
    m.box((.065, .095, .018), (.05, .06, .009), "paper", (0, 0, 20))
    m.box((.056, .086, .002), (.05, .06, .018), "checked 8a2420", (0, 0, 20))
    for x, y in around(.04, 3):
        _discs(m, (.18 + x, y - .02), int(U(3, 10)), .02, f"glaze {pick('a82c20', 'e0d8c0', '2c4878')}")


def _discs(m, at, count, radius, mat):
    for i in range(count):
        m.lathe([(0, 0), (radius, 0), (radius, .004), (radius * .8, .004), (0, .003)], mat,
                (at[0] + U(-.002, .002), at[1] + U(-.002, .002), i * .0048), sides=10)


@prop
def coins(m, stacks=5, metal="gilt"):
    """Stacks among loose pieces, within 0.3. metal: "gilt", "tin" or "copper"."""
    for x, y in around(.012 * stacks, stacks):
        _discs(m, (x * U(.8, 1.2), y), int(U(3, 13)), .018, metal)
    for _ in range(stacks * 2):
        _discs(m, (U(-.15, .15), U(-.12, .05)), 1, .018, metal)


@prop
def balance(m):
    """An assayer's scales, 0.5 wide and 0.48 high."""
    m.box((.32, .16, .04), (0, 0, .02), "walnut")
    m.lathe([(.05, .04), (.015, .07), (.02, .14), (.009, .17), (.009, .43), (.02, .45), (0, .49)], "brass", sides=10)
    m.rod((-.19, 0, .39), (.19, 0, .44), .007, "brass")
    for x, z in ((-.19, .39), (.19, .44)):
        m.lathe([(0, 0), (.045, .005), (.07, .025)], "brass", (x, 0, z - .3))
        m.strands([[(x, 0, z), (x + dx, dy, z - .275)] for dx, dy in around(.068, 3)], .002, "brass")


@prop
def carton(m):
    """A printed packet of dry goods, 0.17 wide."""
    h = U(.14, .25)
    m.box((.17, .11, h), (0, 0, h / 2), f"plain {pick(*LABELS[1:])}")
    m.box((.14, .002, h * .45), (0, -.056, h * .55), "paper")
    m.text(pick("CAFE", "SODA", "TE", "TABACO"), .034, (0, -.058, h * .55), "ink")


def _plate(m):
    m.lathe([(0, 0), (.07, 0), (.12, .02), (.118, .023), (.07, .007), (0, .007)], "glaze e8e2d0")
    m.lathe([(.11, .021), (.092, .0155)], "glaze 34507a")
    m.lathe([(.03, .008), (0, .008)], "glaze 34507a", sides=6)


@prop
def standing_plate(m):
    """Propped on its rim for show, 0.24 across."""
    _plate(m.part((0, .06, .118), (76, 0, 0)))


@prop
def mug(m):
    """Chipped enamel, 0.09 high."""
    enamel = f"enamel {pick('d8d4c4', '3f6080', '9a3a28')}"
    m.lathe([(0, 0), (.04, 0), (.044, .09), (.04, .09), (.037, .01), (0, .01)], enamel, sides=12)
    m.ring(.026, .005, (.052, 0, .048), enamel, (90, 0, 0))


@prop
def tumbler(m):
    """A heavy glass with a finger of whiskey, 0.08 high."""
    m.lathe([(0, 0), (.027, 0), (.031, .04), (0, .04)], "glass b86a1c", sides=10)
    m.lathe([(.031, .04), (.035, .085)], "clear", sides=10)
    m.ring(.035, .002, (0, 0, .085), "glaze c8d4d0")


@prop
def coffee_pot(m, colour="3f6080"):
    """0.26 high. In white it is the washstand's ewer."""
    enamel = f"enamel {colour}"
    m.lathe([(0, 0), (.085, 0), (.085, .015), (.055, .2), (.06, .205), (.035, .23), (.008, .235), (.014, .255),
             (0, .26)],
            enamel)
    m.tube([(-.07, 0, .06), (-.11, 0, .1), (-.105, 0, .17), (-.135, 0, .195)], (.02, .008), enamel)
    m.tube([(.055, 0, .18), (.12, 0, .2), (.135, 0, .12), (.075, 0, .05)], .008, "black")


@prop
def place_setting(m):
    """A plate of beans, spoon and mug, within 0.45 x 0.3."""
    _plate(m)
    if chance(.7):
        m.lumps((.05, .05, .012), (0, 0, .012), .01, 40, "glaze 7a3418")
    m.rod((-.17, -.09, .004), (-.155, .04, .006), .005, "tin")
    m.ball((.018, .028, .005), (-.152, .06, .006), "tin")
    m.put(mug, (.19, .08, 0), U(-50, 50))


@prop
def cauldron(m):
    """A three-legged iron pot, 0.36 wide; its bail reaches 0.48."""
    m.lathe(rounded([(0, .04), (.15, .04), (.2, .17), (.14, .27), (.17, .29)]) + [(.13, .26), (0, .24)], "black")
    for x, y in around(.11, 3):
        m.rod((x, y, .08), (x * 1.2, y * 1.2, 0), .016, "black", .008)
    m.tube([(.165 * cos(a), 0, .27 + .21 * sin(a)) for a in spread(0, 3.14, 9)], .006, "iron")


@prop
def pan_rack(m):
    """Pans and a string of chillies on a wall rail 1.0 wide; they hang 0.6 below the origin."""
    m.box((1, .025, .08), (0, -.012, 0), "oak")
    for x, radius, metal in ((-.36, .13, "black"), (-.08, .1, "copper"), (.15, .075, "copper")):
        m.box((.026, .012, .24), (x, -.04, -.11), "iron")
        m.lathe([(radius, 0), (radius * .85, .05), (0, .05)], metal, (x, -.01, -.22 - radius), (90, 0, 0))
    m.rod((.38, -.04, 0), (.38, -.05, -.15), .005, "rope")
    for i in range(55):
        x, y, z = .05 * cos(i * 2.4), .04 * sin(i * 2.4), -.1 - i * .008
        m.tube([(.38, -.06, z), (.38 + x, y - .06, z - .03), (.38 + x * 1.2, y - .06, z - .1)], (.008, .015, .002),
               "glaze 9a1c14")
