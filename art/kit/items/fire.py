"""Things that burn, blow or go bang."""

import math

from .finishes import (ASH, BRASS, BUCKSKIN, COAL, COPPER, DARK_LEATHER, GUNMETAL, INK, IRON, LUMP_COAL, OAK, PAPER,
                       PINE, RED, RED_CANVAS, RED_INK, RED_LEATHER, STEEL, WALNUT, Finish, liquid)
from .model import item
from .outlines import arc, circle, rectangle, rounded, scaled, symmetric

FLAME = rounded([(0, -1), (.9, -.8), (.8, .2), (.5, .6), (.5, .6), (.35, .1), (.35, .1), (.2, .7), (-.15, 1.3),
                 (-.15, 1.3), (-.2, .6), (-.9, -.1), (-.7, -.9)])
TARRED = Finish("34302c", "5c544c", .6, stained=0)
FUSE = Finish("1e1a16", "3a332c", .45, stained=0)
FUSE_THREAD = Finish("2c261e", "4e4438", .5, stained=0)
GAS_FLAME = Finish("2c8cff", "a0e4ff", stained=0, glow=1.2)


@item
def carbon(m):
    """A heap of lump coal, tipped out of a sack: big lumps below, smaller ones fallen on top."""
    heap = [(13, 9, (6, 5, 4.5), 3.5, 0), (6, 5, (6.5, 6, 5.5), 7.5, 30), (3, 3, (5.5, 5, 5), 13, 60),
            (0, 1, (5, 4.5, 4.5), 17, 0), (21, 7, (2.8, 2.4, 2), 1.4, 20)]
    for radius, count, size, z, start in heap:
        for i in range(count):
            angle = math.radians(start + i * 360 / count + m.random.uniform(-14, 14))
            far, scale = radius * m.random.uniform(.82, 1.1), m.random.uniform(.75, 1.15)
            m.lump(tuple(s * scale * m.random.uniform(.85, 1.15) for s in size),
                   (far * math.cos(angle), far * math.sin(angle), z * m.random.uniform(.9, 1.1)), LUMP_COAL)


@item
def fosforos(m):
    """A matchbox on end, its tray pushed up."""
    m.box((5, 1.9, 5.6), (0, 2.8), RED_CANVAS, .08)
    m.box((5.06, 1.3, 5), (0, 2.8), DARK_LEATHER, .02)
    m.plate(rounded(rectangle(-2, 2, .5, 5.1), .5), .04, PAPER, -.96)
    m.plate(scaled(FLAME, 1.65, (0, 2.55)), .04, RED_INK, -1)
    m.plate(scaled(FLAME, .8, (0, 1.8)), .04, liquid("ffc020"), -1.04)
    m.box((4.7, .15, 2), (0, .75, 6.4), PAPER, .02)
    for x in (-2.3, 2.3):
        m.box((.15, 1.6, 2), (x, 6.4), PAPER, .02)
    for i, length in enumerate((5.2, 4.2, 5.8, 4.6)):
        match = m.at((i * .85 - 1.3, -.2, 3.4), lean=i * 7 - 10)
        match.box((.46, .46, length), (0, length / 2), PINE, .03)
        match.ball(.47, (0, length), RED_INK, (1, 1, 1.35))


@item
def mecha(m):
    """A flat coil of tarred fuse, its cut end lying loose. One dull colour throughout, and thin for its coil, so that
    it reads as cord."""
    spiral = [((1.2 + i * .05) * math.cos(i * math.tau / 16), (1.2 + i * .05) * math.sin(i * math.tau / 16))
              for i in range(70)]
    m.rope(spiral + [(1.6, 5.4), (3.8, 5.5), (5.8, 4.6), (7, 3)], .3, FUSE, FUSE_THREAD)
    end = m.at((7.1, 2.8), lean=150)
    for x, y in circle(1, steps=6):
        end.tube([(0, 0, 0), (x * .12, y * .12, .4), (x * .34, y * .34, .75)], [.11, .09, .03], FUSE_THREAD)
@item
def polvora(m):
    """A small keg with the powder heaped in its open top."""

    def girth(z):
        return 8 + 2.2 * math.sin(math.pi * z / 22)

    for stave in range(14):
        angle = stave * 360 / 14
        m.loft([[(x, y, z) for x, y in arc(girth(z), angle + .7, angle + 25, steps=2)
                 + arc(girth(z) - 1, angle + 25, angle + .7, steps=2)] for z in range(0, 23, 2)], OAK, True)
    for z in (1.6, 19.2):
        m.lathe([(girth(z + up) + out, z + up) for out, up in ((0, -1), (.35, -1), (.35, 1), (0, 1))], STEEL, .1)
    m.lathe([(7.4, 1), (9.4, 11), (7.4, 21.4), (3, 24.6), (0, 27)], COAL, 1)
    for _ in range(160):
        (x, y), far = m.random.choice(circle(1, steps=90)), m.random.uniform(0, 7)
        m.shard((.5, .5, .5), (x * far, y * far, 26.9 - far * .75), COAL)
    m.label(circle(5.8, (0, 10.4)), 10.3, RED_INK)
    blast = [(x * k, z * k) for (x, z), k in zip(circle(1, steps=18), (5, 2.2, 4, 2, 4.8, 2.3) * 3)]
    m.label(scaled(blast, 1, (0, 10.4)), 10.4, liquid("ffd840"))


@item
def revolver(m):
    """A six-shooter, muzzle to the left."""
    bore = m.at(lean=-90)
    bore.at((1.3, 0)).lathe([(1.15, 3), (1.05, 16), (.6, 16), (.6, 14), (0, 14)], STEEL, .15)
    bore.at((-.35, 0)).drum(.62, 3, 12.5, GUNMETAL)
    bore.drum(2.45, -2.4, -.9, STEEL)
    bore.drum(2, -1, 2.4, GUNMETAL)
    for x, y in circle(1.62, steps=6):
        bore.at((x, y, 0)).drum(.86, -1, 2.4, STEEL)
    m.plate(rounded([(-15.4, 2.2), (-15.2, 3.5), (-13.4, 2.2)], .8), .4, BRASS)
    frame = [(-4, 2.7), (3.2, 2.9), (4.8, .8), (7, -.4), (5, -3.8), (-2.6, -3.4), (-4, -1.6)]
    m.plate(rounded(frame, .9), 2, GUNMETAL)
    m.plate(rounded([(3, 1), (3.2, 3.6), (5, 4.4), (6.6, 5), (6.8, 4), (5, 3.2), (5, 0)], .6), .8, STEEL)
    grip = rounded([(4.2, -3), (6.2, -.2), (6.2, -.2), (9.4, -1.6), (10.6, -6), (12.4, -10.4), (12.4, -10.4),
                    (6.8, -11.4), (6.8, -11.4), (6.8, -6.4), (6, -3.8)])
    m.plate(grip, 2.9, WALNUT, bevel=.7)
    m.tube([(6.7, -11.4), (12.5, -10.4)], .42, BRASS, depth=3.2)
    m.tube([(-.8, -3.2), (-1, -6.9), (4.2, -7), (4.8, -3.4)], .42, BRASS, depth=1.6)
    m.tube([(2.4, -3), (2.7, -4.8), (1.4, -5.7)], [.45, .35, .2], STEEL)
    m.rivets([(8.5, -6)], -1.45, .62, BRASS)
    m.rivets([(3.8, -1.6), (2.2, -2.9), (-3.2, -1)], -1, .3, STEEL)


@item
def soplador(m):
    """Hearth bellows, nozzle to the left."""
    bellows = m.at(lean=90)
    board = rounded(symmetric([(2.2, -13), (3, -10), (10.5, 1), (10, 10), (1.8, 13), (1.6, 16), (3, 21), (0, 22)]))
    body = rounded(symmetric([(2, -13), (3, -10), (10.5, 1), (10, 10), (1.8, 13)]))
    for side in (-1, 1):
        leaf = bellows.at((0, side * 1.2, -13), (-side * 11, 0, 0)).at((0, 13))
        leaf.plate(board, 1.5, ASH, bevel=.45)
        leaf.rivets([(x * .84, z * .86 + .3) for x, z in body[4::4]], side * .8, .5, BRASS)
        leaf.ring(2.6, .45, BRASS, (0, side * .7, 3.4))
        leaf.plate(circle(2.4, (0, 3.4)), .2, INK, side * .75)
    bellows.loft([[(x * pleat, (fold / 3 - 1) * (1 + (z + 13) * .19), (z + 2) * pleat - 2) for x, z in body]
                  for fold, pleat in enumerate((.98, 1.14, .92, 1.17, .92, 1.14, .98))], RED_LEATHER)
    bellows.lathe([(0, -10.5), (3.2, -10.5), (2.9, -15), (1.7, -15.6), (.9, -24), (1.3, -24.4), (1.2, -25.4),
                   (0, -25.4)], BRASS)


@item
def soplete(m, lit=False):
    """A brass blowtorch, burner to the left."""
    m.lathe([(0, 0), (5.9, 0), (5.9, 1), (5.4, 1.3), (5.4, 10), (1.3, 12), (1.1, 17), (0, 17)], BRASS, 1)
    m.hoop(5.4, 9, .3, COPPER)
    m.at((3, 10.5)).drum(.5, 0, 3, STEEL)
    m.ball(1.1, (3, 13.6), STEEL, (1, 1, .6))
    m.lathe([(0, 13.2), (2.4, 13.4), (2.8, 14.6)], IRON)
    burner = m.at((0, 17.5), lean=-80)
    burner.lathe([(0, -3), (1.2, -3), (1.3, 1), (2.3, 2), (2.3, 8), (1.8, 9.4), (1.4, 9.4), (0, 6)], STEEL)
    burner.rivets([(x, z) for x in (-.9, .9) for z in (3.2, 5, 6.8)], -2, .55, INK)
    burner.drum(.45, -6, 0, STEEL)
    burner.drum(2.1, -7, -5.4, RED, 8)
    m.tube([(5, 9.4), (10, 10.6), (10, 1.4), (5, 2.4)], .5, IRON, 1.5)
    m.at((10, 0)).lathe([(0, 2.4), (1.1, 2.4), (1.5, 6), (1.1, 9.6), (0, 9.6)], RED, 1)
    m.label(circle(2.8, (0, 5)), 5.45, RED_INK)
    m.label(scaled(FLAME, 1.8, (0, 4.8)), 5.5, PAPER)
    if lit:
        burner.lathe([(1.2, 9), (2.3, 11), (1, 14), (0, 16.5)], GAS_FLAME, 3)
