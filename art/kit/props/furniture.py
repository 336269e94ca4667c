"""Tables, seats, beds and cabinets."""
from math import cos, pi, sin, tau

from ..chance import U
from .layout import around, pick, rounded, spread, wobble
from .workbench import prop

TURNED = ((0, 0), (.5, 0), (.75, .06), (.45, .1), (.65, .3), (1, .6), (.95, .66), (.5, .71), (1, .75), (.6, .78),
          (1, .8), (1, 1), (0, 1))


def turned(m, at, height, radius, wood):
    """A lathe-turned leg or baluster standing at `at`."""
    m.lathe([(r * radius, z * height) for r, z in TURNED], wood, at, sides=10)


def panel(m, width, height, at, wood):
    """A raised and moulded panel on a face that looks towards -Y."""
    m.frame(width, height, .025, wood, at, .035)
    m.box((width - .09, .025, height - .09), at, wood)


def drawer(m, width, height, at, wood, out=0):
    x, y, z = at
    m.box((width + .016, .006, height + .016), at, "soot")
    m.box((width, .03, height), (x, y - out, z), wood)
    if out:
        m.box((width - .03, out, height - .03), (x, y - out / 2, z - .01), "pine")
        m.box((width - .06, out - .02, .004), (x, y - out / 2, z + height / 2 - .024), "soot")
    for dx in (-width * .28, width * .28) if width > .5 else (0,):
        m.ball(.018, (x + dx, y - out - .028, z), "brass")


def _carcass(m, width, depth, low, high, wood):
    m.box((width, depth, high - low - .02), (0, 0, (low + high) / 2), wood)
    for z, grow in ((low + .03, .04), (high - .03, .04), (high, .09)):
        m.box((width + grow, depth + grow, .04), (0, 0, z - .02), wood)
    for x in (-1, 1):
        for y in (-1, 1):
            m.ball((.045, .045, low * .6), (x * (width / 2 - .04), y * (depth / 2 - .04), low / 2), wood)


@prop
def table(m, width=1.4, depth=.8, wood="oak", cloth=None):
    """Top at 0.78. cloth is the colour of a runner that hangs over the front."""
    m.deck(width, depth, (0, 0, .76), wood, .2, .04)
    m.box((width - .16, depth - .16, .11), (0, 0, .685), wood)
    drawer(m, .4, .07, (0, -depth / 2 + .08, .685), wood)
    for x in (-1, 1):
        for y in (-1, 1):
            turned(m, (x * (width / 2 - .1), y * (depth / 2 - .1), 0), .74, .045, wood)
    if cloth:
        def drape(u, v):
            y = (v - .5) * (depth + .6)
            fall = max(0, abs(y) - depth / 2 - .015)
            return (u - .5) * width * .5, y - (fall - fall * .1 * (1 + sin(u * 17))) * (1 if y > 0 else -1), .786 - fall
        m.sheet(drape, 16, 60, f"checked {cloth}")


@prop
def round_table(m, radius=.58, baize=True):
    """A card table on a pedestal; top at 0.76."""
    m.lathe([(0, .66), (radius - .06, .66), (radius - .06, .72), (radius, .725), (radius, .755), (0, .755)], "walnut",
            sides=32)
    if baize:
        m.lathe([(radius - .09, .755), (radius - .09, .76), (0, .76)], "cloth 2f6a44", sides=32)
    turned(m, (0, 0, .15), .52, .09, "walnut")
    for i in range(4):
        m.part(turn=45 + i * 90).tube([(0, 0, .24), (.18, 0, .25), (.3, 0, .07), (.42, 0, .025)], (.045, .025),
                                      "walnut")


@prop
def chair(m, wood=None, fallen=False):
    """A spindle-back chair, seat at 0.46, 0.98 high; fallen lays it on its back."""
    wood = wood or pick("oak", "walnut", "painted 4f7f78")
    m = m.part((0, 0, .26), (-84, 0, 0)) if fallen else m
    m.cushion((.45, .43, .045), (0, 0, .44), wood, square=.4)
    for s in (-1, 1):
        for y in (-1, 1):
            m.tube([(s * .21, y * .2, 0), (s * .18, y * .17, .25), (s * .16, y * .15, .44)], (.015, .025, .018), wood)
        m.rod((s * .188, -.178, .18), (s * .188, .178, .18), .012, wood)
        m.rod((-.18, s * .17, .26), (.18, s * .17, .26), .012, wood)
    for t in spread(-1, 1, 6):
        m.tube([(t * .17, .19 - t * t * .03, .44), (t * .19, .22 - t * t * .04, .65), (t * .21, .27 - t * t * .05, .9)],
               (.016, .021, .014) if abs(t) > .9 else (.008, .013, .007), wood)
    m.sheet(lambda u, v: ((u - .5) * .5, .265 + v * .02 - (2 * u - 1) ** 2 * .07, .86 + v * (.08 + .04 * sin(u * pi))),
            10, 1, wood, thick=.028)


@prop
def rocking_chair(m):
    """0.6 x 0.9, 1.05 high."""
    seat = m.part((0, 0, .04), (-7, 0, 0))
    seat.put(chair, wood="walnut")
    seat.cushion((.38, .36, .07), (0, -.01, .485), "checked 9a3a2c")
    for s in (-1, 1):
        seat.tube([(s * .21, y, .45 * y * y - .025) for y in spread(-.4, .5, 7)], .021, "walnut")
        seat.beam((s * .25, -.2, .66), (s * .2, .2, .68), .05, "walnut", .025)
        seat.rod((s * .19, -.14, .45), (s * .245, -.16, .66), .014, "walnut")


@prop
def armchair(m, colour="7a2430"):
    """Buttoned plush, 0.8 wide and 1.1 high."""
    plush = f"cloth {colour}"
    m.cushion((.72, .68, .2), (0, 0, .27), plush, square=.3)
    m.cushion((.54, .6, .15), (0, -.05, .42), plush)
    back = m.part((0, .3, .72), (-10, 0, 0))
    back.cushion((.68, .18, .76), (0, 0, 0), plush, square=.6)
    back.tube([(.34 * cos(a), 0, .05 + .34 * sin(a) ** .7) for a in spread(.01, pi - .01, 11)], .028, "walnut")
    for x, z in around(.17, 6) + [(0, 0)]:
        back.ball(.014, (x, -.088, z + .05), "brass")
    for s in (-1, 1):
        m.cushion((.11, .6, .3), (s * .33, 0, .45), plush)
        m.cushion((.17, .64, .14), (s * .35, -.01, .6), plush, square=.7)
        for y in (-.27, .27):
            turned(m, (s * .3, y, 0), .2, .04, "walnut")


@prop
def stool(m, height=.5):
    """0.36 wide; 0.75 makes a bar stool."""
    wood = pick("oak", "wood")
    m.lathe([(0, height - .05), (.16, height - .05), (.18, height - .025), (.165, height), (0, height - .008)], wood)
    feet = around(.21, 4 if height > .6 else 3)
    for (x, y), (p, q) in zip(feet, feet[1:] + feet[:1]):
        m.rod((x, y, 0), (x * .5, y * .5, height - .03), .018, wood, .024)
        m.rod((x * .82, y * .82, height * .35), (p * .82, q * .82, height * .35), .012, wood)


@prop
def bench(m, length=1.6, back=True, wood="grey"):
    """Seat at 0.46."""
    m.deck(length, .38, (0, 0, .44), wood, .13, .04)
    for x in (-length / 2 + .18, length / 2 - .18):
        m.slab([(-.19, 0), (-.08, 0), (0, .14), (.08, 0), (.19, 0), (.15, .42), (-.15, .42)], .045, wood, (x, 0, 0),
               (0, 0, 90))
        if back:
            m.beam((x, .18, .25), (x, .29, .92), .05, wood)
    m.beam((-length / 2 + .1, 0, .26), (length / 2 - .1, 0, .26), .06, wood, .04)
    for y, z in ((.205, .65), (.24, .84)) if back else ():
        m.box((length, .025, .12), (0, y, z), wood, (-9, U(-.8, .8), 0))


@prop
def pew(m, length=2.2):
    """0.55 deep and 1.0 high, a cross on each end. Turn it 180 to face an altar."""
    m.box((length, .42, .045), (0, -.02, .44), "oak")
    m.part((0, .19, .4), (-8, 0, 0)).boards(length, .54, (0, 0, .27), "oak", .18)
    m.beam((-length / 2, .265, .94), (length / 2, .265, .94), .06, "walnut")
    m.box((length, .1, .025), (0, .31, .66), "oak")
    end = [(-.27, 0), (.3, 0), *rounded([(.3, .8), (.34, 1.06), (.12, 1.06), (.1, .66), (-.3, .7), (-.27, .45)])]
    for s in (-1, 1):
        m.slab(end, .055, "walnut", (s * length / 2, 0, 0), (0, 0, 90))
        m.box((.07, .035, .3), (s * length / 2, 0, .38), "pine")
        m.box((.068, .18, .035), (s * length / 2, 0, .44), "pine")


@prop
def desk(m, wood="walnut", hutch=False):
    """A kneehole desk, 1.5 x 0.72, top at 0.78; the hutch adds pigeonholes up to 1.25."""
    m.box((1.5, .72, .045), (0, 0, .755), wood)
    m.box((.9, .45, .004), (0, -.06, .779), "leather 2f5440")
    m.box((.6, .62, .12), (0, 0, .67), wood)
    drawer(m, .52, .08, (0, -.31, .67), wood)
    for s in (-1, 1):
        side = m.part((s * .5, 0, 0))
        _carcass(side, .4, .62, .07, .73, wood)
        for z in (.22, .4, .58):
            drawer(side, .32, .145, (0, -.31, z), wood, pick(0, 0, 0, 0, .12))
    if hutch:
        m.box((1.4, .02, .46), (0, .33, 1.01), wood)
        for z in (.95, 1.1, 1.24):
            m.box((1.44, .24, .02), (0, .22, z), wood)
        for x in spread(-.7, .7, 8):
            m.box((.018, .22, .46), (x, .22, 1.01), wood)
            if x < .6:
                m.box((.13, .22, U(.01, .05)), (x + .1, .19, pick(.99, 1.14)), "paper", (0, U(-20, 20), U(-8, 8)))


@prop
def dresser(m, wood="oak", width=1.05):
    """A chest of drawers, 0.48 deep, top at 0.92, one drawer left ajar."""
    _carcass(m, width, .48, .09, .92, wood)
    ajar = pick(0, 1, 2)
    for i, z in enumerate((.27, .5, .73)):
        drawer(m, width - .12, .195, (0, -.24, z), wood, .13 * (i == ajar))
    m.sheet(lambda u, v: (.05 + u * .2 + v * .03, -.33 - .07 * min(1, v * 4) - .008 * sin(u * 12),
                          .375 + ajar * .23 - max(0, v - .25) * (.25 + .1 * u)), 8, 8, "cloth e0d6c0")


@prop
def washstand(m):
    """With basin and towel: 0.65 x 0.45, top at 0.8. Also serves as a bedside table."""
    _carcass(m, .6, .42, .08, .8, "painted 7f9a8a")
    drawer(m, .48, .11, (0, -.21, .66), "painted 7f9a8a")
    panel(m, .44, .36, (0, -.215, .36), "painted 7f9a8a")
    m.lathe([(0, .8), (.09, .8), (.18, .89), (.2, .895), (.17, .88), (.08, .82), (0, .82)], "glaze e8e2d0")
    m.ring(.195, .006, (0, 0, .895), "glaze 34507a")
    m.sheet(lambda u, v: (.36 + .012 * sin(u * 14), u * .28 - .16, .8 - v * .42), 12, 2, "checked 4a6a90")


@prop
def counter(m, length=3, wood="walnut", rail=True):
    """A bar or shop counter, 0.65 deep, top at 1.05; rail adds the brass foot rail."""
    m.box((length, .5, 1), (0, 0, .5), wood)
    m.box((length + .16, .68, .055), (0, -.02, 1.022), wood)
    m.rod((-length / 2 - .08, -.36, 1.02), (length / 2 + .08, -.36, 1.02), .034, wood)
    m.box((length + .05, .56, .14), (0, 0, .07), wood)
    posts = spread(-length / 2 + .04, length / 2 - .04, round(length / .7) + 1)
    for a, b in zip(posts, posts[1:]):
        panel(m, b - a - .18, .62, ((a + b) / 2, -.255, .56), "oak")
    for x in posts:
        turned(m, (x, -.27, .14), .86, .042, wood)
        if rail:
            m.tube([(x, -.26, .1), (x, -.42, .1), (x, -.45, .19)], .012, "brass")
    if rail:
        m.rod((-length / 2, -.45, .2), (length / 2, -.45, .2), .022, "brass")


def _blanket(m, length, width, level, drop, mat):
    seed = U(0, 99)

    def drape(u, v):
        y = (v - .5) * (width + 2 * drop)
        fall = max(0, abs(y) - width / 2)
        out = min(abs(y), width / 2) + min(fall, .03) + fall * .16 * (1 + wobble(u * 9, seed, v) * 2)
        return (length * (u * .74 - .26) + .06 * (1 - u) * wobble(v * 3, seed, 0), out if y > 0 else -out,
                level - fall + .035 * abs(wobble(u * 4 + v * 3, v * 5, seed)))
    m.sheet(drape, 36, 36, mat)


@prop
def iron_bed(m, quilt="9a3a2c"):
    """Along X with its head at -X: 2.0 x 1.05, mattress at 0.6, head 1.3 high."""
    for x, h in ((-1, 1.2), (1, .9)):
        for y in (-.5, .5):
            m.rod((x, y, 0), (x, y, h), .022, "iron")
            m.ball(.045, (x, y, h + .03), "brass")
        m.rod((x, -.5, .4), (x, .5, .4), .016, "iron")
        m.tube([(x, y, h - .1 + .18 * cos(y * pi)) for y in spread(-.5, .5, 9)], .016, "brass")
        for y in spread(-.36, .36, 6):
            m.rod((x, y, .4), (x, y, h - .1 + .18 * cos(y * pi)), .009, "iron")
            m.ball(.02, (x, y, h - .2), "brass")
    m.box((2, 1, .04), (0, 0, .36), "iron")
    m.cushion((1.95, 1, .22), (0, 0, .48), "cloth d0c4a8", square=.25)
    m.cushion((.42, .68, .16), (-.73, 0, .66), "cloth e8e0cc", (0, 16, U(-8, 8)))
    _blanket(m, 1.95, 1, .6, .33, f"checked {quilt}")


@prop
def cot(m, blanket="6a6a58"):
    """A folding cot along X: 1.9 x 0.7, 0.45 high."""
    for s in (-1, 1):
        m.rod((-.95, s * .33, .42), (.95, s * .33, .42), .025, "wood")
        for x in (-.75, .75):
            m.beam((x + s * .02, s * .33, .42), (x + s * .02, -s * .33, 0), .04, "wood")
    m.sheet(lambda u, v: (u * 1.8 - .9, v * .66 - .33, .445 - .04 * sin(v * pi)), 2, 8, "canvas")
    m.cushion((.32, .5, .13), (-.7, 0, .48), "cloth c9b890", (0, 0, U(-12, 12)))
    _blanket(m, 1.8, .68, .455, .24, f"striped {blanket}")


@prop
def coat_rack(m, colour="6a4a30"):
    """1.9 high, with a duster coat on it."""
    turned(m, (0, 0, .1), 1.75, .035, "walnut")
    m.ball(.045, (0, 0, 1.88), "walnut")
    for i in range(4):
        arm = m.part(turn=i * 90)
        arm.tube([(0, 0, .35), (.1, 0, .15), (.3, 0, .015)], .02, "walnut")
        arm.tube([(0, 0, 1.62), (.14, 0, 1.6), (.2, 0, 1.7), (.17, 0, 1.78)], .012, "brass")
    m.put(coat, (0, -.06, 1.68), colour=colour)


@prop
def coat(m, colour="6a4a30"):
    """Hangs 1.1 below a peg at its origin."""
    def body(u, v):
        r = min(.04 + v * 1.1, .17 + v * .08) * (1 + .2 * v * sin(u * tau * 7 + v * 2))
        return r * cos(u * tau), -.09 + r * .42 * sin(u * tau), -v * (1.08 + .04 * sin(u * 11))
    m.rod((0, 0, -.02), (0, -.12, .02), .012, "oak")
    m.sheet(body, 42, 14, f"cloth {colour}")
    for s in (-1, 1):
        m.tube([(s * .12, -.1, -.14), (s * .21, -.12, -.3), (s * .2, -.16, -.72)], (.05, .056, .042), f"cloth {colour}")
        m.slab([(0, -.32), (s * .11, -.12), (s * .04, -.01)], .012, "leather 3a2414", (0, -.172, 0), (-6, 0, 0))
    for z in (-.38, -.5, -.62):
        m.ball(.012, (.01, -.19, z), "brass")
