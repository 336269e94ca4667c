"""Outlines as arrays of (x, y) points in canvas pixels, to be filled, stroked or stitched along."""

import numpy as np
from scipy.interpolate import CubicSpline


def arc(x, y, radius, start=0, end=360, radius_y=None):
    """A circle, an ellipse or a piece of one; degrees run clockwise from the right."""
    angles = np.radians(np.linspace(start, end, 97))
    return np.column_stack([x + radius * np.cos(angles), y + (radius_y or radius) * np.sin(angles)])


def box(left, top, right, bottom, radius=0.01):
    """A closed rectangle with rounded corners."""
    left, top, right, bottom = left + radius, top + radius, right - radius, bottom - radius
    corners = ((right, bottom), (left, bottom), (left, top), (right, top))
    points = np.vstack([arc(x, y, radius, 90 * i, 90 * i + 90)[::8] for i, (x, y) in enumerate(corners)])
    return np.vstack([points, points[:1]])


def curve(*points, closed=False):
    """A smooth line through the points."""
    points = np.array(points + points[:1] if closed else points, float)
    steps = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T) ** 0.5)])
    spline = CubicSpline(steps, points, bc_type="periodic" if closed else "natural")
    return spline(np.linspace(0, steps[-1], 16 * len(points)))


def softened(*points, passes=3):
    """A closed polygon with its corners worn round; a point given twice keeps its corner."""
    points = np.array(points, float)
    for _ in range(passes):
        following = np.roll(points, -1, axis=0)
        points = np.stack([0.75 * points + 0.25 * following, 0.25 * points + 0.75 * following], 1).reshape(-1, 2)
    return np.vstack([points, points[:1]])


def star(x, y, radius, points=5, waist=0.45):
    """A star with one point straight up."""
    angles = np.arange(2 * points) * np.pi / points
    radii = np.resize([radius, radius * waist], 2 * points)
    return np.column_stack([x + radii * np.sin(angles), y - radii * np.cos(angles)])


def placed(path, x, y, scale=1, turn=0, mirrored=False):
    """A path drawn about the origin, brought to (x, y) and turned clockwise by `turn` degrees."""
    cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
    points = np.array(path, float) * (-scale if mirrored else scale, scale)
    return points @ np.array([[cos, sin], [-sin, cos]]) + (x, y)


def spaced(path, step):
    """Points about `step` apart along the path, both ends included."""
    path = np.array(path, float)
    travelled = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(path, axis=0).T))])
    stops = np.linspace(0, travelled[-1], max(2, round(travelled[-1] / step) + 1))
    return np.column_stack([np.interp(stops, travelled, path[:, axis]) for axis in (0, 1)])
