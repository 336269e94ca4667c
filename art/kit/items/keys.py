"""Keys stand bow up. Each has its own bow, bit and metal, so that none is told by colour alone."""

from .finishes import BRASS, BRONZE, GOLD, GUNMETAL, HONED, RED_CANVAS, RUST, STEEL, VERDIGRIS
from .model import item
from .outlines import circle, gear, rounded, symmetric


def _shank(m, length, radius, finish, wards):
    """The stem hanging from the origin, and its bit: `wards` are the lengths of the teeth, lowest first."""
    m.drum(radius, -length, 0, finish)
    m.ball(radius * 1.1, (0, -length), finish)
    for z, wire in ((-.5, .55), (-1.05, .35)):
        m.hoop(radius * 1.05, z, radius * wire, finish)
    foot, pitch = -length + .3, radius * 1.45
    edge = [(reach, foot + (i + end) * pitch) for i, reach in enumerate(wards) for end in (0, 1)]
    m.plate([(0, foot)] + edge + [(0, edge[-1][1])], radius * 1.1, finish, bevel=.08)


@item
def llavemetal(m):
    """The rusty key: a heavy gaoler's ring, bitten by rust."""
    m.at((0, 2.3), scale=(1.25, 1, 1)).ring(2.1, .62, RUST)
    _shank(m, 8.5, .62, RUST, (3, 1.5, 3))
    for x, z in ((-2.6, 3), (1.6, 4), (.2, -3), (-.3, -5), (2.4, 1.4)):
        m.nugget((.6, .62, .7), (x, z), RUST)


@item
def llavep(m):
    """The small key: a stubby golden heart."""
    small = m.at(scale=.7)
    heart = symmetric([(0, 0), (2.3, 1.7), (2.4, 3.9), (.7, 4), (0, 2.9)])
    small.tube(heart[:1] + heart[:5] + heart[4:], .48, GOLD, closed=True)
    _shank(small, 4.2, .5, GOLD, (1.9, 1.3))


@item
def llaveverde(m):
    """The green key: a clover leaf, green from its years under water."""
    for centre in ((-1.6, 1.5), (1.6, 1.5), (0, 3.9)):
        m.ring(1.25, .46, VERDIGRIS, centre)
    m.ball(.8, (0, 2.2), BRASS)
    m.drum(.55, 0, 2, VERDIGRIS)
    _shank(m, 7.6, .54, VERDIGRIS, (2.7, 2, 1.2, 2.7))


@item
def llavem(m):
    """The medium key: steel, with a diamond bow."""
    bow, eye = ([(0, 2.5 - r), (r, 2.5), (0, 2.5 + r), (-r, 2.5)] for r in (3.3, 1.6))
    m.plate(rounded(bow, .6), .8, STEEL, holes=[rounded(eye, .3)])
    m.rivets([(2.3, 2.5), (-2.3, 2.5), (0, 4.8)], -.4, .3, BRASS)
    _shank(m, 6.8, .52, STEEL, (2.4, 1.1, 1.8))


@item
def llavec(m):
    """The bronze key: a cogwheel bow and a bit on either side."""
    m.at((0, 2.5)).plate(gear(8, 3, 2.3), .8, BRONZE, holes=[circle(1.1)], bevel=.12)
    m.ring(1.3, .25, BRONZE, (0, -.35, 2.5))
    for side in (-1, 1):
        _shank(m.at(scale=(side, 1 + side * .01, 1)), 7, .52, BRONZE, (1.9, 1.1, 1.9))


@item
def llaveo(m):
    """The long key: slender brass, with the hotel's red tassel."""
    m.at((0, 1.7), scale=(1, 1, 1.2)).ring(1.4, .42, BRASS)
    _shank(m, 14.5, .48, BRASS, (2.4, 1.1, 2.4, 1.1, 2.4))
    m.hoop(.5, -6, .25, BRASS)
    m.tube([(.6, .5, 2), (2.4, 0, 3.4), (3.8, 0, 1), (3.8, 0, 0), (2.4, -.6, 2.4), (.6, -.5, 2)], .2, RED_CANVAS)
    tassel = m.at((3.8, 0), lean=-14)
    tassel.ball(.95, (0, -.3), RED_CANVAS)
    tassel.hoop(.65, -1.2, .25, GOLD)
    for x, y in circle(1, steps=14):
        tassel.tube([(x * .4, y * .4, -1), (x, y, -2.4), (x * 1.3, y * 1.3, -5)], .3, RED_CANVAS)


@item
def ganzua(m):
    """Three lockpicks fanned out on a ring."""
    m.ring(1.7, .26, BRASS, (0, -1.1))
    tips = ([(0, 10.4), (-1.9, 10.6)],
            [(0, 8.4), (.8, 9.1), (-.4, 9.9), (.8, 10.7), (-.2, 11.6)],
            [(0, 9.4), (.3, 10.6), (1.6, 11), (1.9, 10)])
    for i, tip in enumerate(tips):
        pick = m.at((0, (i - 1) * .3, 0), lean=(i - 1) * 29)
        pick.plate(rounded(symmetric([(.6, -.5), (.85, 4.6), (.3, 5.8)]), .6), .4, GUNMETAL)
        pick.tube([(0, 5)] + tip, .3, HONED, .3, depth=.6)
        pick.rivets([(0, 2.6), (0, 4.2)], -.22, .26, BRASS)
