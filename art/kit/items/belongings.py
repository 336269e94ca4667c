"""What the townsfolk wore and played."""

from .finishes import (BRASS, BUCKSKIN, CANE, CANVAS, DARK_LEATHER, GOLD, INK, LEATHER, PAPER, RED_CANVAS, RED_INK,
                       RED_LEATHER, STEEL, WALNUT, Finish)
from .model import item
from .outlines import arc, circle, star

SHELLAC = Finish("14141a", "30323c", .26, .3, bump=0, stained=0)
SHEEN = Finish("606878", "a4acc0", .3, .3, stained=0)


def _boot(m):
    m.tube([(0, 6), (0, 13), (.4, 22), (.8, 31)], [4.9, 4.5, 5.6, 6.1], LEATHER, depth=.85, sides=20)
    m.tube([(4, 8), (-2, 8), (-9, 4.6), (-15, 3.4), (-20, 4.2)], [3.2, 4.6, 3.6, 2.5, 1], LEATHER, depth=1.2, sides=20)
    m.tube([(0, 14), (-4, 9), (-10, 5)], 3, LEATHER)
    m.melt(3, .4)
    m.tube([(5, 4.6), (-2, 4.6), (-8, 1), (-16, 1), (-20.6, 3.2)], [.7, .85, .95, .75, .25], DARK_LEATHER, depth=5.2)
    m.plate([(-1.6, 4.6), (5.2, 4.6), (3.6, 0), (-1.2, 0)], 7, DARK_LEATHER, bevel=.6)
    rim = circle(1, steps=32)
    m.loft([[(.7 + x * r, y * r * .86, z + dip * y * y) for x, y in rim]
            for r, z, dip in ((5.9, 26, -2), (6.3, 26.4, -2), (6.7, 31.6, 3), (6.1, 31.6, 3), (5.6, 31.1, 0))],
           RED_LEATHER)
    m.at((.7, 0), scale=(1, .86, 1)).drum(5.8, 30, 31.3, INK)
    m.plate(star(5, 2.7, 1.1, (.6, 29.2)), .4, CANVAS, -5.7, bevel=.03)
    for side in (-1, 1):
        m.stitches([(0, -4.1, 13), (side * .6, -4.5, 18), (side * 3.6, -3.6, 23), (side * 3.4, -3.3, 18)], .7, CANVAS)
    m.tube([(-6.4, 0, 12), (-4, -5.4, 9.6), (3, -5, 7.6), (6, 0, 7.6), (3, 5, 7.6), (-4, 5.4, 9.6)], .7, DARK_LEATHER,
           closed=True)
    m.rivets([(-.6, 8.6)], -5.7, 1.1, BRASS)
    m.tube([(5, 7.6), (8.6, 8)], .5, STEEL)
    m.plate(star(8, 2.8, 1.1, (9, 8)), .4, GOLD, bevel=.03)


@item
def botas(m):
    """A pair of spurred riding boots, toes to the left."""
    _boot(m.at((4, -6, 0)))
    _boot(m.at((-5, 7, 0), (0, 0, -8)))


def _glove(m):
    m.ball(5, (0, 11.4), BUCKSKIN, (1, .42, 1.15))
    m.tube([(0, 4), (0, 10)], [3.7, 4.3], BUCKSKIN, depth=.52, sides=16)
    for x, lean, length in ((-3.2, -12, 8), (-1.1, -3, 9.2), (1.1, 6, 8.6), (3.2, 18, 6.8), (-2.9, -48, 7.4)):
        finger = m.at((x, 8.6 if lean < -40 else 13.6), lean=lean)
        finger.tube([(0, 0), (0, -.3, length)], [1.45, 1.2], BUCKSKIN)
        finger.ball(1.2, (0, -.3, length), BUCKSKIN)
    m.melt(12, .16)
    cuff = m.at(scale=(1, .52, 1))
    cuff.lathe([(3.4, 5), (5.4, -1.6), (5.9, -1.6), (4, 6), (3.4, 6.4)], LEATHER)
    cuff.hoop(5.7, -1.4, .45, DARK_LEATHER)
    cuff.hoop(4, 5.8, .55, DARK_LEATHER)
    m.plate(star(5, 1.9, .8, (0, 2)), .5, RED_LEATHER, -2.6, bevel=.03)
    m.rivets([(-2.8, .4), (2.8, .4)], -2.4, .42, BRASS)
    for x in (-1.9, 0, 1.9):
        m.stitches([(x * .6, -2.2, 8.6), (x * .8, -2.25, 11), (x, -1.75, 14.4)], .55, DARK_LEATHER)


@item
def guantes(m):
    """A pair of buckskin gauntlets, fingers up."""
    _glove(m.at((-2.6, 2, 1), lean=-20))
    _glove(m.at((2.6, -2, 0), lean=17, scale=(-1, 1, 1)))


@item
def sombrilla(m, opened=True):
    """A red and cream parasol, upright."""
    m.drum(1.2, 12, 82, WALNUT, 12)
    m.lathe([(2.4, 76), (1.4, 80), (.5, 87), (0, 87)], BRASS)
    m.tube([(0, 20), (0, 6)] + arc(6, 0, -180, (-6, 6), 6) + [(-12, 9)], 2, CANE)
    m.drum(2.3, 18, 21, BRASS)
    ribs = ([(max(r, .1), 52 + z * .66) for r, z in arc(39, 90, 8, steps=10)] if opened else
            [(1.4, 78), (3.4, 66), (5.4, 52), (5, 42), (4, 38), (7, 30)])
    slack = .05 if opened else .4
    for panel in range(8):
        gore = m.at(turn=(0, 0, panel * 45))
        across = [(x, y, 1 - (i / 4 - 1) ** 2) for i, (x, y) in enumerate(arc(1, 0, 45, steps=8))]
        rows = [[(x * r * (1 - slack * sag), y * r * (1 - slack * sag), z + sag * 3.4 * (row / len(ribs)) ** 3)
                 for x, y, sag in across] for row, (r, z) in enumerate(ribs)]
        gore.loft([row + [(x * .98, y * .98, z - .2) for x, y, z in reversed(row)] for row in rows],
                  CANVAS if panel % 2 else RED_CANVAS)
        gore.tube(ribs, .3, BRASS, 0)
        gore.ball(1, ribs[-1], BRASS)
    if not opened:
        m.hoop(4.4, 39, .8, DARK_LEATHER)


@item
def flauta(m):
    """A snake charmer's cane pipe, mouthpiece up."""
    m.lathe([(0, 3), (3.2, 0), (3.6, .3), (1.9, 4), (1.8, 8)], BRASS, 1)
    m.drum(1.8, 6, 30, CANE)
    m.lathe([(1.9, 28), (2.3, 31), (1.7, 34), (.9, 37), (0, 37)], WALNUT, 1.4)
    for z in (6.2, 26):
        m.coil(1.8, z, z + 2, 4, .3, RED_CANVAS)
    for i in range(5):
        m.label(circle(.88, (0, 10.6 + i * 3.2), 16), 1.84, INK)
    m.box((1.6, .6, 1.3), (0, -2, 31), INK)


@item
def disco(m):
    """A gramophone record."""
    m.plate(circle(12.5, steps=72), .3, SHELLAC, holes=[circle(.5)])
    for groove in range(10):
        radius = 5.8 + groove * .66
        m.facing().lathe([(radius - .2, .15), (radius, .22), (radius + .2, .15)], SHELLAC, 0, 72)
        for angle in (130, 310):
            m.tube([(x, -.2, z) for x, z in arc(radius, angle - 17, angle + 17, steps=8)],
                   [.02, .08, .14, .2, .24, .2, .14, .08, .02], SHEEN, 0, depth=.3)
    m.ring(12.4, .2, SHELLAC)
    m.plate(circle(5), .4, RED_INK, holes=[circle(.5)])
    m.ring(4.5, .16, GOLD, (0, -.2, 0))
    m.rivets([(-2.4, -2), (1.3, -2.4)], -.2, 1.05, PAPER)
    m.tube([(-1.6, -.3, -2), (-1.6, -.3, 2.8), (2.1, -.3, 2.2), (2.1, -.3, -2.4)], .34, PAPER, .2)
