"""Things that hold other things: cooperage, crates, sacks, luggage, tinware and glass."""
from math import cos, pi, sin, tau

from ..chance import U
from .layout import around, chance, pick, rounded, spread, wobble
from .workbench import prop

BRANDS = ("VARGAS", "EL PASO", "M.M. Co.", "SONORA", "LAREDO", "TUCSON", "ALAMO", "XXX", "SANTA FE")
GLASSES = ("2f7a3c", "8a4a14", "b8862a", "2c6a78", "5a2418", "6f8f52")
LABELS = ("e8d9b0", "b8402c", "d9a83c", "3f7078", "e8d9b0", "56744a")


def _staves(m, girth, height, wood, hoops, count=16, missing=()):
    """Single staves and their hoops; girth(t) is the radius at a fraction of the height."""
    for i in range(count):
        top, proud = (U(.25, .5) if i in missing else U(.99, 1.01)), U(-.002, .003)

        def stave(u, v):
            angle, r = (i + .025 + u * .95) * tau / count, girth(v * top) + proud
            return r * cos(angle), r * sin(angle), v * top * height
        m.sheet(stave, 1, 7, wood, thick=height * .025)
    for t in hoops:
        low, high = t - .03, t + .03
        m.lathe([(girth(low), low * height), (girth(low) + .011, low * height), (girth(high) + .011, high * height),
                 (girth(high), high * height)], "iron", turn=(U(-.7, .7), U(-.7, .7), 0))


def _head(m, radius, z, wood):
    m.lathe([(0, z - .012), (radius, z - .012)], "soot")
    for i in range(4):
        xs = spread(radius * (i / 2 - .99), radius * (i / 2 - .51), 5)
        edge = [(x, max(radius ** 2 - x * x, 1e-5) ** .5) for x in xs]
        m.slab(edge + [(x, -y) for x, y in edge[::-1]], .02, wood, (0, 0, z), (90, 0, 0))


@prop
def barrel(m, top="lid", paint=None):
    """0.66 wide, 0.9 high. top: "lid", "open", "water" or "broken"."""
    wood = f"painted {paint}" if paint else pick("wood", "oak", "oak", "grey")
    _staves(m, lambda t: .26 + .065 * sin(pi * t), .9, wood, (.07, .28, .72, .93)[:2 if top == "broken" else 4],
            missing=(10, 11, 13) if top == "broken" else ())
    _head(m.part(turn=U(0, 180)), .26, .86 if top == "lid" else .05, wood)
    if top == "water":
        m.lathe([(0, .8), (.275, .8)], "water")
    if top == "lid":
        m.rod((0, -.3, .45), (0, -.345, .45), .025, "pine")


@prop
def keg(m):
    """A small cask lying on a cradle, its brass tap to the front. 0.42 x 0.55, 0.5 high."""
    cask = m.part((0, .25, .29), (90, 0, 0))
    _staves(cask, lambda t: .165 + .04 * sin(pi * t), .5, "oak", (.08, .3, .7, .92), 14)
    for z in (.03, .47):
        _head(cask, .165, z, "pine")
    for y in (-.15, .15):
        m.slab([(-.22, 0), (.22, 0), (.19, .18), (.1, .12), (-.1, .12), (-.19, .18)], .05, "wood", (0, y, 0))
    m.tube([(0, -.22, .2), (0, -.3, .2), (0, -.32, .18), (0, -.32, .14)], .012, "brass")
    m.beam((-.03, -.29, .225), (.03, -.29, .225), .014, "brass")
    m.text("XXX", .075, (0, -.233, .31), "ink")


@prop
def tub(m, water=True):
    """A coopered wash tub with a washboard. 0.8 wide, 0.38 high."""
    _staves(m, lambda t: .33 + .07 * t, .38, "grey", (.2, .8), 20)
    m.lathe([(0, .27 if water else .03), (.34, .27 if water else .03)], "water" if water else "wood")
    board = m.part((.08, .12, .08), (-26, 0, -20))
    board.frame(.3, .6, .035, "pine", (0, 0, .3))
    for z in spread(.1, .46, 13):
        board.rod((-.14, 0, z), (.14, 0, z), .013, "tin")
    board.box((.28, .015, .1), (0, 0, .53), "pine")


@prop
def crate(m, size=(.7, .55, .5), label=None, lid=True):
    """Slatted, battened and stencilled; label="" leaves it blank. Without its lid it is full of straw."""
    width, depth, height = size
    wood = pick("pine", "pine", "wood", "grey")
    m.box((width - .06, depth - .06, height - .08), (0, 0, height / 2 - .03), "soot" if lid else "straw")
    for angle, span, out in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        side = m.part(turn=angle).part((0, -out / 2 + .02, 0))
        side.boards(span - .03, height, (0, 0, height / 2), wood, .15, thick=.018)
        side.frame(span - .07, height - .06, .06, wood, (0, -.016, height / 2), .02)
        for x in (-1, 1):
            for z in (.03, height - .03):
                side.ball(.008, (x * (span / 2 - .04), -.027, z), "iron")
        if angle % 180:
            side.beam((-span / 2 + .06, -.014, .06), (span / 2 - .06, -.014, height - .06), .06, wood, .018)
    if lid:
        m.deck(width, depth, (0, 0, height - .008), wood, .14, .02)
    else:
        m.wisps([(U(-.4, .4) * width, U(-.4, .4) * depth, height - .05) for _ in range(260)], .2, "straw", .6)
    label = pick(*BRANDS) if label is None else label
    if label:
        m.text(label, min(height * .3, (width - .18) * 1.35 / len(label)), (0, -depth / 2 + .004, height * .52),
               pick("ink", "ink", "plain 7a2014"))


@prop
def sack(m, colour=None, label=None, slump=None):
    """A tied sack of grain, 0.5 wide and 0.7 high."""
    cloth = f"cloth {colour or pick('b89a68', 'c9b48a', 'a8875a', 'd8caa8')}"
    lean, seed = U(-.12, .12) if slump is None else slump, U(0, 99)
    outline = rounded([(0, 0), (.21, 0), (.27, .1), (.25, .3), (.22, .47), (.07, .56), (.035, .6), (.06, .64),
                       (.11, .71)])

    def skin(u, v):
        r, z = outline[round(v * (len(outline) - 1))]
        pleat = sin(u * tau * 9 + 3 * sin(u * tau * 2 + seed)) * .016 * max(0, min(1, (z - .33) * 5))
        r += pleat + r * .2 * wobble(cos(u * tau) * 1.3 + seed, sin(u * tau) * 1.3, z * 7)
        x, y = r * cos(u * tau), r * sin(u * tau) * (.76 if z < .55 else 1)
        return x + lean * (z / .7) ** 2, max(y, -.175), z
    m.sheet(skin, 54, len(outline) - 1, cloth)
    for z in (.585, .605):
        m.ring(.05, .009, (lean * .73, 0, z), "rope")
    m.tube([(lean * .73, -.05, .6), (lean * .7 + .03, -.12, .56), (lean * .6 + .05, -.17, .46)], .007, "rope")
    label = pick("XX", "X", "XXX", "XX", "") if label is None else label
    if label:
        m.text(label, min(.14, .36 / len(label)), (lean * .12, -.178, .23), pick("plain 7a2a1c", "plain 2c4058"))


@prop
def sack_pile(m, rows=3):
    """Plump sacks stacked flat like bricks: 0.45 wide for each row, 0.75 deep, 0.19 high for each row."""
    for row in range(rows):
        for i in range(rows - row):
            cloth = f"cloth {pick('b89a68', 'd8c8a0', 'a8875a')}"
            bag = m.part(((i - (rows - row - 1) / 2) * .45, U(-.05, .05), .11 + row * .17), (0, U(-4, 4), U(-9, 9)))
            bag.cushion((.48, .76, .25), (0, 0, 0), cloth)
            bag.tube([(x, -.385, U(-.006, .006)) for x in spread(-.17, .17, 7)], .009, "plain 6a5030")
            for s in (-1, 1):
                bag.tube([(s * .16, -.32, 0), (s * .22, -.38, .01), (s * .26, -.41, -.02)], (.05, .016, .026), cloth)


@prop
def trunk(m, colour=None, opened=0):
    """A domed steamer trunk, 0.9 x 0.5, 0.6 high. opened is the lid's angle."""
    skin = f"leather {colour or pick('3f5a4c', '6a3422', '34485a', '5a4028')}"
    for y in (-.24, .24):
        m.box((.9, .02, .42), (0, y, .21), skin)
    m.box((.86, .46, .3), (0, 0, .16), "cloth 6a3038")
    lid = m.part((0, .25, .425), (-opened, 0, 0))
    arch = [(-.5, 0)] + [(-.25 - .25 * cos(a), .05 + .12 * sin(a)) for a in spread(0, pi, 11)] + [(0, 0)]
    lid.slab(arch, .9, skin, turn=(0, 0, 90))
    for x in (-.435, -.22, .22, .435):
        strap = "iron" if abs(x) > .3 else "oak"
        lid.slab([(-.25 + (y + .25) * 1.04, z * 1.06) for y, z in arch], .05, strap, (x, 0, 0), (0, 0, 90))
        for y in (-.252, .252):
            m.box((.05, .018, .42), (x, y, .21), strap)
        for z in spread(.05, .37, 4):
            m.ball(.011, (x, -.262, z), "brass")
    for side in (-1, 1):
        m.box((.02, .48, .42), (side * .44, 0, .21), skin)
        m.tube([(side * .45, -.08, .3), (side * .5, -.05, .26), (side * .5, .05, .26), (side * .45, .08, .3)], .012,
               "leather 3a2414")
        m.box((.08, .08, .08), (side * .425, -.228, .04), "brass")
        m.box((.04, .02, .1), (side * .22, -.268, .39), "brass")
    for z in (.03, .4):
        m.box((.9, .014, .035), (0, -.252, z), "iron")
    m.box((.11, .004, .08), (U(-.1, .1), -.253, .2), "paper", (0, U(-15, 15), 0))


@prop
def milk_can(m):
    """0.36 wide, 0.68 high."""
    tin = pick("tin", "tin", "enamel 8a3a28", "enamel 4f7f80")
    m.lathe([(0, 0), (.18, 0), (.18, .04), (.17, .045), (.17, .4), (.18, .405), (.18, .43), (.16, .46), (.095, .54),
             (.09, .6), (.125, .63), (.125, .645), (.06, .67), (0, .675)], tin)
    m.ring(.035, .007, (0, 0, .68), "iron", (90, 0, 0))
    for s in (-1, 1):
        m.tube([(s * .1, 0, .56), (s * .2, 0, .59), (s * .22, 0, .5), (s * .17, 0, .44)], .009, "iron")


@prop
def tin_can(m, colour=None):
    """A labelled tin of food, 0.09 wide and 0.12 high."""
    h = U(.1, .13)
    m.lathe([(0, 0), (.045, 0), (.045, h), (.04, h), (.04, h - .005), (0, h - .005)], "tin", sides=12)
    m.lathe([(.046, .012), (.046, h - .012)], f"plain {colour or pick(*LABELS[1:4])}", sides=12)
    m.lathe([(.0465, h * .38), (.0465, h * .66)], "paper", sides=12)
    m.ball((.016, .005, .016), (0, -.045, h * .52), f"plain {pick('b02c1c', 'd08a20', '4a6a2c')}")


@prop
def jug(m):
    """A two-tone stoneware jug, 0.2 wide and 0.32 high."""
    m.lathe([(0, 0), (.095, 0), (.1, .02), (.1, .19)], "glaze d6c39a")
    m.lathe(rounded([(.102, .19), (.095, .23), (.025, .27), (.022, .3), (.03, .305)]), "glaze 5a2c14")
    m.rod((0, 0, .29), (0, 0, .33), .017, "pine")
    m.tube([(.02, 0, .29), (.08, 0, .3), (.1, 0, .26), (.085, 0, .225)], .011, "glaze 5a2c14")
    m.lathe([(.101, .05), (.101, .06)], "glaze 34507a")


@prop
def clay_pot(m, broken=False):
    """A painted olla, about 0.45 wide and 0.45 high; broken leaves a jagged half among shards."""
    belly, h, clay = U(.19, .25), U(.38, .5), f"plain {pick('b0603a', 'c07a4a', '9a5034')}"
    shape = rounded([(0, 0), (.1, 0), (belly, h * .3), (belly * 1.05, h * .65), (.09, h * .86), (.13, h)])
    rim = [U(.45, .8) if broken else 1 for _ in range(12)]

    def wall(u, v):
        k, t = divmod(u * 12, 1)
        reach = rim[int(k) % 12] * (1 - t) + rim[int(k + 1) % 12] * t
        r, z = shape[round(v * reach * (len(shape) - 1))]
        return r * cos(u * tau), r * sin(u * tau), z
    m.sheet(wall, 24, len(shape) - 1, clay, thick=.012)
    if broken:
        for x, y in around(belly + .1, 7):
            m.slab([(-.05, 0), (U(.03, .07), -.02), (U(-.02, .04), .08)], .012, clay, (x * U(1, 1.5), y, .015),
                   (U(70, 90), 0, U(0, 360)))
        return
    band = [p for p in shape if h * .38 < p[1] < h * .7]
    m.lathe([(r + .008, z) for r, z in band], "plain e0cba0", sides=24)
    ends = band[0], band[-1]
    m.tube([((ends[i % 2][0] + .014) * cos(i * tau / 24), (ends[i % 2][0] + .014) * sin(i * tau / 24), ends[i % 2][1])
            for i in range(25)], .007, "ink", smooth=False)


@prop
def bottle(m, colour=None, label=True):
    """One of several outlines, about 0.08 wide and 0.22 to 0.33 high."""
    r, h, shoulder, slope = pick((.037, .31, .6, .12), (.045, .26, .55, .1), (.034, .33, .42, .3), (.05, .22, .6, .12))
    body = rounded([(r, h * shoulder * .8), (r, h * (shoulder + slope * .4)), (.014, h * (shoulder + slope)),
                    (.013, h * .93)])
    m.lathe([(0, 0), (r * .9, 0), (r, .008), *body, (.017, h * .94), (.017, h * .98), (0, h * .98)],
            f"glass {colour or pick(*GLASSES)}", sides=12)
    m.rod((0, 0, h * .97), (0, 0, h * 1.04), .011, "pine")
    if label:
        for grow, low, high, half, paper in ((.001, .14, .44, 1.2, "paper"),
                                             (.002, .25, .33, .8, f"plain {pick('8a2a1c', '24180f', '2c4a58')}")):
            m.sheet(lambda u, v: ((r + grow) * sin((u * 2 - 1) * half), -(r + grow) * cos((u * 2 - 1) * half),
                                  h * (low + (high - low) * v)), 6, 1, paper)


@prop
def jar(m, colour=None):
    """Preserves under a tied cloth, 0.12 wide and about 0.17 high."""
    h = U(.13, .19)
    m.lathe([(0, 0), (.055, 0), (.06, .012), (.06, h * .75), (.045, h * .88), (.045, h)],
            f"glass {colour or pick('c9701c', '9a2418', '7a8a2c', 'd0a030', '5a2440')}", sides=12)
    m.lathe([(.062, h - .035), (.048, h - .015), (.05, h), (0, h + .004)], "cloth e0d4b4", sides=9)
    m.box((.05, .004, .04), (0, -.06, h * .4), "paper")


@prop
def basket(m, fill=None):
    """Woven willow, 0.45 wide and 0.48 to the top of its handle; fill is the colour of its fruit."""
    for row, z in enumerate(spread(.012, .23, 12)):
        radius = [.16 + z * .28 + .007 * (-1) ** (i + row) for i in range(27)]
        m.tube([(r * cos(i * tau / 26), r * sin(i * tau / 26), z) for i, r in enumerate(radius)], .011, "wicker",
               smooth=False)
    m.lathe([(0, .01), (.155, .01), (.215, .23)], "plain 4a3218")
    m.ring(.228, .016, (0, 0, .245), "wicker")
    m.twist([(.225 * cos(a), 0, .24 + .24 * sin(a)) for a in spread(0, pi, 9)], .014, "wicker")
    for x, y in (around(.14, 9) + around(.055, 4) if fill else ()):
        m.ball(.046, (x, y, U(.22, .25) + (.14 - abs(x) - abs(y)) * .3), f"glaze {fill}")


@prop
def freight(m):
    """A ready-made heap of crates, a barrel and sacks for a bare corner: 2.2 x 1.1, 1.1 high."""
    m.put(crate, (0, .1, 0), U(-5, 5), size=(.9, .7, .62))
    m.put(crate, (U(-.1, .1), .12, .62), U(-20, 20), size=(.6, .48, .42))
    side = pick(-1, 1)
    m.put(barrel, (side * .85, .15, 0), U(0, 360), top=pick("lid", "lid", "open"))
    m.put(sack, (-side * .72, -.05, 0), U(-25, 25))
    m.put(milk_can if chance(.5) else jug, (side * .45, -.45, 0), U(-40, 40))
