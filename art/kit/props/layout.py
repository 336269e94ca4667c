"""Dice, spacings, outlines and paths for laying out a prop."""
import numpy as np
from mathutils import Vector, noise

from .. import shapes
from ..chance import rnd


def pick(*choices):
    return rnd.choice(choices)


def chance(odds):
    return rnd.random() < odds


def spread(first, last, count):
    return np.linspace(first, last, count).tolist()


def around(radius, count):
    return shapes.circle(radius, count)


def wobble(x, y, z):
    return noise.noise((x, y, z))


def rounded(points):
    """An outline with its corners cut; unlike a spline it never overshoots."""
    for _ in range(2):
        cut = [tuple(p + (q - p) * t for p, q in zip(a, b)) for a, b in zip(points, points[1:]) for t in (.25, .75)]
        points = [points[0], *cut[1:-1], points[-1]]
    return points


def stations(points, step):
    """(place, rotation) every `step` along a smooth path; the rotation turns Z along it without twisting."""
    path = np.array(shapes.spline(points, 8))
    run = np.concatenate(([0], np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()))
    marks = np.linspace(0, run[-1], max(2, round(run[-1] / step) + 1))
    places = np.column_stack([np.interp(marks, run, column) for column in path.T])
    found, facing = [], Vector((0, 0, 1)).to_track_quat("Z", "Y")
    for at, ahead in zip(places, np.gradient(places, axis=0)):
        facing = (facing @ Vector((0, 0, 1))).rotation_difference(ahead) @ facing
        found.append((Vector(at), facing))
    return found
