"""Stoves, shelves that stock themselves, and the furnishings of walls and floors."""
from math import cos, pi, sin, tau

from ..chance import U
from . import artwork, containers, tabletop
from .lamps import fire
from .layout import around, chance, pick, rounded, spread, wobble
from .workbench import prop

STOCK = {  # the room each thing takes on a shelf, and its maker
    "bottles": ((.105, containers.bottle),) * 7 + ((.22, containers.jug),),
    "goods": ((.1, containers.tin_can),) * 3 + ((.135, containers.jar),) * 3 + (
        (.22, containers.jug), (.105, containers.bottle), (.2, tabletop.carton), (.2, tabletop.carton)),
    "books": ((.32, tabletop.books),) * 4 + ((.28, tabletop.book_pile),),
    "crockery": ((.25, tabletop.standing_plate), (.25, tabletop.standing_plate), (.13, tabletop.mug),
                 (.26, tabletop.coffee_pot), (.135, containers.jar)),
}


def _stock(m, width, y, z, fill, full):
    x = -width / 2 + .03
    while fill:
        room, maker = pick(*STOCK[pick(*STOCK) if fill == "mixed" else fill])
        for _ in range(pick(1, 2, 3) if room < .15 else 1):
            if x + room > width / 2:
                return
            if chance(full):
                m.put(maker, (x + room / 2, y + U(-.02, .02), z), U(-10, 10))
            x += room


@prop
def shelves(m, width=1.4, height=2, fill="goods", full=.88, wood="oak"):
    """0.32 deep, its back at y=0. fill: "goods", "bottles", "books", "crockery", "mixed" or None."""
    m.part((0, -.01, height / 2), (0, 90, 0)).boards(height, width, (0, 0, 0), wood, .18, thick=.015)
    for s in (-1, 1):
        m.box((.04, .32, height), (s * width / 2, -.16, height / 2), wood)
    m.box((width + .14, .38, .05), (0, -.18, height), wood)
    m.box((width, .02, .1), (0, -.31, .05), wood)
    for z in spread(.1, height, max(2, int(height / .39) + 1))[:-1]:
        m.box((width, .31, .03), (0, -.16, z), wood)
        _stock(m, width - .04, -.2, z + .015, fill, full)


@prop
def wall_shelf(m, width=1.2, fill="mixed", full=.9):
    """One board on brackets, 0.26 deep; the origin is the middle of its top against the wall."""
    m.box((width, .26, .035), (0, -.13, -.018), "wood")
    for s in (-1, 1):
        m.slab([(0, 0), *rounded([(-.22, 0), (-.2, -.08), (-.06, -.08), (-.04, -.22)]), (0, -.24)], .03, "wood",
               (s * width * .38, 0, -.035), (0, 0, 90))
    _stock(m, width, -.14, 0, fill, full)


@prop
def stove(m, pipe=3, lit=False):
    """A pot-bellied stove, 0.6 wide and 1.0 high, whose pipe rises to the height `pipe`."""
    belly = rounded([(.18, .3), (.29, .45), (.27, .65), (.17, .85), (.17, .92)])
    m.lathe([(0, .17), (.25, .17), (.25, .2), (.2, .22), (.2, .3), *belly, (.25, .94), (.25, .97), (0, .97)], "black")
    m.hoop(.26, .32, .022, "tin", (0, 0, .5))
    m.ring(.25, .012, (0, 0, .955), "tin")
    for i in range(4):
        m.part(turn=45 + i * 90).tube([(.18, 0, .19), (.28, 0, .15), (.25, 0, .05), (.31, 0, .01)], (.04, .018),
                                      "black")
    door = m.part((0, -.245, .68), (-16, 0, 0))
    door.box((.18, .04, .17), (0, 0, 0), "ember" if lit else "soot")
    door.frame(.19, .18, .022, "tin", (0, -.02, 0), .02)
    for x in spread(-.055, .055, 4):
        door.box((.016, .012, .17), (x, -.024, 0), "black")
    m.box((.2, .1, .08), (0, -.18, .265), "black")
    m.ball(.018, (0, -.24, .265), "brass")
    m.rod((0, .09, .97), (0, .09, pipe), .07, "black")
    for z in spread(1.02, pipe - .05, 5):
        m.hoop(.06, .078, .03, "rust", (0, .09, z))
    if lit:
        m.light((0, -.42, .66), "ff8a3c", 14)


@prop
def fireplace(m, lit=False, height=3):
    """Fieldstone, 1.8 wide and 0.55 deep, its back at y=0; mantel at 1.33, chimney breast up to `height`."""
    m.box((1.1, .06, 1), (0, -.04, .5), "soot")
    m.box((2, .85, .07), (0, -.42, .035), "stone")
    for row in range(int(height / .2)):
        z, half, depth = .16 + row * .2, (.9 if row < 6 else .62), (.5 if row < 6 else .36)
        for left, right in ((-half, -.5), (.5, half)) if row < 4 else ((-half, half),):
            m.box((right - left - .07, depth - .05, .2), ((left + right) / 2, -depth / 2 + .02, z), "plain 5a5044")
            cuts = spread(left, right, max(2, round((right - left) / U(.2, .36)) + 1))
            for a, b in zip(cuts, cuts[1:]):
                m.cushion((b - a + .01, depth + U(0, .04), .21), ((a + b) / 2, -depth / 2, z), "stone",
                          (0, U(-3, 3), 0), square=.35)
    m.box((2, .62, .1), (0, -.31, 1.28), "walnut")
    for i in range(4):
        m.log((-.33, -.2 - i % 2 * .15, .12 + i * .04), (.33, -.35 + i % 2 * .15, .12 + i * U(.02, .06)), .05,
              "charred")
    if lit:
        m.put(fire, (0, -.32, .17), size=.5, power=45)


@prop
def wall_clock(m, hour=4.7):
    """A regulator, 0.42 wide and 0.8 high; the origin is behind the middle of its face."""
    m.slab([(-.14, 0), (.14, 0), (.14, -.48), (0, -.59), (-.14, -.48)], .09, "walnut", (0, -.045, 0))
    m.box((.17, .01, .22), (0, -.09, -.35), "soot")
    m.frame(.18, .23, .012, "brass", (0, -.095, -.35), .01)
    m.rod((0, -.1, -.24), (.015, -.1, -.4), .005, "brass")
    m.ball((.042, .008, .042), (.015, -.1, -.4), "brass")
    m.lathe([(.225, 0), (.225, .1), (.17, .125), (0, .125)], "oak", turn=(90, 22.5, 0), sides=8)
    m.lathe([(.155, .12), (.155, .128), (0, .128)], "plain f0e4c4", turn=(90, 0, 0))
    m.ring(.158, .011, (0, -.13, 0), "brass", (90, 0, 0))
    for x, z in around(.125, 12):
        m.beam((x, -.128, z), (x * .8, -.128, z * .8), .009, "ink")
    for angle, reach in ((hour / 12 * tau, .075), (hour % 1 * tau, .12)):
        m.beam((0, -.136, 0), (reach * sin(angle), -.136, reach * cos(angle)), .01, "ink")


def _framed(m, width, height, mat):
    bar = .035 + min(width, height) * .05
    m.frame(width + bar, height + bar, bar, mat, (0, -.022, 0), .044)
    m.frame(width, height, .014, "gilt", (0, -.03, 0), .03)
    for x in (-1, 1):
        for z in (-1, 1):
            m.ball((bar * .6, .014, bar * .6), (x * (width + bar) / 2, -.044, z * (height + bar) / 2), "gilt")
    m.tube([(-width * .3, -.005, height / 2), (0, -.005, height / 2 + .18), (width * .3, -.005, height / 2)], .003,
           "ink", False)


@prop
def painting(m, subject="landscape", width=None):
    """Framed and a little crooked; origin behind its middle. "landscape" (0.8 x 0.55), "man" or "lady" (0.4 x 0.52)."""
    picture = artwork.landscape() if subject == "landscape" else artwork.portrait(subject)
    width = width or (.8 if subject == "landscape" else .4)
    height, m = width * picture.height / picture.width, m.part(turn=(0, U(-3, 3), 0))
    m.sheet(lambda u, v: ((u - .5) * width, -.02, (v - .5) * height), 1, 1, picture)
    _framed(m, width, height, pick("gilt", "walnut"))


@prop
def mirror(m, width=.55, height=.8, cracked=True):
    """Foxed glass in a gilt frame; origin behind its middle."""
    m.box((width, .01, height), (0, -.015, 0), "mirror")
    _framed(m, width, height, "gilt")
    hit = (width * .2, -.021, height * .22)
    for x, z in ((.5, .4), (.1, .5), (-.5, .3), (-.4, -.5), (.5, -.1), (.25, -.5)) if cracked else ():
        bend = ((hit[0] + x * width) / 2 + U(-.03, .03), -.021, (hit[2] + z * height) / 2 + U(-.03, .03))
        m.tube([hit, bend, (x * width, -.021, z * height)], .002, "plain d8e0e0", False)


@prop
def poster(m, kind="wanted", width=.42, name=None):
    """Nailed up, curling and torn; origin behind its middle. kind: "wanted", "cuervo", "notice" or "map"."""
    picture = artwork.bill(kind, name)
    height, curl, m = width * picture.height / picture.width, U(.03, .1), m.part(turn=(0, U(-5, 5), 0))
    m.sheet(lambda u, v: ((u - .5) * width, -.006 - curl * (u * (1 - v)) ** 5 - .004 * sin(u * 6 + v * 5) ** 2,
                          (v - .5) * height), 10, 12, picture)
    for x in (-.43, .43):
        m.ball(.007, (x * width, -.012, height * .45), "iron")


@prop
def rug(m, width=2, depth=1.3, colour="9a3424"):
    """A fringed, rumpled rug woven in stepped diamonds. Turn it (90, 0, 0) to hang it on a wall."""
    seed = U(0, 99)
    m.sheet(lambda u, v: ((u - .5) * width, (v - .5) * depth + .015 * wobble(u * 4, seed, v),
                          .008 + .05 * max(0, wobble(u * 5 + v * 2, v * 1.5, seed) - .2)), 36, 18,
            artwork.weave(colour))
    m.strands([[(s * width / 2, y, .008), (s * (width / 2 + U(.06, .09)), y + U(-.02, .02), .004)]
               for s in (-1, 1) for y in spread(-depth / 2, depth / 2, 45)], .004, "cloth e0d0a8")


@prop
def curtains(m, width=1.2, height=1.6, colour="8a2c2c", torn=False):
    """A pair tied back, under a valance; the origin is on the wall behind the middle of the rod."""
    m.rod((-width / 2 - .14, -.08, 0), (width / 2 + .14, -.08, 0), .014, "brass")
    for s in (-1, 1):
        seed = U(0, 99)

        def drape(u, v):
            gather = .14 + .33 * cos(min(v / .62, 1) * pi / 2) ** .8 + max(0, v - .62) * .2
            return s * (width / 2 + .08 - u * gather * width), -.08 + .035 * sin(u * 28 + seed + v * 2), -v * height
        m.sheet(drape, 40, 24, f"cloth {colour}",
                keep=(lambda u, v: v < .85 + .5 * wobble(u * 7, v * 2, seed)) if torn else None)
        m.ball(.03, (s * (width / 2 + .15), -.08, 0), "brass")
        tie = m.part((s * (width * .43 + .08), -.08, -height * .62), (0, -s * 15, 0), (1, .55 / width, 1))
        tie.ring(width * .08, .013, (0, 0, 0), "cloth d9b050")
    m.sheet(lambda u, v: ((u - .5) * (width + .2), -.125 - .012 * sin(v * 14),
                          .03 - v * (.12 + .1 * abs(sin(u * 3 * pi)))),
            36, 10, f"cloth {colour}")


@prop
def spittoon(m):
    """Brass, 0.26 wide."""
    m.lathe(rounded([(0, 0), (.1, 0), (.14, .07), (.05, .14), (.13, .2)]) + [(.04, .14), (0, .1)], "brass")


@prop
def broom(m):
    """1.45 long, leaning back 0.3."""
    m = m.part(turn=(-12, 0, 0))
    m.rod((0, 0, .35), (0, 0, 1.45), .014, "pine")
    m.strands([[(x * .15, y * .8, .44), (x * .55, y, .28), (x, y * 1.4, U(0, .03))]
               for x, y in ((U(-.15, .15), U(-.02, .02)) for _ in range(140))], .004, "straw")
    m.lathe([(.034, .37), (.028, .45)], "plain 8a2c20")
