"""Paths as arrays of points, and a short notation for writing them by hand.

"10,0 20,5! 30,0 z" is a smooth curve through three points: "!" makes a point a corner and "z" closes the curve.
"""

import numpy as np


def points(path):
    """The points of a path given in the notation above, or as a sequence of (x, y) joined by straight lines."""
    if not isinstance(path, str):
        return np.asarray(path, float)
    words = path.split()
    closed = words[-1] == "z"
    words = words[:-1] if closed else words
    knots = np.array([word.rstrip("!").split(",") for word in words], float)
    corner = [word.endswith("!") for word in words]
    if not closed:
        corner[0] = corner[-1] = True
    count = len(knots)

    def tangent(index, chord):
        if corner[index]:
            return chord
        across = knots[(index + 1) % count] - knots[index - 1]
        return across / (np.hypot(*across) + 1e-9) * np.hypot(*chord)

    t = np.linspace(0, 1, 12)[:, None]
    spans = []
    for first in range(count if closed else count - 1):
        second = (first + 1) % count
        chord = knots[second] - knots[first]
        spans.append(knots[first] + (3 - 2 * t) * t**2 * chord
                     + t * (1 - t)**2 * tangent(first, chord) - t**2 * (1 - t) * tangent(second, chord))
    return np.concatenate(spans)


def polygon(*corners):
    """A closed, straight-sided shape."""
    return np.array([*corners, corners[0]], float)


def box(left, top, width, height):
    return polygon((left, top), (left + width, top), (left + width, top + height), (left, top + height))


def rounded(left, top, width, height, radius):
    """A box with round corners."""
    near, far, high, low = left + radius, left + width - radius, top + radius, top + height - radius
    centres = ((far, high), (far, low), (near, low), (near, high))
    return polygon(*np.concatenate([arc(x, y, radius, 90 * k, 90 * k + 90) for k, (x, y) in enumerate(centres)]))


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is up, and angles grow clockwise as they do in the game."""
    return x + radius * np.sin(np.radians(degrees)), y - radius * np.cos(np.radians(degrees))


def arc(x, y, radius, start, end):
    return np.column_stack(polar(x, y, radius, np.linspace(start, end, 8 + int(abs(end - start) / 6))))


def oval(x, y, radius, height=None):
    """A circle, or an ellipse when its half height is given too."""
    return arc(0, 0, 1, -40, 320) * (radius, height or radius) + (x, y)


def star(x, y, outer, inner, tips):
    return polygon(*(polar(x, y, inner if k % 2 else outer, 180 * k / tips) for k in range(2 * tips)))


def mirrored(path, axis=50):
    return points(path) * (-1, 1) + (2 * axis, 0)


def symmetric(half, axis=50):
    """The whole outline of a shape, from the half that runs from top to bottom on one side of the axis."""
    return polygon(*points(half), *mirrored(half, axis)[::-1])


def resampled(path, step):
    """Evenly spaced points along a path, and the distance to each."""
    path = points(path)
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(path, axis=0).T))])
    even = np.linspace(0, along[-1], max(3, int(along[-1] / step) + 1))
    return np.column_stack([np.interp(even, along, path[:, axis]) for axis in (0, 1)]), even
