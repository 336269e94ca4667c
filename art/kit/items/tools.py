"""Hand tools. The long ones stand upright, working end on top."""

from .finishes import (ASH, BLACKED, BRASS, DARK_LEATHER, GUNMETAL, HONED, INK, IRON, LEATHER, OAK, PINE, RED, STEEL,
                       TEAL, WALNUT)
from .model import item
from .outlines import circle, gear, rounded, symmetric


def _turned_handle(m, length, radius, finish=WALNUT):
    """A pear-shaped handle hanging from the origin, with its brass ferrule."""
    shape = [(0, -1), (.8, -1), (1.15, -.75), (.9, -.42), (.5, -.27), (.85, -.17), (.55, -.1)]
    m.lathe([(r * radius, z * length) for r, z in shape], finish, length)
    m.drum(radius * .62, -.13 * length, 0, BRASS)
    for z in (-.68, -.75):
        m.hoop(radius * 1.03, z * length, radius * .05, INK)


@item
def barra(m):
    """A red crowbar, worn bright at the claw and the chisel."""
    m.tube([(1.5, 6), (0, 10), (0, 50), (-3, 59), (-10, 60), (-13, 56)], 1.9, RED, sides=6)
    m.tube([(1.2, 6.8), (2.6, 3.5), (5.6, -1)], [1.8, 1.6, .2], STEEL, depth=1.3)
    for y in (-1, 1):
        m.tube([(-12.2, y * .6, 57.2), (-14.6, y, 53.5), (-15.2, y * 1.7, 47)], [1.6, 1.5, .2], STEEL, depth=.75)
    m.coil(1.8, 16, 28, 8, .62, DARK_LEATHER)


@item
def cizalla(m):
    """Bolt cutters, jaws ajar."""
    for side in (-1, 1):
        half = m.at(scale=(side, 1, 1))
        half.tube([(2.4, 37), (3, 29), (7, 20), (10, 6)], 1.5, RED)
        half.tube([(7.9, 15), (11, 1), (11.2, 0)], [2, 2.2, 1.6], ASH)
        half.plate(rounded([(.2, 38), (5, 38), (6.6, 47), (5.6, 54), (2.6, 58), (2.6, 58), (.2, 47), (.2, 47)], 3),
                   1.8, STEEL)
        half.plate([(.1, 47), (2.2, 48), (3.8, 56), (2.4, 58)], 1.95, HONED, bevel=.3)
        half.plate(rounded([(-.8, 31), (4.6, 29), (5.6, 40), (1, 40)], 1.5), 2.8 + side * .1, RED)
        half.rivets([(3.2, 37.6)], -1.6, 1.1, STEEL)
        half.rivets([(3, 44.5)], -1.6, 1.15, BRASS)
    m.box((10.5, 3, 4), (0, 44.5), IRON, .6)
    m.rivets([(0, 33)], -1.6, 1.2, STEEL)


@item
def segueta(m):
    """A hacksaw, lying along X with its teeth down."""
    m.tube([(-14, -1), (-14, 11.5), (15, 11.5), (15, -1)], 1.15, TEAL, 4.5, depth=.6)
    teeth = [(-13 + i * .75, -1.5 if i % 2 else -.4) for i in range(37)]
    m.plate(teeth + [(14, 1.6), (-13, 1.6)], .2, HONED, bevel=0)
    m.rivets([(-14, .4), (15, .4), (-3, 11.5), (0, 11.5)], -.8, .6, BRASS)
    m.tube([(14, .4), (18.5, .4)], .45, STEEL)
    for z in (-1, 1):
        m.ball(1.1, (17.6, .4 + z * 1.3), BRASS, (.8, .3, 1.2))
    _turned_handle(m.at((-15, .4), lean=90), 12, 2.5, ASH)


@item
def martillo(m):
    """A wooden maul with iron hoops."""
    m.lathe([(0, 0), (2.5, 0), (2.3, 3), (1.7, 5), (1.8, 28), (2.2, 45.5), (0, 45.5)], ASH, .8)
    m.coil(1.7, 4, 15, 8, .65, LEATHER)
    head = m.at((0, 37), lean=90)
    head.lathe([(0, -12), (6, -12), (7.4, 0), (6, 12), (0, 12)], OAK, 1)
    for z in (-8.6, 8.6):
        head.drum(6.9, z - 1.4, z + 1.4, STEEL)
        m.rivets([(z, 37)], -6.9, .7, IRON)
    m.box((3, .6, 1), (0, 45.4), IRON)


@item
def hacha(m):
    """A felling axe, its edge to the left."""
    m.tube([(3, 0), (2.2, 3), (-.6, 12), (1.4, 30), (0, 46), (0, 60)], [2.9, 2.2, 1.8, 1.9, 2.1, 2.1], ASH, depth=.72)
    m.at((.3, 0)).coil(2, 39, 47, 6, .6, DARK_LEATHER)
    sections = [(5, 49.6, 57.6, 1.5), (4.4, 49, 58.2, 2.1), (-2, 48.6, 58, 2.2), (-6, 49, 58, 1.5),
                (-10, 47, 59, 1), (-14, 43.6, 60.6, .65)]
    m.loft([[(x, -half, low), (x, half, low), (x, half, high), (x, -half, high)] for x, low, high, half in sections],
           RED, True)
    m.plate(rounded([(-13, 44.3), (-13, 44.3), (-16.4, 41), (-16.4, 41), (-20.5, 52), (-17.4, 62.2), (-17.4, 62.2),
                     (-13, 60.2), (-13, 60.2), (-14.6, 52)]), 1.5, HONED, bevel=.45)


@item
def taladro(m):
    """A geared hand drill, lying along X with its bit to the left."""
    shaft = m.at(lean=-90)
    shaft.drum(1.1, -8, 10, IRON)
    shaft.lathe([(0, 8.5), (2, 8.5), (2, 12), (.9, 14.2), (0, 14.2)], STEEL)
    shaft.coil(2, 9, 11.4, 4, .14, GUNMETAL)
    shaft.lathe([(.55, 14), (.55, 22), (0, 24)], STEEL)
    shaft.coil(.55, 15, 22, 3.5, .42, HONED)
    shaft.lathe([(0, 5.4), (1.3, 5.4), (2.1, 7.2), (0, 7.2)], BRASS, sides=8)
    _turned_handle(shaft.at((0, -7)), 11, 2.7, ASH)
    windows = [circle(1.45, centre) for centre in circle(3.4, steps=5)]
    m.plate(circle(5.9), 1, RED, -1.8, windows)
    m.plate(gear(22, 6.9, 6.1), .8, STEEL, -1.6, [circle(5.6)], .05)
    m.tube([(0, -2.9, 0), (2, -2.9, -3), (3, -2.9, -9.5)], .8, STEEL, depth=.5)
    m.rivets([(0, 0)], -3, 1.2, BRASS)
    _turned_handle(m.at((3, -3, -9.3), (-90, 0, 0)), 5, 1.9, ASH)
    _turned_handle(m.at((1.5, 1, 5), lean=180), 6.5, 1.7, ASH)
    m.tube([(1.5, 1, 0), (1.5, 1, 5.2)], .7, IRON)


@item
def herramienta(m):
    """A locksmith's turnscrew, stout enough to work a lock's mechanism."""
    _turned_handle(m, 12.5, 2.5)
    m.drum(1.9, -12.7, -12.1, BRASS)
    m.drum(1.05, 0, 1.3, STEEL, 6)
    m.drum(.66, 0, 9, STEEL)
    m.plate(symmetric([(.6, 8), (1.35, 10.2), (.95, 13.5)]), .7, HONED)


@item
def tijeras(m):
    """Barber's scissors, half open, points up: bright blades and blackened bows."""
    for side in (-1, 1):
        half = m.at((0, side * .18, 0), scale=(side, 1, 1), lean=side * 19)
        half.plate(rounded([(-.6, -2), (-1, 0), (-.5, 11), (-.5, 11), (1, 7), (1.3, 1), (.5, -2)], 4), .36, HONED)
        half.tube([(0, -1.4), (0, -3.4), (-.4, -4.8)], [.56, .45, .5], BLACKED)
        half.at((-.6, -6.7), scale=(1, 1, 1.15)).ring(1.75, .45, BLACKED)
    m.rivets([(0, 0)], -.42, .55, BRASS)


@item
def maderac(m):
    """Three sawn planks, edge to edge and a little askew, tied near each end with a strap."""
    board = [(-26, -4.5), (25, -4.5), (26.5, -1), (22, 0), (26, .8), (25.5, 4.5), (-25, 4.5), (-26.5, 1)]
    for i, (shift, lean) in enumerate(((-2.5, 1.2), (2, -.8), (-.5, 1.5))):
        plank = m.at((shift, (i - 1) * .5, (1 - i) * 10.2), lean=lean)
        plank.plate([(x * (-1) ** i, z) for x, z in board], 2.5, PINE)
        plank.rivets([(-22, -2), (-22, 2), (20, 2.4)], -1.3, .7, IRON)
        plank.at((8 - 9 * i, -1.2, 1), scale=(2, 1, 1)).ring(.8, .2, WALNUT)
    for x in (-15, 14):
        m.tube([(x, 2.4, -15.6), (x, 2.4, 15.4), (x, -2.6, 15.4), (x, -2.6, -15.6)], 1, DARK_LEATHER, 1.5, closed=True)
