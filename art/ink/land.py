"""The desert as a map-maker draws it. Everything stands on (x, y) and is lit from the left."""

import numpy as np

from . import paths
from .palette import GOLD, OCHRE, RED, SAGE, SLATE, TEAL, VIOLET, WHITE

SANDSTONE = (198, 108, 60)


def mesa(pen, x, y, width, height, colour=SANDSTONE):
    def sized(path):
        return paths.points(path) * (width / 100, height / 100) + (x, y)

    step = pen.random.uniform(-12, 14)
    skyline = (f"-50,0 -38,-18 -28,-42! -26,-84! -22,-88! -21,-98! {step},-100! {step + 3},-89! 22,-90! 26,-80! "
               "28,-42! 38,-17 50,0")
    pen.shape(sized(skyline), 0.95, colour, 0.5)
    shade = sized("13,-88! 22,-90! 26,-80! 28,-42! 38,-17 48,0! 24,2! 15,-40! z")
    pen.wash(shade, VIOLET, 0.35)
    pen.hatch(shade, 1.7, 165, 0.45)
    pen.line(sized("-28,-42 -12,-38 6,-42 28,-42"), 0.5)
    for across in np.arange(-20, 12, 450 / width):
        pen.line(sized([(across, -pen.random.uniform(70, 88)), (across - 1, -pen.random.uniform(44, 58))]), 0.45)
        pen.line(sized([(across, -33), (across * 1.5 - 2, -pen.random.uniform(4, 20))]), 0.4)


def peak(pen, x, y, width, height, colour=SLATE):
    def sized(path):
        return paths.points(path) * (width / 100, height / 100) + (x, y)

    pen.shape(sized("-50,0 -30,-42! -23,-46! -2,-100! 13,-70! 21,-66! 33,-30 50,0"), 0.95, colour, 0.4)
    shade = sized("-2,-100! 13,-70! 21,-66! 33,-30 48,0! 12,0! 2,-26! 7,-44! -5,-66! z")
    pen.wash(shade, colour, 0.35)
    pen.hatch(shade, 1.7, 140, 0.45)
    pen.line(sized("-2,-100 -5,-66! 7,-44! 2,-26! 10,-6"), 0.6)


def cactus(pen, x, y, height):
    with pen.at(x, y, height / 30, flip=pen.random.random() < 0.5):
        pen.shape("-2.4,0 -2.5,-10! -7,-11.5 -9,-15 -9,-21 -7.3,-22.5 -5.7,-21 -5.5,-16 -2.5,-14! -2.4,-27 0,-30 "
                  "2.4,-27 2.5,-18! 5.3,-20 5.5,-24 7.2,-25.6 8.8,-24 8.8,-19 7,-15.5 2.5,-14! 2.5,0", 1.1, SAGE, 0.85)
        pen.lines(".6,-26 .6,-2; -7,0 9,.3; 4,2 13,2", 0.6)


def tuft(pen, x, y):
    with pen.at(x, y, pen.random.uniform(0.7, 1.2)):
        pen.lines("-1,0 -3.5,-3; 0,0 -.6,-4.6; 1,0 2,-4; 2,0 4.6,-2; -5,.8 6,.8", 0.5)


def dune(pen, x, y, width):
    with pen.at(x, y, width / 40):
        pen.shape("-20,0 -9,-3 1,-8! 10,-3 20,0", 0.8, GOLD, 0.4)
        pen.hatch("1,-8! 10,-3 18,0! 2,1! 4,-3 z", 1.6, 120, 0.4)


def stipple(pen, left, top, width, height, count):
    for x, y in pen.random.uniform((left, top), (left + width, top + height), (count, 2)):
        pen.dot(x, y, pen.random.uniform(0.2, 0.5))


def birds(pen, x, y):
    for across, down, size in ((0, 0, 1), (11, -5, 0.75), (19, 2, 0.6)):
        with pen.at(x + across, y + down, size):
            pen.line("-5,-1 -2.5,-2 0,.6! 2.5,-2.4 5,-1.8", 0.9)


def grotto(pen, x, y, scale=1.0):
    """A cave in a violet crag, with the waterfall beside it."""
    with pen.at(x, y, scale):
        pen.shape("-44,0 -38,-16! -34,-36! -24,-42! -20,-56! -4,-62! 10,-58! 16,-47! 36,-46! 42,-28! 44,-14! 52,0",
                  1.2, VIOLET, 0.5)
        pen.hatch("10,-58! 16,-47! 20,-46! 19,0! 8,0! 9,-26! 3,-42! z", 1.7, 160, 0.45)
        pen.hatch("36,-46! 42,-28! 44,-14! 51,0! 34,0! z", 1.7, 160, 0.45)
        pen.lines("-24,-42 -12,-40! -6,-46; -34,-36 -28,-28! -30,-14; -12,-58 -13,-48; -4,-56 -2,-40; -36,-8 -30,-4",
                  0.55)
        pen.solid("-24,0! -22,-16 -15,-29! -13,-22! -10,-32! -6,-24! -3,-30! 4,-16 6,0! z")
        pen.solid("-17,0! -13,-5 -9,-8 -4,-4 0,0! z", erase=True)
        pen.shape("-17,0! -13,-5 -9,-8 -4,-4 0,0! z", 0.5, GOLD, 1)
        pen.lines("-9,-11 -9,-16; -14,-9 -17,-13; -4,-9 -1,-13", 0.7, erase=True)
        pen.shape("14,1 28,-3 46,0 52,6 38,12 16,10 8,5 z", 0.8, TEAL, 0.7)
        pen.shape("22,-46! 31,-46! 34,-24 35,3! 21,3! 22,-24 z", 0.6, TEAL, 0.45)
        pen.lines("25,-43 25,-16; 28,-36 29,-4; 31,-24 32,0; 24,-10 24,1; 18,7 26,8; 33,8 43,6", 0.45)
        for foam in (21, 26, 31, 36):
            pen.shape(paths.arc(foam, 4, 2.8, -100, 100), 0.5, WHITE, 0.9)


def compass(pen, x, y, radius):
    with pen.at(x, y, radius / 30):
        pen.shape(paths.oval(0, 0, 22), 0.9, OCHRE, 0.3)
        pen.line(paths.oval(0, 0, 18.5), 0.5)
        for turn in range(0, 360, 10):
            pen.line([paths.polar(0, 0, 18.5, turn), paths.polar(0, 0, 22, turn)], 0.4)
        for turn in (45, 135, 225, 315, 90, 180, 270, 0):
            reach = 19 if turn % 90 else 31
            with pen.at(0, 0, turn=turn):
                pen.shape(paths.polygon((0, 0), (-4.6, -4.6), (0, -reach), (4.6, -4.6)), 0.7,
                          WHITE if turn else RED, 0.8)
                pen.solid(paths.polygon((0, 0), (0, -reach), (4.6, -4.6)))
        pen.shape(paths.oval(0, 0, 2.2), 0.6, GOLD, 1)
        pen.letters("N", 0, -38, 12)


def treasure_mark(pen, x, y, size):
    with pen.at(x, y, size / 20):
        for turn in (42, -48):
            with pen.at(0, 0, turn=turn):
                pen.wash("-2.4,-12! 2,-13! 2.6,12! -1.6,13! z", RED, 1.1)


def railway(pen, path):
    spine, _ = paths.resampled(path, 4)
    heading = np.gradient(spine, axis=0)
    side = heading[:, ::-1] * (1, -1) / np.hypot(*heading.T)[:, None]
    for middle, across in zip(spine, side):
        pen.line([middle - across * 3, middle + across * 3], 0.7)
    for gauge in (-1.5, 1.5):
        pen.line(spine + side * gauge, 0.6)


def panorama(pen, left, right, y):
    """A low horizon of mesas and cactus, for the foot of a page."""
    width = right - left
    for along, wide, high in ((0.13, 62, 27), (0.25, 26, 19), (0.72, 30, 24), (0.86, 76, 31)):
        mesa(pen, left + width * along, y, wide, high)
    pen.wash(paths.box(left + 8, y, width - 16, 8), OCHRE, 0.35, bleed=3)
    pen.dashes([(left, y + 1), (right, y + 1)], 0.6, 34, 5)
    for along, high in ((0.36, 21), (0.42, 12), (0.61, 16)):
        cactus(pen, left + width * along, y + 6, high)
    for along in pen.random.uniform(0.03, 0.97, int(width / 36)):
        tuft(pen, left + width * along, y + pen.random.uniform(6, 12))
