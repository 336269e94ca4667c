"""The works of a mine: track, carts, timbering and sluices."""
from math import cos, pi, sin, tau

from mathutils import Vector

from ..chance import U
from .lamps import lantern
from .layout import around, pick, spread, stations
from .machinery import gear
from .workbench import along, prop

GAUGE = .6


@along
def rails(m, points, gauge=GAUGE):
    """Track on sleepers through the points; the rail heads are 0.16 above them. Mine gauge is 0.6, main line 1.4."""
    track = stations(points, .25)
    sides = [(facing @ Vector((0, 0, 1))).cross((0, 0, 1)).normalized() for _, facing in track]
    section = ((-.04, .07), (.04, .07), (.01, .09), (.01, .125), (.024, .135), (.022, .16), (-.022, .16), (-.024, .135),
               (-.01, .125), (-.01, .09))
    for s in (-1, 1):
        rings = [[at + side * (s * gauge / 2 + x) + Vector((0, 0, z)) for x, z in section]
                 for (at, _), side in zip(track, sides)]
        m.loft(rings, "iron")
        m.strands([[at + side * s * gauge / 2 + Vector((0, 0, .155)) for (at, _), side in zip(track, sides)]], .014,
                  "tin")
    for (at, _), side in list(zip(track, sides))[::2]:
        tie = m.part(at, side.to_track_quat("X", "Z").to_euler().z * 180 / pi + U(-4, 4))
        tie.box((gauge * 1.35 + U(.25, .4), .13 + gauge * .05, .1), (U(-.04, .04), 0, .025), pick("wood", "grey"))
        for s in (-1, 1):
            tie.box((.15, .07, .02), (s * gauge / 2, 0, .08), "rust")


@prop
def ore_cart(m, load="ore", number="7"):
    """Runs along X on mine gauge: 1.3 x 0.85, 1.05 high (raise it 0.14 onto rails). load: "ore", "gilt" or None."""
    for x in (-.34, .34):
        m.rod((x, -.36, .19), (x, .36, .19), .025, "iron")
        for s in (-1, 1):
            wheel = m.part((x, s * GAUGE / 2, .19), (90, U(0, 60), 0))
            wheel.hoop(.135, .175, .07, "iron")
            wheel.hoop(.135, .195, .015, "iron", (0, 0, s * .035))
            wheel.rod((0, 0, -.05), (0, 0, .05), .045, "iron")
            for a, b in around(.15, 6):
                wheel.rod((0, 0, 0), (a, b, 0), .016, "iron")
    m.box((1.25, .46, .1), (0, 0, .32), "wood")
    m.box((1, .58, .04), (0, 0, .4), "rust")
    for angle, half, out in ((0, .5, .3), (90, .3, .5), (180, .5, .3), (270, .3, .5)):
        side = m.part(turn=angle).part((0, -out, .39), (10, 0, 0))
        side.slab([(-half, 0), (half, 0), (half + .1, .6), (-half - .1, .6)], .02, "rust")
        side.box((2 * half + .25, .05, .055), (0, -.005, .59), "iron")
        for s in (-1, 1):
            side.beam((s * (half - .03), -.012, 0), (s * (half + .07), -.012, .58), .07, "iron", .018)
            for t in spread(.1, .85, 5):
                side.ball(.014, (s * (half - .03 + t * .1), -.022, t * .6), "tin")
        side.text(number * (half > .4), .3, (0, -.012, .3), "plain e0d4b0")
        if half < .4:
            side.tube([(-.2, 0, .5), (-.18, -.1, .5), (.18, -.1, .5), (.2, 0, .5)], .014, "iron", False)
    if load:
        m.ball((.54, .34, .14), (0, 0, .92), load)
        m.lumps((.52, .32, .18), (0, 0, .93), .075, 110, load)


@prop
def mine_portal(m, width=2, height=2.2, words="", depth=3, dark=True):
    """Timber sets round an opening of that size, running `depth` back; dark lines the tunnel with blackness."""
    half = width / 2
    for y in spread(0, depth, max(1, round(depth) + 1)):
        m.beam((-half - .5, y, height + .14), (half + .5, y, height + .14 + U(-.03, .03)), .3, "wood")
        for s in (-1, 1):
            m.beam((s * (half + .22), y, -.05), (s * (half + .12), y, height), .26, "wood")
            m.beam((s * (half + .08), y, height - .5), (s * (half - .42), y, height + .04), .14, "grey")
    for s in (-1, 1):
        m.box((.14, .02, .5), (s * (half + .12), -.15, height), "iron")
        for z in (-.17, .17):
            m.ball(.028, (s * (half + .12), -.16, height + z), "rust")
        if depth:
            m.boards(depth, height + .3, (s * (half + .36), depth / 2, height / 2 + .15), "grey", .24, turn=90)
    for x in spread(-half - .35, half + .35, round(width / .2) + 3):
        m.box((.21, depth + U(.5, .8), .05), (x, depth / 2, height + .32), "grey", (0, U(-4, 4), 0))
    if dark and depth:
        m.box((width + .7, .05, height + .3), (0, depth, height / 2 + .15), "soot")
        m.box((width + .7, depth, .02), (0, depth / 2, height + .28), "soot")
    if words:
        sign = m.part((0, -.19, height + .2), (0, U(-3, 3), 0))
        sign.box((width * .8, .035, .34), (0, 0, 0), "painted d8c8a0")
        sign.text(words, min(.28, width * 1.15 / len(words)), (0, -.02, 0), "ink")
    m.put(lantern, (half + .12, -.24, height - .22), power=0, hang=.05)


@prop
def headframe(m, height=7):
    """The winding tower over a shaft, 3 wide; its back stays reach 5 towards +X."""
    m.trestle(1.4, .65, height, 3, .24, "wood")
    m.deck(2.2, 1.9, (0, 0, height), "grey", .22, .06)
    for s in (-1, 1):
        m.beam((.6, s * .6, height - .1), (4.6, s * 1.2, -.05), .24, "wood")
        m.beam((1, s * 1, height * .45), (2.8, s * .93, height * .45), .14, "wood")
        m.slab([(0, 0), (1.1, 0), (.65, .95), (.45, .95)], .1, "wood", (-.1, s * .2, height))
        m.part((0, s * 1.3, .3)).boards(2.6, .6, (0, 0, 0), "grey", .2)
    sheave = m.part((.45, 0, height + .9), (90, 0, 0))
    sheave.hoop(.72, .84, .12, "enamel 96402a")
    sheave.rod((0, 0, -.32), (0, 0, .32), .1, "iron")
    for x, y in around(.75, 10):
        sheave.rod((0, 0, 0), (x, y, 0), .028, "iron")
    m.rod((-.38, 0, height + .9), (-.38, 0, 2.2), .02, "black")
    m.rod((1.15, 0, height + 1.35), (5.2, 0, .5), .02, "black")
    m.lathe([(0, 1), (.3, 1), (.42, 1.4), (.38, 1.8), (0, 1.7)], "rust", (-.38, 0, 0))
    m.tube([(-.76, 0, 1.75), (-.38, 0, 2.2), (0, 0, 1.75)], .025, "iron")
    m.put(winch, (5.2, 0, 0), 90)


@prop
def winch(m, cable=True):
    """A geared drum of cable, 1.3 wide and 1.0 high; without its cable the drum is bare."""
    for s in (-1, 1):
        m.box((.14, 1, .12), (s * .45, 0, .06), "wood")
        for y in (-.4, .4):
            m.beam((s * .45, y, .1), (s * .45, 0, .68), .07, "enamel 3f5c50")
        m.hoop(0, .3, .025, "rust", (s * .33, 0, .62), (0, 90, 0))
    m.rod((-.6, 0, .62), (.62, 0, .62), .03, "iron")
    m.rod((-.32, 0, .62), (.32, 0, .62), .18, "black")
    if cable:
        m.tube([(-.3 + a * .0068, .19 * cos(a), .62 + .19 * sin(a)) for a in spread(0, 14 * tau, 170)], .021, "rope",
               False)
    m.put(gear, (.54, 0, .62), 90, radius=.38)
    m.tube([(-.58, 0, .62), (-.58, -.2, .9), (-.8, -.2, .9)], .02, "iron", False)


@prop
def sluice(m, length=4, high=1.5, low=.5, water=False):
    """A riffled flume on trestles, 0.55 wide, falling along +X from `high` to `low`."""
    for t in spread(.06, .94, round(length / 1.3) + 1):
        x, z = (t - .5) * length, high + (low - high) * t
        for s in (-1, 1):
            m.beam((x, s * (.34 + z * .14), -.03), (x, s * .3, z + .33), .08, "wood")
        m.beam((x, -.42, z - .07), (x, .42, z - .07), .08, "wood")
        m.beam((x + .05, -.32 - z * .13, .08), (x + .05, .33, z - .12), .06, "grey", .03)
    run = Vector((length, 0, low - high))
    flume = m.part((0, 0, (high + low) / 2), (0, run.angle((1, 0, 0)) * 180 / pi, 0))
    flume.deck(run.length, .5, (0, 0, 0), "wood")
    for s in (-1, 1):
        flume.boards(run.length, .28, (0, s * .25, .12), "grey", .14)
    for x in spread(-length / 2 + .1, length / 2 - .1, round(length / .3)):
        flume.box((.04, .48, .07), (x, 0, .05), "oak")
    flume.box((run.length - .02, .47, .02), (0, 0, .06 if water else .02), "water" if water else "plain 9a8458")


@prop
def ore_heap(m, radius=.8, colour=None):
    """Broken ore, coal or slag, half as high as its radius."""
    ore = f"plain {colour}" if colour else "ore"
    m.ball((radius * .9, radius * .75, radius * .46), (0, 0, 0), ore)
    m.lumps((radius, radius * .82, radius * .5), (0, 0, 0), .085, round(330 * radius ** 2), ore)
    m.lumps((radius * 1.4, radius * 1.2, 0), (0, 0, .01), .05, 40, ore)


def _handled(m, lean):
    return m.part(turn=(-lean, U(-4, 4), 0))


@prop
def pickaxe(m, lean=14):
    """Stands on its head, 0.95 high, leaning back by `lean` degrees (88 lying)."""
    m = _handled(m, lean)
    m.tube([(0, 0, 0), (0, 0, .5), (0, 0, .95)], (.026, .018, .018, .023), "pine")
    m.tube([(x, 0, .04 + x * x * .9) for x in spread(-.33, .33, 7)], (.003, .02, .034, .02, .003), "iron")
    m.box((.075, .065, .085), (0, 0, .05), "iron")


@prop
def pitchfork(m, lean=14):
    """Stands on its handle, 1.7 high."""
    m = _handled(m, lean)
    m.rod((0, 0, 0), (0, 0, 1.3), .017, "pine")
    m.rod((0, 0, 1.22), (0, 0, 1.36), .022, "iron", .012)
    for x in spread(-.11, .11, 4):
        m.tube([(0, 0, 1.35), (x * .9, 0, 1.39), (x, .015, 1.52), (x * 1.05, -.04, 1.72)], (.01, .008, .003), "tin")
