"""Wheels and what rolls on them. A wagon is seen from its side, with its tongue towards -X."""
from math import cos, pi, sin

from ..chance import U
from .containers import barrel, crate, sack
from .layout import around, spread, wobble
from .workbench import prop


def _wheel(m, radius, wood, missing=()):
    """Lies in the XY plane around its hub."""
    m.hoop(radius - .075, radius - .014, .055, wood)
    m.hoop(radius - .014, radius, .064, "iron")
    m.lathe([(0, -.13), (.05, -.13), (.085, -.05), (.085, .05), (.05, .13), (0, .13)], wood, sides=12)
    for z in (-.085, .085):
        m.hoop(.05, .078, .022, "iron", (0, 0, z))
    m.rod((0, 0, -.15), (0, 0, .15), .026, "iron")
    for i, (x, y) in enumerate(around(radius - .05, 14 if radius > .55 else 12)):
        reach = U(.3, .55) if i in missing else 1
        m.rod((0, 0, 0), (x * reach, y * reach, 0), .025, wood, .016)


@prop
def wagon_wheel(m, radius=.6, lean=12, broken=False, paint=None):
    """Stands on its rim and leans back by `lean` degrees (0 upright, 88 lying)."""
    hub = m.part((0, 0, .03), (-lean, 0, 0)).part((0, 0, radius), (90, U(0, 30), 0))
    _wheel(hub, radius, f"painted {paint}" if paint else "grey", (1, 2, 6) if broken else ())


def _running_gear(m, base, front, rear, wood, wrecked=False):
    for x, radius in ((-base / 2, front), (base / 2, rear)):
        m.beam((x, -.72, radius), (x, .72, radius), .09, "wood")
        m.box((.12, 1, .82 - radius), (x, 0, (.82 + radius) / 2), "wood")
        for y in (-.74, .74):
            if not (wrecked and x < 0 and y < 0):
                _wheel(m.part((x, y, radius), (90 + U(-2, 2), U(0, 30), 0)), radius, wood)
    m.beam((-base / 2, 0, front), (base / 2, 0, rear), .08, "wood")
    tip = (-base / 2 - 2, 0, .3 if wrecked else .05)
    m.beam((-base / 2, 0, front), tip, .075, "wood")
    m.beam((-base / 2 - .7, -.45, front * .76), (-base / 2 - .7, .45, front * .76), .055, "wood")


def _bed(m, length, height, wood):
    m.deck(length, 1.1, (0, 0, .84), "wood")
    for side in (-1, 1):
        m.boards(length, height, (0, side * .56, .84 + height / 2), wood, .17)
        m.part((side * length / 2, 0, 0), 90).boards(1.1, height, (0, 0, .84 + height / 2), wood, .17)
        for x in spread(-length / 2 + .06, length / 2 - .06, 5):
            m.box((.05, .03, height + .08), (x, side * .59, .82 + height / 2), "iron")
            for z in (.9, .78 + height):
                m.ball(.014, (x, side * .607, z), "tin")


def _seat(m, x, z, wood):
    for y in (-.42, .42):
        for bow in (-1, 1):
            m.tube([(x - .24, y, z + .08), (x, y, z + .08 + bow * .1), (x + .24, y, z + .08)], .014, "iron")
        m.tube([(x - .18, y * 1.25, z + .2), (x - .16, y * 1.3, z + .4), (x + .24, y * 1.25, z + .42)], .011, "iron")
        m.beam((x + .18, y, z + .18), (x + .27, y, z + .58), .035, "iron")
    m.box((.42, 1.1, .04), (x, 0, z + .19), wood)
    m.cushion((.4, 1.02, .1), (x, 0, z + .24), "leather 4a2a18")
    m.box((.03, 1.1, .18), (x + .24, 0, z + .52), wood, (0, 12, 0))
    m.beam((x + .35, -.64, .6), (x + .1, -.64, z + .5), .035, "wood")


@prop
def buckboard(m, paint="4f7a68", load=True, wrecked=False):
    """An open wagon, 2.7 x 1.6 and 1.7 high, plus 1.5 of tongue. A wrecked one has dropped a wheel."""
    body = m.part((0, 0, -.13), (9, -8, 0)) if wrecked else m
    _running_gear(body, 1.8, .48, .6, "painted a8482c", wrecked)
    _bed(body, 2.7, .32, f"painted {paint}")
    _seat(body, -.85, 1.14, f"painted {paint}")
    if load:
        body.put(crate, (.85, -.1, .86), U(-8, 8), size=(.7, .6, .6))
        body.put(barrel, (.1, .15, .86), 0, .85)
        body.put(sack, (-.25, -.25, .86), 10)
    if wrecked:
        m.put(wagon_wheel, (-1.2, -1.9, .03), 20, radius=.48, lean=82, broken=True, paint="a8482c")


@prop
def covered_wagon(m, paint="4a6a80", torn=False):
    """A prairie schooner, 3.6 x 1.7 and 2.9 high, plus 1.4 of tongue. Torn canvas bares the hoops."""
    _running_gear(m, 2.1, .52, .68, "painted a8482c")
    _bed(m, 3.2, .56, f"painted {paint}")
    _seat(m, -1.5, 1.25, "wood")
    seed = U(0, 99)

    def bow(u, v, slack=0):
        flare, angle = (2 * u - 1) ** 2, v * pi
        rise = sin(angle) ** .62 if 0 < v < 1 else 0
        sag = 1 - slack * (.075 * abs(sin(u * 4 * pi)) + .03 * wobble(u * 34 + seed, v * 4, 0)) * min(1, rise * 2)
        return ((u - .5) * (3 + .6 * rise), -cos(angle) * (.61 + .24 * rise) * sag,
                1.32 + rise * (1.32 + .2 * flare) * sag)
    m.sheet(lambda u, v: bow(u, v, 1), 64, 36, "canvas",
            keep=(lambda u, v: wobble(u * 4 + seed, v * 4, 1) + .2 * wobble(u * 25, v * 9, 0) < .16) if torn else None)
    for u in spread(0, 1, 5):
        m.tube([(x, y * .97, z - .02) for x, y, z in (bow(u, v) for v in spread(0, 1, 21))], .02, "pine", smooth=False)
    for end, inward in ((0, .12), (1, -.12)):
        def pucker(u, v):
            x, y, z = bow(end, v)
            return x - inward * u * (1 + .4 * sin(v * 60)), y * (1 - .45 * u), z + (1.75 - z) * u * .4
        m.sheet(pucker, 3, 60, "canvas")
    for side in (-1, 1):
        m.tube([(x, side * .62, 1.33 - i % 2 * .16) for i, x in enumerate(spread(-1.5, 1.5, 17))], .008, "rope", False)
    m.box((.5, .36, .04), (-.12, -.76, .82), "wood")
    m.put(barrel, (-.12, -.78, .84), 0, .56)
    m.put(crate, (1.1, 0, .86), 90, size=(.8, .6, .8))


@prop
def wheelbarrow(m, load="ore"):
    """1.6 long and 0.65 high; load is "ore", "straw" or None."""
    _wheel(m.part((-.62, 0, .24), (90, 0, 0)).part(scale=.6), .4, "wood")
    for s in (-1, 1):
        m.beam((-.66, s * .09, .24), (.85, s * .29, .56), .045, "wood")
        m.beam((.3, s * .22, .44), (.36, s * .25, 0), .045, "wood")
    tray = m.part((-.02, 0, .4), (0, -9, 0))
    tray.deck(.62, .46, (0, 0, 0), "grey")
    for angle, low, out in ((0, .31, .23), (90, .23, .31), (180, .31, .23), (270, .23, .31)):
        tray.part(turn=angle).slab([(-low, 0), (low, 0), (low + .09, .26), (-low - .09, .26)], .022, "grey",
                                   (0, -out, 0), (20, 0, 0))
    if load == "ore":
        tray.lumps((.33, .25, .16), (0, 0, .14), .06, 50, "ore")
    elif load:
        tray.ball((.36, .28, .17), (0, 0, .2), "straw")
        tray.wisps([(U(-.3, .3), U(-.22, .22), U(.25, .36)) for _ in range(400)], .22, "straw", .5)
