"""The sheriff's office: whitewashed adobe, with the brand register, his parting note and a trough outside."""
from ink import clues
from PIL import Image, ImageDraw

from kit import buildings, props
from kit.buildings import Door, Window, building
from kit.core import *

from .typewriter import DESK_TOP, desk, typewriter

DECK = .25
DOOR = (-.47, .47, DECK, DECK + 2.13)
REGISTER = Vector((1.62, -.06, 1.95))
NOTE = Vector((-1.3, -.06, 1.95))
WHITE, BLUE, INK = "e6d6b8", "3c6880", (38, 22, 14)
MIDDLE = -.3


def _star(radius, at):
    points = [(x * k, z * k) for (x, z), k in zip(circle(radius, 12, start=90, end=450), (1, .55) * 6)]
    with group(at):
        mesh([(0, -radius * .22, 0), *((x, 0, z) for x, z in points)],
             [[0, i + 1, (i + 1) % 12 + 1] for i in range(12)], brass(1.5))
        for x, z in points[::2]:
            ball(radius * .11, (x, 0, z), brass())


def _register():
    with group(REGISTER):
        buildings.sign("", 1.76, 1.22, BLUE, trim="6a3020")
        rounded((1.66, .012, 1.12), (0, -.046, 0), metal("efe0b8", .6, "b8905c", .04, .9, 0), .005)
        decal(clues.brand_register((1560, 1020), INK, washes=True), 1.56, (0, -.054, 0))
        for x in (-.79, .79):
            for z in (-.52, .52):
                ball((.018, .01, .018), (x, -.054, z), iron(), sides=10)


def _note():
    """Lines of writing above the six brands, as on the letter that it opens."""
    page = Image.new("RGBA", (300, 380), "#f8efd4")
    draw = ImageDraw.Draw(page)
    for y in range(52, 160, 30):
        draw.line([(x, y + U(-6, 6)) for x in range(34, int(U(220, 275)), 7)], INK, 4)
    page.alpha_composite(clues.brand_rows((260, 176), INK, washes=True), (18, 178))
    with group(NOTE):
        buildings.sign("", .8, .98, "4a3020", trim="4a3020")
        decal(page, .62, (0, -.06, -.01), (0, -4, 0), curl=.1)
        ball(.022, (-.02, -.07, .33), enamel("b02818"))


def _chillies(at):
    with group(at):
        rod((0, 0, 0), (0, 0, -.5), .005, cloth("c8b080"))
        for i in range(70):
            z, (x, y) = -.4 - i * .009, pick(circle(U(.05, .09), 16))
            tube([(0, 0, z), (x * .7, y * .7, z - .04), (x, y, z - .13)], [.008, .018, .002],
                 plain(pick(("a82014", "7c1410", "c83c18")), .35), steps=3)


@model
def _trough():
    """Iron-cornered and brim full, with a fin cutting the water."""
    planks = wood(None, "4a3020", "b08858")
    for z in (.3, .49, .68):
        boxes([((2, .05, .18), (0, y, z)) for y in (-.38, .38)] + [((.05, .76, .18), (x, 0, z)) for x in (-.98, .98)],
              planks)
    boxes([((.14, .9, .22), (x, 0, .11)) for x in (-.7, .7)], wood())
    boxes([((.1, .1, .58), (x, y, .49)) for x in (-.965, .965) for y in (-.365, .365)], iron(.5))
    sheet(lambda u, v: ((u - .5) * 1.92, (v - .5) * .72, .735 + .006 * math.sin(40 * math.hypot(u - .6, v * .4 - .2))),
          material("1c6078", "60b0b8", 2.5, .2, stain=0), steps=(60, 24))
    extrude([(-.1, 0), (.1, 0), (.02, .1), (-.11, .17), (-.07, .08)], .015, (.2, -.05, .73),
            plain("14141a"))
    with group((-1.16, .1, 0)):
        red = enamel("8a2c20", .4)
        lathe([(.14, 0), (.07, .1), (.06, .85), (.1, .9), (.1, 1.25), (.12, 1.28), (0, 1.36)], (0, 0, 0), red)
        tube([(0, 0, 1.08), (.25, 0, 1.1), (.36, 0, .97)], .04, red)
        tube([(0, 0, 1.36), (-.12, 0, 1.44), (-.28, 0, 1.2), (-.33, 0, .8)], .02, iron())


def _office():
    """What the open door shows."""
    buildings.wall(-3, 3, 0, 3.6, "plaster", WHITE, y=4.2)
    props.poster("cuervo", .55, at=(.5, 4.16, 2))
    with group((.35, 2.2, DECK)):
        desk()
        typewriter(at=(0, .3, DESK_TOP), scale=1.2)
    lamp((0, 1.5, 2.3), "ffc080", 110, .15)


@model
def sheriff_office(furnished=True):
    """Its origin is on the ground under the door. Part: "door"."""
    with seeded("sheriff"):
        left, right, *upright = DOOR
        holes = [Door((left - MIDDLE, right - MIDDLE, *upright), "plank", BLUE, "6a3020", wear=.3),
                 Window(-2.65 - MIDDLE, "6a3020", bars=True, size=(.8, .85), sill=1.55)]
        building(6.8, 6, 4.55, "adobe", WHITE, top="parapet", holes=holes, deck=0, ruin=.16, at=(MIDDLE, 0, 0))
        buildings.floor(-1.5, 2, 0, 4.2, DECK)
        for span in ((-3.4, -.6), (.6, 2.8)):
            buildings.wall(*span, 0, .95, "stone", "b08868", y=-.07, pitch=.22)
        crest = spline([(1.9, 0), (1.5, .3), (1, .38), (.65, .95), (0, 1.2)])
        extrude(crest + [(-x, z) for x, z in crest[-2::-1]], .36, (MIDDLE, .11, 4.55), plaster(WHITE), bevel=.05)
        _star(.46, (MIDDLE, -.1, 5.08))
        buildings.sign("SHERIFF", 2.7, .52, "24384a", "f0d894", at=(0, -.07, 3.52))
        for x in (-1.8, 1.8):
            _star(.24, (x, -.07, 3.52))
        buildings.roof(6.5, .62, "tile", at=(MIDDLE, -.55, 2.9), turn=(24, 0, 0))
        for x in (-3.3, -1.95, -.75, 2.7):
            beam((x, 0, 2.55), (x, -.42, 2.86), .07, wood())
        _register()
        _note()
        _chillies((REGISTER.x + 1.1, -.16, 2.85))
        _trough(at=(-1.98, -.56, 0))
        buildings.boardwalk(3.9, 1.15, DECK, at=(1.2, 0, 0))
        props.bench(1.4, False, at=(1.6, -.36, DECK))
        if furnished:
            _office()
