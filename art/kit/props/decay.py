"""What is left when everyone has gone: webs, rags, splinters and the outlaw's bird."""
from math import cos, pi, sin, tau

from mathutils import Vector

from ..chance import U
from .layout import chance, pick, rounded, spread, wobble
from .workbench import prop


@prop
def cobweb(m, size=.7, corner="left"):
    """Fills a top corner of a wall facing -Y; the origin is the corner. corner: "left" or "right"."""
    way = 1 if corner == "left" else -1
    spokes = [Vector((way * cos(a), -.04 - .1 * sin(a * 2), -sin(a))) * size * (1 - .24 * sin(a * 2)) * U(.92, 1.08)
              for a in (t + U(-.05, .05) for t in spread(.03, pi / 2 - .03, 7))]
    threads = [[(0, 0, 0), spoke] for spoke in spokes]
    for t in spread(.16, .95, 9):
        for a, b in zip(spokes, spokes[1:]):
            if chance(.88):
                threads.append([(a.lerp(b, k) * t) * (1 - .3 * k * (1 - k)) for k in spread(0, 1, 5)])
    for spoke in spokes[1:5]:
        threads.append([spoke + Vector((U(-.02, .02), 0, -k * U(.05, .16))) * size for k in range(3)])
    threads += [[pick(*spokes) * U(.05, .5), pick(*spokes) * U(.05, .5) + Vector((0, 0, .001))] for _ in range(24)]
    m.glowing(m.strands(threads, .003 * size ** .5, "silk"))


@prop
def torn_cloth(m, width=1, height=1.2, colour="c9b890"):
    """A holed and tattered hanging; the origin is the middle of its top, nailed at both corners."""
    seed = U(0, 99)

    def hang(u, v):
        hem = 1 - .55 * abs(wobble(u * 6, seed, 0)) - .2 * abs(wobble(u * 19, seed, 3))
        return ((u - .5) * width * (1 - v * .12), -.05 + .04 * (v + .2) * sin(u * 20 + v * 3 + seed),
                -v * height * hem - .1 * width * sin(u * pi))
    m.sheet(hang, 44, 36, f"cloth {colour}", keep=lambda u, v: wobble(u * 7, v * 4, seed) < .62 - v * .36)
    for s in (-1, 1):
        m.ball(.012, (s * width * .49, -.055, -.015), "iron")


@prop
def broken_boards(m, count=6, reach=.6):
    """Splintered ends of boards lying over each other within `reach`."""
    for i in range(count):
        half, wide = U(.2, .55), U(.05, .09)
        splinters = [(half + U(0, .16) * (k % 2) - U(0, .05), y) for k, y in enumerate(spread(-wide, wide, 7))]
        board = m.part((U(-reach, reach) * .7, U(-reach, reach) * .5, .02 + i * .014), (U(-8, 8), U(-7, 7), U(0, 360)))
        board.slab([(-half, wide), (-half, -wide), *splinters], .025, pick("grey", "wood", "painted 7a8a7c"),
                   turn=(90, 0, 0))
        board.rod((.05 - half, 0, 0), (.06 - half, .01, .06), .004, "rust")


@prop
def hat(m, style="cowboy", colour=None):
    """Lies on its brim. style: "cowboy" (0.42 across) or "sombrero" (0.65). Turn (80, 0, 0) to hang it on a wall."""
    wide = style == "sombrero"
    felt = f"cloth {colour or ('c9a860' if wide else pick('6a4c30', '9a7a50', '4c443c'))}"
    profile = rounded([(.33, .07), (.29, 0), (.11, 0), (.09, .03), (.05, .22), (0, .22)] if wide else
                      [(.21, .005), (.16, 0), (.1, 0), (.095, .02), (.082, .125), (.04, .118), (0, .09)])

    def shape(u, v):
        r, z = profile[round(v * (len(profile) - 1))]
        x, y = r * cos(u * tau), r * sin(u * tau)
        return (x, y, z + .005) if wide else (x * .88, y * 1.1, z + .005 + 5.5 * max(0, abs(x) - .1) ** 2)
    m.sheet(shape, 28, len(profile) - 1, felt, thick=.005)
    m.part(scale=1 if wide else (.88, 1.1, 1)).lathe([(.104, .018), (.094, .048)],
                                                    "cloth 9a2c20" if wide else "leather 24180f")
    if wide:
        m.ring(.33, .009, (0, 0, .075), "cloth 9a2c20")


@prop
def crow(m, pose="perch"):
    """Stands on its origin looking towards -X: 0.48 long, 0.3 high. pose: "perch", "caw", "peck" or "fly"."""
    m = m.part(turn=-90)
    if pose != "fly":
        for s in (-1, 1):
            m.tube([(s * .025, .01, .11), (s * .025, .025, .06), (s * .025, 0, .005)], (.013, .005, .004), "ink", False)
            m.strands([[(s * .025, 0, .005), (s * .025 + x, y, .002)] for x, y in ((-.02, -.03), (0, -.04), (.02, -.03),
                                                                                  (0, .03))], .004, "ink")
    body = m.part((0, 0, .15), ({"perch": -32, "caw": -12, "peck": 24, "fly": -4}[pose], 0, 0))
    body.clay((((0, 0, 0), (.056, .105, .06)), ((0, -.05, .005), (0, -.125, .028), .05, .033),
               ((0, .04, 0), (0, .15, .005), .042, .014), ((0, -.135, .032), (.033, .042, .035))), "feather", .007)
    head = body.part((0, -.14, .033), (26 if pose == "perch" else 0, 0, 0))
    gape = .022 * (pose == "caw")
    head.tube([(0, -.02, .004), (0, -.06, .005 + gape * .5), (0, -.1, gape - .006)], (.016, .012, .001), "glaze 34343a")
    head.tube([(0, -.02, -.008), (0, -.09, -.009 - gape * 1.4)], (.011, .002), "glaze 34343a")
    for s in (-1, 1):
        head.ball(.0075, (s * .027, -.016, .01), "glaze e0b040")
        head.ball(.004, (s * .033, -.017, .01), "soot")
        if pose == "fly":
            wing = body.part((s * .03, -.03, .03), (0, -s * 32, 0))
            wing.ball((.13, .05, .012), (s * .1, -.005, 0), "feather")
            for t in spread(0, 1, 12):
                wing.part((s * (.02 + .2 * t ** .7), -.015, 0), -s * 95 * t * t).ball(
                    (.017, .075 + t * .035, .004), (0, .065 + t * .03, 0), "feather")
        else:
            body.ball((.018, .095, .044), (s * .046, .02, .012), "feather", (0, 0, s * 9))
            for i in range(4):
                body.ball((.006, .085, .013), (s * (.036 - i * .003), .09 + i * .014, i * .011 - .012), "feather",
                          (3, 0, s * 14))
    for angle in spread(-1, 1, 5):
        body.part((0, .1, .004 - abs(angle) * .008), angle * (24 if pose == "fly" else 7)).ball(
            (.016, .095, .007), (0, .085, 0), "feather")
