"""What stands in a street, a yard or a graveyard."""
from math import cos, pi, sin, tau

from mathutils import Vector

from ..chance import U
from ..shapes import sag
from .layout import around, chance, pick, spread, wobble
from .workbench import along, prop


@prop
def hitching_rail(m, length=2.4):
    """1.05 high, with a forgotten rein."""
    for x in (-length / 2 + .2, length / 2 - .2):
        m.log((x + U(-.04, .04), 0, -.05), (x, 0, 1.08), .065, "grey")
        for tilt in (-40, 40):
            m.ring(.088, .01, (x, -.04, .95), "rope", (0, 90 + tilt, 0))
    m.log((-length / 2, -.09, .94), (length / 2, -.09, .96), .05, "grey")
    x = U(-.25, .25) * length
    for dx in (0, .025):
        m.ring(.056, .009, (x + dx, -.09, .95), "leather 4a2a18", (0, 90, 0))
        m.tube([(x + dx, -.145, .95), (x + dx * 3, -.15, .7), (x - dx * 2, -.14, U(.35, .55))], .008, "leather 4a2a18")


@prop
def trough(m, length=1.8, water=True):
    """0.65 deep and 0.55 high."""
    m.deck(length, .44, (0, 0, .12), "grey")
    for s in (-1, 1):
        m.part((0, s * .22, .1), (-s * 11, 0, 0)).boards(length, .46, (0, 0, .23), "grey", .16, thick=.04)
        x = s * (length / 2 - .08)
        m.slab([(-.21, .1), (.21, .1), (.3, .54), (-.3, .54)], .05, "wood", (x, 0, 0), (0, 0, 90))
        m.box((.12, .72, .1), (x * .75, 0, .05), "wood")
        for y in (-1, 1):
            m.beam((x * .75, y * .25, .1), (x * .75, y * .337, .56), .055, "iron", .012)
    m.box((length - .2, .54 if water else .44, .01), (0, 0, .46 if water else .16),
          "water" if water else "plain a88458")


@prop
def fence(m, length=4, style="rail", paint=None):
    """Along X, 1.15 high. style: "rail", "picket" or "wire"."""
    wood = f"painted {paint}" if paint else "grey"
    posts = [(x, U(-.06, .06)) for x in spread(-length / 2, length / 2, max(2, round(length / 1.9) + 1))]
    for x, lean in posts:
        m.log((x, 0, -.05), (x + lean, U(-.03, .03), U(1.1, 1.25)), .06, wood)
    for (a, _), (b, _) in zip(posts, posts[1:]):
        for z in (.3, .75) if style == "picket" else (.35, .68, 1):
            if style == "wire":
                strand = sag((a, -.06, z), (b, -.06, z), U(.02, .1), 9)
                m.tube(strand, .005, "iron")
                m.wisps(strand * 3, .06, "iron", 1)
            else:
                drop = .05 if style == "rail" and chance(.1) else z + U(-.04, .04)
                m.beam((a - .12, -.07, z + U(-.03, .03)), (b + .12, -.07, drop), U(.08, .12), wood, .035)
    for x in spread(-length / 2, length / 2, round(length / .15)) if style == "picket" else ():
        h = U(.95, 1.03) if chance(.9) else U(.4, .7)
        if chance(.93):
            m.slab([(-.045, .04), (.045, .04), (.045, h - .08), (0, h), (-.045, h - .08)], .02, wood, (x, -.1, 0),
                   (0, U(-3, 3), 0))


@prop
def telegraph_pole(m, height=6):
    """One pole, its cross-arms along X."""
    m.log((0, 0, -.1), (0, 0, height), .11, "wood", .075)
    for z, half in ((height - .35, .8), (height - .9, .55)):
        m.beam((-half, -.1, z), (half, -.1, z), .09, "grey")
        for s in (-1, 1):
            m.beam((0, -.11, z - .4), (s * half * .6, -.11, z), .025, "iron")
            m.lathe([(.012, 0), (.012, .08), (.045, .08), (.04, .13), (.028, .14), (.035, .17), (0, .2)],
                    "glass 5fa8a0", (s * (half - .08), -.1, z), sides=8)
    for i, z in enumerate(spread(2, height - 1.5, 7)):
        m.rod((0, 0, z), ((-1) ** i * .23, 0, z + .02), .011, "iron")


@along
def telegraph_line(m, feet, height=6):
    """Poles at the given feet, with four sagging wires between them."""
    pins = []
    for i, foot in enumerate(feet):
        run = feet[min(i + 1, len(feet) - 1)] - feet[max(i - 1, 0)]
        heading = Vector((0, 1)).angle_signed(run.xy, 0) * -180 / pi
        pole = m.put(telegraph_pole, foot, (U(-2, 2), U(-3, 3), heading), height=height)
        pins.append([foot + pole.rotation_euler.to_matrix() @ Vector((s * x, -.1, height - drop))
                     for x, drop in ((.72, .21), (.47, .76)) for s in (-1, 1)])
    for here, there in zip(pins, pins[1:]):
        for a, b in zip(here, there):
            m.tube(sag(a, b, (b - a).length * U(.03, .06)), .011, "ink")


@prop
def signpost(m, arms=(("EL PASO", 1), ("SONORA", -1))):
    """2.3 high. Each arm is (words, 1 for right or -1 for left)."""
    m.beam((0, 0, -.05), (.03, 0, 2.3), .11, "grey")
    m.lumps((.25, .25, .12), (0, 0, .02), .09, 12, "stone")
    for i, (words, way) in enumerate(arms):
        arm = m.part((way * .25, -.075, 2.03 - i * .33), (0, U(-6, 6), 0))
        outline = [(-.55, -.12), (.45, -.12), (.63, 0), (.45, .12), (-.55, .12), (-.48, .02), (-.53, -.02)]
        arm.slab([(x * way, z) for x, z in outline], .03, "painted e0d0a8")
        arm.text(words, min(.18, 1.25 / max(1, len(words))), (0, -.018, 0), "ink")


@prop
def windmill(m, height=7):
    """A wind pump on a braced tower 2 wide; the wheel, 2.6 across, is centred 0.5 above `height`."""
    m.trestle(1, .2, height, 4, .1, "grey")
    m.deck(1.1, 1.1, (0, 0, height - .9), "wood")
    m.rod((0, 0, 0), (0, 0, height + .5), .03, "iron")
    head = m.part((0, 0, height + .5), -22)
    head.rod((0, -.6, 0), (0, .25, 0), .11, "iron")
    fan = head.part((0, -.55, 0), (0, U(0, 20), 0))
    for radius in (.55, 1.1):
        fan.ring(radius, .016, (0, 0, 0), "iron", (90, 0, 0))
    for i in range(18):
        spoke = fan.part(turn=(0, i * 20, 0))
        spoke.rod((0, 0, 0), (0, 0, 1.1), .01, "iron")
        if i not in (4, 11):
            spoke.slab([(-.06, .42), (.06, .42), (.18, 1.3), (-.18, 1.3)], .008,
                       "enamel a8402c" if i % 3 == 0 else "enamel d8d0b8", turn=(0, 0, 25))
    tail = head.part(turn=50)
    tail.rod((0, 0, 0), (1.5, 0, 0), .022, "iron")
    tail.slab([(.9, -.12), (2.1, -.45), (1.85, 0), (2.1, .45), (.9, .12)], .012, "enamel a8402c")


@prop
def water_tower(m, legs=3.6, words=""):
    """A staved tank 3 wide and 2.3 high under a cone roof, on legs; 3.3 taller than `legs` in all."""
    m.trestle(1.45, 1.15, legs, 2, .2, "wood")
    m.deck(3.4, 3.4, (0, 0, legs + .12), "grey", .25, .07)
    for y in (-1.15, 0, 1.15):
        m.beam((-1.75, y, legs), (1.75, y, legs), .18, "wood")
    for i in range(40):
        m.part(turn=i * 9).box((.23, .05, 2.3 + U(0, .04)), (0, -1.48 + U(-.006, .006), legs + 1.3), "painted 96482f")
    m.rod((0, 0, legs + .2), (0, 0, legs + 2.3), 1.44, "soot")
    for z in (.35, .75, 2.2):
        m.hoop(1.49, 1.53, .06, "iron", (0, 0, legs + z))
    for row in range(4):
        r, z = 1.75 - row * .42, legs + 2.4 + row * .21
        m.lathe([(r, z - .03), (r, z + .02), (max(0, r - .5), z + .24)], "rust" if row % 2 else "grey", sides=14)
    m.ball(.09, (0, 0, legs + 3.33), "iron")
    m.tube([(.8, -1.1, legs + .45), (1.3, -1.7, legs + .35), (1.9, -2.1, legs - .1), (1.95, -2.15, legs - .5)], .1,
           "tin")
    m.tube(sag((1.1, -1.1, legs + 2.3), (1.85, -2.05, legs + .05), .15), .012, "iron")
    for i, letter in enumerate(words):
        m.part(turn=(i - (len(words) - 1) / 2) * 13).text(letter, .44, (0, -1.52, legs + 1.45), "plain ecdcb4")


@prop
def well(m):
    """A stone well with a windlass under a shingled roof: 1.6 wide, 2.5 high."""
    for row in range(4):
        for i in range(12):
            m.part(turn=i * 30 + row * 15).cushion((.39, .26 + row // 3 * .06, .23), (0, -.62, .1 + row * .19),
                                                   "stone", (U(-3, 3), U(-3, 3), U(-4, 4)), square=.45)
    m.lathe([(.68, 0), (.68, .7), (.54, .7), (.54, .3), (0, .3)], "plain 3a3028")
    for s in (-1, 1):
        m.beam((s * .78, 0, 0), (s * .76, 0, 2.35), .11, "wood")
        m.beam((s * .77, -.5, 2.02), (s * .77, .5, 2.02), .07, "wood")
        slope = m.part((0, 0, 2.48), (0, 0, 90 + s * 90)).part(turn=(35, 0, 0))
        for row in range(3):
            for x in spread(-.9, .9, 11):
                slope.box((.17, U(.33, .38), .02), (x + row % 2 * .04, -.15 - row * .25, 0), "grey", (-6, 0, U(-2, 2)))
    m.log((-.85, 0, 1.4), (.85, 0, 1.4), .07, "oak")
    m.tube([(.85, 0, 1.4), (.97, 0, 1.4), (.97, -.1, 1.15), (1.17, -.1, 1.15)], .016, "iron", False)
    m.tube([(-.2 + a * .0052, -.085 * cos(a), 1.4 + .085 * sin(a)) for a in spread(0, 11 * tau, 110)], .015, "rope",
           False)
    m.twist([(.16, -.085, 1.4), (.16, -.085, .4)], .015, "rope")


@prop
def grave(m, marker=None, words="R.I.P.", mound=True):
    """marker: "cross", "board" or "stone", about 1 high; the heap of stones reaches 1.6 towards the front."""
    marker, head = marker or pick("cross", "board", "stone"), m.part(turn=(U(-6, 4), U(-8, 8), 0))
    if marker == "cross":
        head.box((.11, .04, 1.25), (0, 0, .58), "painted d8ccb0")
        head.box((.68, .035, .13), (0, -.035, .88), "painted d8ccb0", (0, U(-4, 4), 0))
        head.text(words, .1, (0, -.056, .88), "ink")
    else:
        thick = .13 if marker == "stone" else .04
        arch = [(.2 * cos(a), .72 + .2 * sin(a)) for a in spread(0, pi, 9)]
        head.slab([(-.26, -.1), (.26, -.1), (.26, .7), *arch, (-.26, .7)], thick, "stone" if thick > .1 else "grey")
        head.text(words, min(.14, .7 / max(1, len(words))), (0, -thick / 2 - .002, .54), "ink")
        head.text(str(int(U(1868, 1884))), .1, (0, -thick / 2 - .002, .37), "ink")
        for size, z in (((.025, .004, .16), .76), ((.1, .005, .025), .785)):
            head.box(size, (0, -thick / 2, z), "ink")
    if mound:
        m.ball((.38, .78, .15), (0, -.85, 0), "plain 8a6844")
        m.lumps((.38, .75, .15), (0, -.85, .02), .09, 55, "stone")


@along
def bunting(m, points, droop=.5, colours=("b8402c", "e6d8b4", "3f7078", "d9a83c")):
    """Faded pennants on a cord hung from point to point."""
    for a, b in zip(points, points[1:]):
        cord = sag(a, b, droop, max(4, round((b - a).length / .32)))
        m.tube(cord, .007, "rope")
        for i, (p, q) in enumerate(zip(cord, cord[1:])):
            tip = (p + q) / 2 + Vector((U(-.06, .06), U(-.12, .12), -U(.3, .38)))
            if chance(.9):
                m.sheet(lambda u, v: p.lerp(q, .06 + u * .88).lerp(tip, v) + Vector((0, .025 * sin(v * 6 + i), 0)), 2,
                        4,
                        f"cloth {colours[i % len(colours)]}")


GARMENTS = (  # width, drop, and which of the rectangle is cloth
    (.95, .72, lambda u, v: abs(u - .5) < .25 or .7 < v + abs(u - .5) * .1 and abs(u - .5) < .5),
    (.5, 1, lambda u, v: v < .32 or abs(u - .5) > .04 + v * .07),
    (.9, .95, lambda u, v: True),
    (.7, .85, lambda u, v: abs(u - .5) < .24 + v * .28),
)


@along
def laundry(m, points, droop=.18):
    """Shirts, long johns and sheets pegged on a line hung from point to point."""
    for a, b in zip(points, points[1:]):
        m.tube(sag(a, b, droop), .007, "rope")
        span, start, turn = (b - a).length, .25, int(U(0, 4))

        def line(distance):
            t = distance / span
            return a.lerp(b, t) - Vector((0, 0, 4 * droop * t * (1 - t)))
        while start + GARMENTS[turn % 4][0] < span - .1:
            (width, drop, keep), seed = GARMENTS[turn % 4], U(0, 99)
            m.sheet(lambda u, v: line(start + u * width) + Vector(
                (v * v * .07, (.035 * sin(u * 16 + seed) + .14 * wobble(u * 2, v * 2, seed)) * (v + .1), -v * drop)),
                24, 20, "cloth " + ("7f9cb0", "b85a48", "e8dfc8", "c9a860")[turn % 4], keep=keep)
            for u in (.28, .72):
                m.box((.016, .025, .08), line(start + u * width), "pine")
            start, turn = start + width + U(.05, .25), turn + 1


@prop
def bell(m):
    """A bronze bell 0.5 wide that hangs 0.6 below its yoke at the origin."""
    m.box((.8, .12, .13), (0, 0, 0), "oak")
    m.lathe([(0, -.1), (.08, -.1), (.125, -.15), (.14, -.3), (.17, -.43), (.245, -.54), (.25, -.57), (.22, -.57),
             (.12, -.35), (0, -.2)], "brass")
    for radius, z in ((.133, -.2), (.2, -.475)):
        m.ring(radius, .007, (0, 0, z), "copper")
    for x, _ in around(.05, 2):
        m.box((.03, .14, .2), (x, 0, -.025), "iron")
    m.ball(.04, (.03, 0, -.58), "iron")
