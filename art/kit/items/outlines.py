"""Flat shapes, as lists of (x, z) points. Sockets and the mould are cut from the same outlines as the treasures."""

import math


def arc(radius, start=0, end=360, centre=(0, 0), steps=24):
    """Points from `start` to `end` degrees, anticlockwise from the right, both ends included."""
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def circle(radius, centre=(0, 0), steps=32):
    return arc(radius, 90, 450, centre, steps)[:-1]


def star(points, outer, inner, centre=(0, 0)):
    """One point is straight up."""
    tips, notches = circle(outer, centre, 2 * points), circle(inner, centre, 2 * points)
    return [notches[i] if i % 2 else tips[i] for i in range(2 * points)]


def gear(teeth, outer, inner):
    tips, roots = circle(outer, steps=4 * teeth), circle(inner, steps=4 * teeth)
    return [tips[i] if i % 4 < 2 else roots[i] for i in range(4 * teeth)]


def rectangle(left, right, bottom, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def symmetric(half):
    """A whole outline from its right half."""
    return half + [(-x, z) for x, z in reversed(half) if x]


def scaled(points, factor, shift=(0, 0)):
    return [(x * factor + shift[0], z * factor + shift[1]) for x, z in points]


def rounded(points, reach=math.inf, closed=True, steps=6):
    """Round each corner, from at most `reach` away. A point given twice stays sharp. Works in any dimension."""
    def towards(a, b, share):
        return tuple(p + (q - p) * share for p, q in zip(a, b))

    result = []
    for i, corner in enumerate(points):
        before, after = points[i - 1], points[(i + 1) % len(points)]
        if corner in (before, after) or (not closed and i in (0, len(points) - 1)):
            result.append(tuple(corner))
            continue
        start, end = (towards(corner, p, min(.5, reach / math.dist(corner, p))) for p in (before, after))
        for share in (step / steps for step in range(steps + 1)):
            result.append(towards(towards(start, corner, share), towards(corner, end, share), share))
    return [p for i, p in enumerate(result) if (i == 0 and not closed) or math.dist(p, result[i - 1]) > 1e-6]


# A perched crow looking left, inside a circle of radius 1.
_CROW_CURVES = {(-.66, .6), (-.36, .76), (-.1, .68), (0, .42), (.34, .2), (.58, -.14), (-.42, -.12), (-.52, .2)}
_CROW_POINTS = [
    (-.9, .42), (-.66, .6), (-.5, .62), (-.36, .76), (-.1, .68), (0, .42), (.34, .2), (.58, -.14), (.9, -.46),
    (.74, -.46), (.78, -.62), (.34, -.34), (.2, -.38), (.22, -.52), (.15, -.68), (.3, -.76), (-.08, -.76), (.06, -.68),
    (.12, -.53), (.02, -.39), (-.04, -.38), (-.07, -.52), (-.2, -.68), (-.12, -.76), (-.46, -.76), (-.3, -.67),
    (-.17, -.51), (-.2, -.3), (-.42, -.12), (-.52, .2), (-.48, .38)]
CROW = rounded([p for p in _CROW_POINTS for _ in range(1 if p in _CROW_CURVES else 2)], steps=4)

# The three treasures seen from the front, in metres around their centres.
STAR_OUTLINE = star(6, .05, .027)
INGOT_OUTLINE = rounded(rectangle(-.08, .08, -.04, .04), .006)
EMBLEM_OUTLINE = circle(.06, steps=48)
EMBLEM_CROW = scaled(CROW, .046)
