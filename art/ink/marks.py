"""Handwritten digits, tallies and arrows: all the writing that a wordless clue needs."""

import numpy as np

from . import paths

# Each digit stands in a box 6 wide and 10 high.
DIGITS = {
    "0": "3,0 .4,2.5 .3,7.5 3,10 5.6,7.5 5.7,2.5 z",
    "1": "1,2.2 3.3,0! 3.2,10; 1,10 5.4,10",
    "2": ".5,2.4 1.6,.5 3.4,0 5.4,2.2 3.8,5.8 .3,10! 5.9,9.9",
    "3": ".6,1.3 3,0 5.2,2.1 2.4,4.6! 5.7,7 3,10 .2,8.7",
    "4": "4.4,10 4.4,0! 0,7! 6.2,7",
    "5": "5.4,0 1.1,0! .7,4.5! 3.2,3.8 5.7,6.7 3,10 .2,8.8",
    "6": "5,.4 3,.3 .7,3.4 .5,7.6 3,10 5.7,7.2 3.3,4.3 .6,6.2",
    "7": ".2,1.2 .3,0! 5.8,0! 3.5,5 2.2,10",
    "8": "3,0 .8,2.1 3,4.7 5.7,7.4 3,10 .3,7.4 3,4.7 5.2,2.1 z",
    "9": "5.4,3.8 2.7,5.7 .3,2.8 3,0 5.5,2.4 5.3,6.6 3,9.7 1,9.6",
}


def number(pen, value, x, y, height, weight=1.5):
    """Digits centred on (x, y)."""
    text = str(value)
    with pen.at(x, y, height / 40):
        for place, digit in enumerate(text):
            for stroke in DIGITS[digit].split(";"):
                pen.line((paths.points(stroke) + (8.4 * (place - (len(text) - 1) / 2) - 3, -5)) * 4, weight * 4)


def tally(pen, count, x, y, height):
    for mark in range(count):
        across = x + (mark - (count - 1) / 2) * height * 0.42
        pen.line([(across + height * 0.03, y - height / 2), (across - height * 0.03, y + height / 2)], height * 0.19)


def arrow(pen, path, width=1.5, head=6.0):
    """A stroke with a solid head beyond its end."""
    spine, _ = paths.resampled(path, head / 4)
    end, heading = spine[-1], (spine[-1] - spine[-2]) / np.hypot(*(spine[-1] - spine[-2])) * head
    side = heading[::-1] * (0.5, -0.5)
    pen.line(spine, width)
    pen.solid(paths.polygon(end + heading * 0.8, end - heading * 0.35 + side, end - heading * 0.1,
                            end - heading * 0.35 - side))
