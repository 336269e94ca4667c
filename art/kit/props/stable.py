"""Straw, tack, the smithy and the camp."""
from math import cos, pi, sin, tau

from mathutils import Vector

from ..chance import U
from .clay import mirrored
from .lamps import fire
from .layout import around, chance, pick, rounded, spread, wobble
from .tabletop import cauldron
from .workbench import prop


@prop
def hay_bale(m):
    """1.0 x 0.5, 0.42 high."""
    m.cushion((1, .5, .42), (0, 0, .21), "hay", square=.25)
    stalks = []
    for _ in range(900):
        a, x, half = U(0, tau), U(-.43, .43), U(.05, .13)
        edge = Vector((0, cos(a), sin(a))) / (cos(a) ** 8 + sin(a) ** 8) ** .125 * Vector((0, .255, .215))
        stalks.append([edge * U(.97, 1.09) + Vector((x + dx, U(-.02, .02), .21 + U(-.02, .02)))
                       for dx in (-half, half)])
    for _ in range(300):
        at = Vector((pick(-.5, .5), U(-.21, .21), U(.04, .38)))
        stalks.append([at + Vector((U(-.03, .03), U(-.07, .07), U(-.07, .07))) for _ in range(2)])
    m.strands(stalks, .004, "straw")
    for x in (-.25, .25):
        m.tube([(x, y * .275, z) for y, z in rounded([(-1, 0), (-1, .3), (-1, .445), (-.5, .445), (.5, .445), (1, .445),
                                                      (1, .3), (1, 0)])], .009, "plain 5a3a1c", False)


@prop
def hay_stack(m, rows=2):
    """Bales stacked in steps, `rows` wide and high, on loose straw."""
    for row in range(rows):
        for i in range(rows - row):
            m.put(hay_bale, ((i - (rows - row - 1) / 2) * 1.03, U(-.06, .06), row * .42), U(-7, 7))
    m.put(straw, width=rows * 1.5, depth=1.4)


@prop
def hay_pile(m, radius=.9):
    """A loose heap, 0.7 of its radius high."""
    def surface(out, heading):
        lump = 1 + .25 * wobble(out * cos(heading) * 2, out * sin(heading) * 2, radius)
        return Vector((out * cos(heading), out * sin(heading), .35 * (1 + cos(out ** 1.3 * pi)) * lump)) * radius
    m.sheet(lambda u, v: surface(1 - v, u * tau), 24, 10, "hay")
    m.wisps([surface(U(0, 1.15) ** .6, U(0, tau)) + Vector((0, 0, .02)) for _ in range(round(3200 * radius ** 2))], .28,
            "straw", .55)


@prop
def straw(m, width=2, depth=1.5, density=260):
    """Loose stalks on the floor, in drifts that thin towards the edges."""
    seed = U(0, 99)
    spots = [(U(-1, 1), U(-1, 1)) for _ in range(round(width * depth * density * 2))]
    m.wisps([(x * width / 2, y * depth / 2, U(.004, .025)) for x, y in spots
             if chance(1 - x * x - y * y + wobble(x * width, y * depth, seed))], .22, "straw", .08)


@prop
def saddle(m, stand=True, blanket="9a3424"):
    """Seen from its side, horn towards -X, on a stand 1.15 high. Without the stand the origin is the top of a rail."""
    if stand:
        m.log((-.5, 0, .8), (.5, 0, .8), .08, "wood")
        for x in (-.4, .4):
            for y in (-.27, .27):
                m.beam((x * 1.1, y, 0), (x, 0, .8), .055, "wood")
        m = m.part((0, 0, .88))

    def flap(length, drop, lift, mat, x=0):
        def surface(u, v):
            down = (v * 2 - 1) * drop
            corner = 1 - .22 * abs(v * 2 - 1) ** 8
            angle = max(-1.3, min(1.3, down / .17))
            rest = abs(down) - abs(angle) * .17
            return (x + (u - .5) * length * corner, sin(angle) * (.17 + lift + rest * .25),
                    cos(angle) * (.17 + lift) - .17 - rest)
        m.sheet(surface, 4, 28, mat, thick=.014)
    flap(.8, .44, 0, f"striped {blanket}")
    flap(.66, .33, .018, "leather 5a3018")
    flap(.2, .56, .036, "leather 8a5028", -.06)
    m.part(turn=-90).clay(
        (((0, 0, .02), (.16, .27, .075)), ((0, -.21, .09), (.135, .055, .09)), ((0, .22, .11), (.15, .04, .115)),
         ((0, .16, .07), (.14, .08, .06)), ((0, -.22, .15), (0, -.255, .25), .024, .014),
         ((0, -.26, .26), (.042, .042, .016)), *mirrored(((.14, 0, -.03), (.06, .17, .09)))), "leather 8a5028", .011)
    for s in (-1, 1):
        m.tube([(-.06 + x, s * .29, z) for x, z in ((0, -.42), (-.055, -.5), (-.06, -.6), (.06, -.6), (.055, -.5),
                                                    (0, -.42))], .016, "oak")
        for x in (-.25, .25):
            m.ball((.022, .008, .022), (x, s * .2, -.12), "tin")
            m.strands([[(x, s * .21, -.12), (x + dx, s * .24, -.36)] for dx in (-.02, .02)], .005, "leather 3a2414")


@prop
def harness(m):
    """A horse collar with hames and straps, hanging 1.1 below a peg at its origin."""
    m.rod((0, 0, -.05), (0, -.2, -.02), .016, "oak")
    loop = [(.19 * sin(a) * (1 - .3 * cos(a)), -.07, .3 * cos(a) - .29) for a in spread(0, tau, 17)]
    m.tube(loop, (.03, .055, .062, .045, .062, .055, .03), "leather 4a2a16")
    for s in (-1, 1):
        m.tube([(s * x, -.13, z) for x, z in ((.15, .1), (.1, -.04), (.2, -.3), (.17, -.5), (.02, -.6))], .014, "oak")
        m.ball(.025, (s * .155, -.13, .11), "brass")
        m.ring(.035, .006, (s * .24, -.14, -.3), "brass", (90, 0, 0))
        drop = U(.85, 1.1)
        m.sheet(lambda u, v: (s * (.25 - v * .2 + .06 * sin(v * pi)) + u * .028, -.13 + v * .1,
                              -.33 - (drop - .33) * sin(v * pi * .85)), 1, 16, "leather 6a3a1c", thick=.005)


@prop
def horseshoe(m):
    """Nailed to a wall, points up, 0.14 across; origin behind its middle. Turn (-90, 0, 0) to drop it."""
    arc = spread(2.2, tau + .94, 15)
    m.slab([(.066 * cos(a), .075 * sin(a)) for a in arc] + [(.043 * cos(a), .05 * sin(a)) for a in arc[::-1]], .012,
           "iron", (0, -.006, 0))
    for a in arc[1::2]:
        m.ball(.004, (.055 * cos(a), -.012, .063 * sin(a)), "tin")


def _billet(m, a, b, radius):
    """A sawn log with pale ends."""
    a, b = Vector(a), Vector(b)
    m.rod(a, b, radius, "bark")
    m.rod(a.lerp(b, -.006), a.lerp(b, 1.006), radius * .86, "plain c9a468")


@prop
def anvil(m, stump=True):
    """Horn towards -X, 0.7 long; its face is at 0.8 on the stump, 0.32 without."""
    if stump:
        _billet(m, (0, 0, 0), (0, 0, .48), .27)
        m.hoop(.26, .277, .04, "iron", (0, 0, .38))
        m = m.part((0, 0, .48))
    m.slab([(-.18, 0), (-.07, 0), (0, .025), (.07, 0), (.18, 0),
            *rounded([(.18, .04), (.06, .08), (.07, .21), (.3, .27)]),
            (.3, .31), (-.14, .31), *rounded([(-.16, .21), (-.06, .17), (-.06, .08), (-.18, .04)])], .12, "black")
    m.box((.36, .2, .04), (0, 0, .02), "black")
    m.box((.44, .125, .015), (.08, 0, .314), "tin")
    m.tube([(-.1, 0, .245), (-.24, 0, .262), (-.41, 0, .295)], (.06, .043, .005), "black")


@prop
def tool_rack(m):
    """A smith's tongs, rasp and shoes on a wall rail 1.2 wide; they hang 0.7 below the origin."""
    m.box((1.2, .03, .1), (0, -.015, 0), "wood")
    for x, length in ((-.5, .62), (-.34, .5), (-.19, .7)):
        for s in (-1, 1):
            m.tube([(x + s * dx, -.04, -t * length) for dx, t in ((.03, 0), (.018, .45), (0, .74), (-.035, .87),
                                                                  (-.006, 1))], .008, "black")
    m.box((.035, .01, .32), (-.04, -.04, -.28), "tin")
    m.rod((-.04, -.04, 0), (-.04, -.04, -.13), .016, "pine")
    for x in (.18, .35, .52):
        m.put(horseshoe, (x, -.03, -.04), (0, 180 + U(-10, 10), 0))


@prop
def forge(m, lit=False):
    """A brick hearth under an iron hood: 1.2 x 0.85, coals at 0.85, flue to 3."""
    m.box((1.1, .76, .78), (0, 0, .39), "plain 4a4038")
    for row in range(8):
        for angle, span, out in ((0, 1.2, .37), (90, .62, .55), (180, 1.2, .37), (270, .62, .55)):
            cuts = sorted({max(-span / 2, min(span / 2, (i + row % 2 / 2) * .24 - .6)) for i in range(-1, 7)})
            side = m.part(turn=angle)
            for a, b in zip(cuts, cuts[1:]):
                side.box((b - a - .01, .11, .09), ((a + b) / 2, -out + U(-.006, .006), .05 + row * .1), "brick")
    m.lumps((.45, .28, .08), (0, 0, .8), .04, 150, "charred")
    m.box((1.1, .06, .8), (0, .38, 1.2), "black")
    m.part((0, .05, 0), 0, (1.3, .85, 1)).lathe([(.66, 1.5), (.66, 1.58), (.2, 2.1), (.2, 3)], "rust", turn=45, sides=4)
    if lit:
        m.put(fire, (0, -.03, .88), 0, (2, 1.5, 1), size=.28, power=60)


@prop
def grindstone(m):
    """On its trestle, 1.0 long and 1.0 high."""
    m.hoop(0, .32, .1, "stone", (0, 0, .68), (90, 0, 0))
    m.tube([(0, .2, .68), (0, -.24, .68), (.12, -.24, .52), (.12, -.38, .52)], .015, "iron", False)
    for s in (-1, 1):
        m.beam((-.5, s * .12, .62), (.5, s * .12, .62), .07, "wood")
        for x in (-.4, .4):
            m.beam((x * 1.2, s * .26, 0), (x, s * .12, .62), .06, "wood")


@prop
def firewood(m, width=1.2, rows=4):
    """Logs stacked with their ends to the front, 0.55 deep and 0.14 high for each row."""
    for row in range(rows):
        count = max(1, round(width / .16) - row)
        for i in range(count):
            x, z, y = (i - (count - 1) / 2) * .16, .075 + row * .135, U(-.05, .05)
            _billet(m, (x, y - .27, z), (x + U(-.02, .02), y + .27, z), U(.062, .086))


@prop
def campfire(m, lit=True, tripod=True):
    """A ring of stones 1.1 across, with a pot on a tripod 1.3 high."""
    m.ball((.46, .46, .04), (0, 0, 0), "plain 5a544e")
    for x, y in around(.48, 13):
        m.cushion((U(.2, .27), U(.16, .22), U(.13, .2)), (x, y, .05), "stone", (U(-15, 15), 0, U(0, 180)), .75)
    for x, y in around(.35, 6):
        m.log((x, y, .04), (-y * .15, x * .15, U(.16, .26)), .04, "charred")
    if lit:
        m.put(fire, (0, 0, .1), size=.5)
    if tripod:
        for x, y in around(.68, 3):
            m.log((y, x, 0), (-y * .12, -x * .12, 1.4), .022, "grey")
        m.links([(0, 0, 1.24), (0, 0, .95)], .05, "iron")
        m.put(cauldron, (0, 0, .55), scale=.85)


@prop
def tent(m, width=2.6, length=3, height=2.1, wall=.6):
    """A wall tent with its flaps tied back, the front at y=0; wall=0 makes a plain wedge. Guys reach 0.9 further."""
    half, seed = width / 2, U(0, 99)
    for s in (-1, 1):
        def roof(u, v):
            slack = sin(v * pi) * (.05 + .07 * abs(sin(u * 2 * pi))) + .03 * wobble(u * 14 + v * 4, v * 2, seed) * v
            z = height - v * (height - wall) - slack - .05 * sin(u * pi)
            return s * v * (half + .06), u * (length + .1) - .05, z

        def flap(u, v):
            top = wall + (height - wall) * (1 - u)
            tied = half * (.72 + u * .26), wall * .8 + .1
            x, z = u * half + (tied[0] - u * half) * min(1, v * 1.4) ** 1.7, top + (tied[1] - top) * min(1, v * 1.4)
            return s * x, -.04 * sin(u * 22) * min(1, v * 2), z * (1 - max(0, v * 1.4 - 1) / .4)
        m.sheet(roof, 40, 10, "canvas")
        m.sheet(flap, 28, 14, "canvas")
        m.sheet(lambda u, v: (s * (half + .025 * sin(u * 40) * (1 - v)), u * length, v * (wall + .01)), 48, 2, "canvas")
        m.slab([(0, 0), (s * half, 0), (s * half, wall + .01), (0, height - .02)], .01, "canvas", (0, length, 0))
        patch = U(.15, .7)
        m.sheet(lambda u, v: Vector(roof(patch + u * .12, .45 + v * .2)) + Vector((0, 0, .012)), 6, 4, "cloth a8906a")
        for y in spread(0, length, 3):
            m.rod((s * half, y, wall), (s * (half + .8), y, .08), .007, "rope")
            m.beam((s * (half + .76), y, -.03), (s * (half + .86), y, .2), .035, "wood")
    m.log((0, -.2, height - .08), (0, length + .2, height - .08), .03, "wood")
    for y in (.03, length - .03):
        m.log((0, y, 0), (0, y, height + .22), .032, "wood")
    m.box((width - .1, length - .1, .02), (0, length / 2, .01), "cloth 4a3c2c")


@prop
def bedroll(m, colour="7a3428"):
    """A strapped blanket along X, 0.7 long."""
    m.sheet(lambda u, v: ((u - .5) * (.74 - v * .06), (.02 + v * .1) * cos(v * 25), .12 + (.02 + v * .1) * sin(v * 25)),
            1, 64, f"checked {colour}", thick=.016)
    for x in (-.2, .2):
        m.hoop(.11, .13, .03, "leather 3a2414", (x, 0, .12), (0, 90, 0))
