"""Bottles, cans and buckets. Each liquid has a bottle of its own shape."""

from .finishes import (BRASS, COPPER, CORK, FIRECLAY, GLASS, GOLD, HEMP, INK, IRON, MOLTEN, OAK, PAPER, RED, RED_INK, STEEL,
                       TIN, Finish, liquid)
from .model import item
from .outlines import arc, circle, rectangle, rounded, scaled, star, symmetric

BLUE, GREEN, YELLOW, PURPLE, CORROSIVE = "2478f0", "34c03c", "ffc810", "9038d0", "e8241c"
RUM_GLASS = Finish("5c2008", "b85c14", .1, grain=(12, 12, 12), bump=0, stained=0, glow=.12)


def _filled(profile, height):
    """The part of a vessel's profile below `height`, closed by a level surface."""
    below = [profile[0]]
    for (r0, z0), (r1, z1) in zip(profile, profile[1:]):
        if z1 >= height:
            return below + [(r0 + (r1 - r0) * (height - z0) / (z1 - z0), height), (0, height)]
        below.append((r1, z1))
    return below


def _bottle(m, profile, soft, colour, height, corked=True, sides=36):
    """Glass is drawn only above the liquid, which keeps its colour pure."""
    profile = rounded(profile, soft, False)
    neck, top = profile[-1]
    wet = _filled(profile, height) if height > 0 else []
    m.lathe(wet[-2:-1] + profile[max(0, len(wet) - 2):], GLASS, 0, sides)
    m.hoop(neck * 1.05, top, neck * .2, GLASS)
    if wet:
        m.lathe(wet, liquid(colour), 0, sides)
    if corked:
        m.at((0, top), scale=neck).lathe([(0, -1), (.8, -1), (1.05, 1.2), (0, 1.2)], CORK, .15)


def _drop(size, z):
    return scaled(rounded(symmetric([(0, -1), (.9, -.8), (.6, .2), (0, 1.2), (0, 1.2)])), size, (0, z))


@item
def bamarillo(m, corked=True):
    """The yellow liquid, in a conical flask."""
    _bottle(m, [(0, 0), (6.8, 0), (1.7, 11), (1.7, 15)], 1.4, YELLOW, 8.4, corked)
    m.coil(1.8, 11.8, 13, 3, .2, HEMP)
    for z in (2.5, 4.2, 5.9):
        m.label(rectangle(-1.2, 1.2 if z == 4.2 else .4, z - .1, z + .1), 6.9 - z * .46, INK)


@item
def bazul(m, corked=True):
    """The blue liquid, in a round flask."""
    _bottle(m, [(0, 0)] + arc(5.6, -62, 70, (0, 5)) + [(1.5, 11.4), (1.5, 15.5)], .5, BLUE, 8.4, corked)
    m.drum(1.75, 11.4, 12.6, BRASS)
    m.hoop(2.9, .3, .45, BRASS)


@item
def bverde(m, corked=True):
    """The green liquid, in a tall square bottle."""
    _bottle(m.at(turn=(0, 0, 45)), [(0, 0), (5.2, 0), (5.2, 12), (1.9, 13.6)], .5, GREEN, 11, False, 4)
    _bottle(m, [(1.7, 13.2), (1.5, 14), (1.5, 16)], .3, GREEN, 0, corked)
    m.plate(rounded(rectangle(-2.2, 2.2, 3.4, 8.4), .7), .06, PAPER, -3.72)
    m.plate(_drop(1.5, 5.8), .06, INK, -3.78)


def _skull(m, z, size, around):
    for lean in (-1, 1):
        bone = [(-1.5, -1.5), (1.5, -.3), (1.5, -.62), (-1.5, -1.82)]
        m.label(scaled([(x * lean, y) for x, y in bone], size, (0, z)), around + lean * .01, INK)
    head = rounded(symmetric([(.55, -.85), (.55, -.3), (1.1, -.1), (1, 1.3)]))
    m.label(scaled(head, size, (0, z)), around + .03, INK)
    for x in (-.42, .42):
        m.label(circle(size * .29, (x * size, z + size * .28)), around + .07, PAPER)


@item
def botellon(m, level=0, colour=BLUE, corked=False, skull=False, label_top=18.6):
    """The big bottle. `level` runs from 0, empty, to 1, full to the shoulder."""
    _bottle(m, [(0, 0), (11, 0), (11, 23), (2.9, 27), (2.9, 33)], 6, colour, level * 22, corked)
    m.tube([(2.8, 30.5), (9.5, 32), (11.5, 26), (8.6, 23)], 1, GLASS)
    m.coil(3.1, 27.8, 29.6, 3, .34, HEMP)
    m.lathe([(0, -.2), (8.6, -.2), (10.6, 2), (11.1, 5)], OAK, 2)
    for radius, z in ((9.3, .5), (10.4, 1.9), (11, 3.4), (11.2, 5)):
        m.rope([(x, y, z) for x, y in arc(radius, 90, 460)], .8, HEMP)
    if skull:
        m.label(rounded(rectangle(-5.6, 5.6, label_top - 11.8, label_top), 2), 11.1, PAPER)
        _skull(m, label_top - 4.9, 3.1, 11.2)
    for z in () if skull else (9, 13, 17):
        m.label(rectangle(-2.2, 2.2, z - .25, z + .25), 11.08, PAPER)


@item
def acido(m):
    """The big bottle of the corrosive mixture, as it is taken from under the storehouse's funnel: filled as high as the
    jug stands filled there, open, with its poison label just under the level."""
    level = .67
    botellon.build(m, level, CORROSIVE, skull=True, label_top=level * 22 - .4)


@item
def ron(m):
    m.lathe([(0, 0), (5, 0), (5, 15), (1.8, 17.5), (1.5, 24), (0, 24)], RUM_GLASS, 2)
    m.lathe([(1.75, 21), (1.8, 23), (2.1, 23.4), (2, 25), (0, 25.2)], RED_INK)
    m.label(rounded(rectangle(-5.6, 5.6, 3, 12.4), 1.2), 5.05, PAPER)
    for z in (3.9, 11.5):
        m.label(rectangle(-5, 5, z - .22, z + .22), 5.1, RED_INK)
    m.text("XXX", 4.3, (0, 7), INK, 5.12)
    m.label(star(5, 1, .42, (0, 10.1)), 5.1, RED_INK)


@item
def aceite(m):
    """An engineer's oil can with a drop at its spout."""
    m.lathe([(0, 0), (6, 0), (6, 7), (2, 10.6), (2, 12), (0, 12)], COPPER, .8)
    for z in (.4, 6.8):
        m.hoop(6, z, .4, BRASS)
    m.drum(2.4, 11.2, 12.6, BRASS)
    m.tube([(0, 12), (-.4, 16), (-6, 19.5), (-11, 19.6)], [1.2, .95, .65, .42], BRASS)
    m.tube([(3.4, 9), (8, 12), (11.4, 7), (8.6, 2.6), (5.8, 2.4)], .6, BRASS, depth=1.6)
    m.at((-11.4, 16.6)).lathe([(0, -1.2), (1.4, -1), (.9, .6), (0, 2.6)], liquid("e8a020"), 2)
    m.label(circle(2.6, (0, 3.6)), 6.05, PAPER)
    m.label(_drop(1.7, 3.5), 6.1, INK)


@item
def balde(m, fill=0, handle=0, spilling=False):
    """The bucket. `fill` runs from 0 to 1; `handle` is how many degrees the bail has fallen backwards."""
    m.lathe([(0, 1), (10, 1), (10, 0), (10.3, 0), (14, 24), (13.6, 24), (10, 1.5), (0, 1.5)], TIN, 0)
    for z, wire in ((.5, .6), (7, .35), (17, .35), (24, .75)):
        m.hoop(10.2 + z * .154, z, wire, STEEL)
    for side in (-1, 1):
        m.box((.8, 3.2, 5.5), (side * 14.2, 23.6), IRON)
    for z in (3, 10, 14, 20.5):
        m.rivets([(0, z)], -10.3 - z * .154, .45, IRON)
    bail = m.at((0, 25), (-handle, 0, 0), (1, 1, .9))
    bail.tube(arc(14.6, -5, 185), .6, STEEL, 0)
    bail.at((0, 14.2), lean=90).lathe([(0, -4.5), (1.3, -4.5), (1.9, 0), (1.3, 4.5), (0, 4.5)], RED, 1)
    if fill:
        z = 1.5 + 21.5 * fill
        radius = 9.8 + z * .16
        m.lathe([(radius * i / 30, z + .16 * (i % 6 in (2, 3))) for i in range(31)], liquid("38a4e8"), 1)
    if spilling:
        _overflow(m)


def _overflow(m):
    water = liquid("60c0f4")
    for x, y, length in ((-4, -13.4, 12), (-7, -12.2, 7), (6, -12.7, 9)):
        foot = 1 - length * .011
        m.tube([(x * .9, y * .9, 23.4), (x, y, 26), (x * 1.08, y * 1.08, 23), (x * foot, y * foot, 24 - length)],
               [1.8, 1.5, 1.2, .8], water)
        m.ball(1.35, (x * foot, y * foot, 24 - length), water)


@item
def baldel(m):
    balde.build(m, 1, spilling=True)


@item
def crisol(m, contents=None):
    """The crucible, holding None, "nuggets" or "molten" gold."""
    wall = rounded([(0, 0), (4.6, 0), (7, 5), (7.6, 11), (6.4, 11), (5.6, 5), (3.6, 1.6), (0, 1.6)], 1.2, False)

    def with_lip(x, y, z):
        pull = max(0, 1 - abs(y) / 2.6) * max(0, z - 7) / 4 * (x < 0)
        return x - 2.2 * pull, y, z - .7 * pull

    m.loft([[with_lip(x, y, z) for x, y in circle(r, steps=48)] for r, z in wall], FIRECLAY)
    m.lathe([(6.9, 5.4), (7.4, 5.4), (7.6, 7.2), (7, 7.2)], IRON, .1)
    m.rivets([(0, 6.3)], -7.5, .5, STEEL)
    m.tube([(7, -1.6, 6.3), (11.6, -1.8, 8), (11.6, 1.8, 8), (7, 1.6, 6.3)], .6, IRON)
    if contents == "molten":
        m.lathe([(6.5, 10.1), (0, 10.5)], MOLTEN)
        m.tube([(-5, 10), (-9.8, 10.8), (-10.6, 7), (-10.4, 3.6)], [1.3, .9, .55, .5], MOLTEN)
        m.ball(.95, (-10.4, 3.2), MOLTEN, (1, 1, 1.3))
    if contents == "nuggets":
        for x, y in circle(3.8, steps=7):
            m.nugget((2.1, 2.1, 1.8), (x, y, 10.2), GOLD)
        m.nugget((2.8, 2.6, 2.2), (0, 11.6), GOLD)


@item
def fundido(m):
    crisol.build(m, "molten")
