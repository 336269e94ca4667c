"""Gear for lifting, hauling, climbing and plumbing."""

from .finishes import (ASH, BRASS, CANVAS, COPPER, DARK_LEATHER, GUNMETAL, HEMP, HONED, INK, IRON, LEATHER, OAK, RED,
                       RED_CANVAS, RED_INK, STEEL, TEAL, Finish)
from .model import item
from .outlines import arc, circle, rounded, symmetric

CAST_IRON = Finish("2c3038", "606874", .34, .6, bump=.35, stain="6c4428", stained=.24)


@item
def anzuelo(m):
    """A barbed fish-hook on a short line, with its float."""
    m.tube([(0, 8), (0, 3)] + arc(2.5, 0, -180, (-2.5, 2), 8) + [(-4.8, 4), (-4.7, 5.6)], [.4] * 12 + [.05], HONED)
    m.plate([(-4.7, 5.8), (-4.9, 3.6), (-3.3, 2.9)], .4, HONED, bevel=.03)
    m.ring(.75, .3, HONED, (0, 8.6))
    m.coil(.42, 6.3, 7.7, 4, .18, RED_CANVAS)
    m.tube([(0, 9), (.4, 11), (3, 10.8), (3.3, 8)], .14, CANVAS)
    bob = m.at((3.3, 5.6), lean=-6)
    bob.lathe(arc(1.7, 0, 90, steps=8), RED_INK, 0)
    bob.lathe(arc(1.7, -90, 0, steps=8), CANVAS, 0)
    bob.drum(.24, -3, 2.8, ASH)


@item
def gancho(m):
    """A grappling hook with a tail of rope."""
    m.drum(1.3, 0, 21, STEEL)
    m.ball(2.1, (0, 21), STEEL)
    for angle in (8, 100, 172):
        prong = m.at(turn=(0, 0, angle))
        prong.tube([(0, 18), (2, 25), (9, 26), (12, 20), (11.4, 15)], [1.3, 1.3, 1.2, 1, .6], STEEL)
        prong.plate([(11, 11.4), (14, 17.6), (11.6, 16.6), (9.2, 17.8)], 1, HONED, bevel=.12)
    m.ring(2.5, .8, STEEL, (0, -2))
    m.coil(1.4, 2, 7, 4, .65, HEMP)
    m.rope([(0, 1, -3), (0, -2, -3), (1, -1, -7), (7, -8), (10, -3), (8, 2)], 1.25, HEMP)


@item
def soga(m):
    """A hanging coil of rope."""
    loops = []
    for turn, (width, drop, y) in enumerate(((9.5, 11, 1.5), (12.6, 14, 1), (11, 12.6, -1.6), (14.6, 16.2, -.6))):
        loops += [(x * width, y, 14 - turn % 2 * 2 + (z - 1) * drop) for x, z in circle(1, steps=10)]
    m.rope(loops + [(0, -1, 14), (-7, -3.5, 11), (-5, -4.5, 0), (-9, -4.5, -12), (-15, -4, -19)], 1.55, HEMP)
    m.at((0, 13), lean=90).coil(3.4, -3.4, 3.4, 4, .95, RED_CANVAS)


@item
def polea(m):
    """A pulley wheel in its strap, hook above."""
    m.facing().lathe([(6.4, -1.8), (9, -1.8), (9, -1.1), (7.8, 0), (9, 1.1), (9, 1.8), (6.4, 1.8), (6.4, -1.8)], ASH)
    m.plate(circle(6.6), 1.6, OAK, holes=[circle(1.6, centre) for centre in arc(4.2, 0, 300, steps=5)])
    m.ring(6.5, .4, BRASS, (0, -1.7, 0))
    for y in (-2.4, 2.4):
        m.plate(rounded(symmetric([(2.4, -2.4), (1.4, 4), (1.7, 12)]), 2.4), .7, RED, y)
    m.box((3.6, 5.6, 1.8), (0, 11.2), RED)
    m.rivets([(0, 0)], -2.9, 1.3, STEEL)
    m.tube([(0, 11), (0, 14), (3.6, 15.6), (3.6, 20.6), (-2.6, 21), (-3.2, 17)], [1, 1, 1.15, 1.1, .9, .35], STEEL)
    m.rope([(9, -11)] + arc(9, 0, 180, steps=8) + [(-9, -8)], 1.05, HEMP)


def _jack_body(m):
    m.lathe([(0, 0), (10, 0), (10, 1.8), (6.8, 3), (4, 15), (4.8, 16), (4.8, 18), (0, 18)], RED, .8)
    for angle in (45, 135, 225, 315):
        m.at(turn=(0, 0, angle)).plate([(4, 1.5), (9.6, 1.5), (4, 14)], 1.2, RED)
    m.drum(4.4, 18, 21, BRASS, 8)
    m.label(circle(1.8, (0, 10)), 5.6, BRASS)


def _jack_screw(m):
    m.drum(1.7, 8, 30, GUNMETAL)
    m.coil(1.8, 10, 29, 11, .55, STEEL)
    m.plate(symmetric([(2.4, 29), (6, 31), (6.4, 34), (4.6, 34), (4, 32.6)]), 5, STEEL)


def _jack_lever(m):
    m.tube([(3, 19.5), (20, 26)], .95, STEEL)
    m.tube([(13, 23.3), (21, 26.4)], [1.4, 1.7], ASH)


@item
def gata(m):
    """A screw jack, in three parts that a room can move: "body", "screw" and "lever"."""
    _jack_body(m.named("body"))
    _jack_screw(m.named("screw"))
    _jack_lever(m.named("lever"))


@item
def escalera(m):
    """A lashed wooden ladder of ten rungs, 30 cm apart."""
    rungs = 10
    for side in (-1, 1):
        m.box((7.5, 6, rungs * 30 + 8), (side * 22, rungs * 15 + 4), OAK, 1)
    for i in range(rungs):
        rung = m.at((0, -4, 19 + i * 30), lean=m.random.uniform(-3, 3))
        rung.at(lean=90).drum(3.3, -29, 29, ASH, 12)
        for x in (-22, 22):
            for lean in (-45, 45):
                rung.at((x, 2, 0), lean=lean).hoop(5.6, 0, .9, DARK_LEATHER)


@item
def banda(m):
    """A machine's endless driving belt, laced at the joint."""
    loop = rounded([(-19, -9), (-21, 9), (-6, 11), (3, 4), (17, 8), (22, -3), (13, -10), (-2, -7)], steps=10)
    m.tube(loop, .6, LEATHER, 0, depth=7.5, closed=True)
    for y in (-4.4, 4.4):
        m.tube([(x, y, z) for x, z in loop], .55, Finish("c88c50", "f0c488"), 0, closed=True)
    for y in (-3, 3):
        for lift in (.97, 1.04):
            m.stitches([(x * lift, y, z * lift ** 2) for x, z in loop], 1.2, CANVAS)
    for x, z in (loop[19], loop[20], loop[22]):
        for y in (-2.4, 0, 2.4):
            m.ball(.85, (x, y, z + .3), BRASS)


@item
def bola(m, chain=True):
    """The convict's ball, with or without its sawn-off chain."""
    m.ball(10, (0, 0), CAST_IRON)
    eye = m.at(lean=30 if chain else 0)
    eye.hoop(9.9, 0, .28, IRON)
    eye.drum(2.8, 9, 10.5, IRON)
    eye.ring(2.1, .8, STEEL, (0, 11.6))
    m.text("13", 8, (0, 0), CANVAS, 10.02)
    if chain:
        m.chain([(6.6, 11.4), (13, 13), (15.4, 4), (14.4, -4), (16, -12)], 6, STEEL)


@item
def tuberia(m):
    """A flanged copper elbow."""
    m.tube([(-10, 10), (4, 10), (4, -5)], 3.1, COPPER, 6.5, sides=28)
    for end in (m.at((-8, 10), lean=-90), m.at((4, -3), lean=180)):
        end.lathe([(3, -1.8), (3.7, -1.8), (3.7, 1), (5.3, 1), (5.3, 2.4), (2.6, 2.4), (2.6, 2)], BRASS)
        end.drum(2.7, 1, 2.1, INK)
        for x, y in circle(4.4, steps=6):
            end.at((x, y, 0)).drum(.62, .2, 3, GUNMETAL, 6)


@item
def salvavidas(m):
    """A canvas lifebuoy, a long way from any sea."""
    m.ring(22, 7.5, CANVAS)
    for angle in (45, 135, 225, 315):
        m.tube(arc(22, angle - 19, angle + 19, steps=12), 7.7, RED_CANVAS, 0, sides=24)
        quarter = m.at(lean=angle)
        for lean in (-19, 19):
            quarter.at(lean=lean).at((22, 0)).hoop(7.7, 0, .3, HEMP)
        quarter.at((22.6, 0)).coil(8.4, -1.4, 1.4, 2, .6, HEMP)
        quarter.rope([(30.4, 0), (33, 17), (17, 33), (0, 30.4)], 1, HEMP)
    for word, radius, step in (("FORTUNA", 22, 6.8), ("1874", -22, -7.5)):
        for i, letter in enumerate(word):
            m.at(lean=(i - (len(word) - 1) / 2) * step).text(letter, 3.7, (0, -7.5, radius), TEAL)
