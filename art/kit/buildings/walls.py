"""Walls and floors laid piece by piece, cut round their openings."""
import functools

import numpy as np

from ..core import *

COLOURS = {"brick": "a0553a", "stone": "a89880", "adobe": "d2ac80", "plaster": "d8c8a4", "iron": "8a9094"}


def nails(places, radius=.009):
    """Nail heads facing -Y, at each (x, y, z)."""
    head = circle(radius, 6)
    return mesh([(x + dx, y, z + dz) for x, y, z in places for dx, dz in head],
                [list(range(6 * i, 6 * i + 6)) for i in range(len(places))], plain("2e1c14"))


def _divided(low, high, pitch, breaks=()):
    """(start, end) of courses about `pitch` apart, with a joint at every break."""
    marks = sorted({low, high, *(round(b, 3) for b in breaks if low + .02 < b < high - .02)})
    lines = [line for a, b in zip(marks, marks[1:])
             for line in np.linspace(a, b, max(1, round((b - a) / pitch)) + 1)[:-1]]
    return list(zip(lines, lines[1:] + [high]))


def without(low, high, cuts):
    spans = []
    for a, b in sorted(cuts):
        spans.append((low, min(a, high)))
        low = max(low, b)
    return [(a, b) for a, b in spans + [(low, high)] if b - a > .015]


def _jointed(low, high, length):
    """A span in pieces of about that length, whose joints fall at random."""
    joints, at = [low], low + length * U(.4, 1.1)
    while at < high - length * .3:
        joints.append(at)
        at += length * U(.8, 1.2)
    return zip(joints, joints[1:] + [high])


class _Face:
    """The outline of a wall, less its holes."""

    def __init__(self, left, right, bottom, top, holes, skyline):
        self.left, self.right, self.bottom, self.holes = left, right, bottom, holes
        self.xs, self.zs = np.array(skyline or [(left, top), (right, top)], float).T
        self.top = self.zs.max()
        self.height = functools.cache(lambda x: float(np.interp(x, self.xs, self.zs)))

    def rows(self, pitch, length):
        """The centre and size, (x, z, width, height), of each piece of level courses."""
        xs = np.linspace(self.left, self.right, 400)
        heights = np.interp(xs, self.xs, self.zs)
        levels = [a for a, b in zip(self.zs, self.zs[1:]) if a == b]
        for low, high in _divided(self.bottom, self.top, pitch, [z for hole in self.holes for z in hole[2:]] + levels):
            z = (low + high) / 2
            under = xs[heights >= z]
            cuts = [hole[:2] for hole in self.holes if hole[2] < z < hole[3]]
            for span in without(under[0], under[-1], cuts) if len(under) else ():
                yield from (((a + b) / 2, z, b - a, high - low) for a, b in _jointed(*span, length))

    def columns(self, pitch, length=99):
        for low, high in _divided(self.left, self.right, pitch, [x for hole in self.holes for x in hole[:2]]):
            x = (low + high) / 2
            for span in without(self.bottom, self.height(x), [h[2:] for h in self.holes if h[0] < x < h[1]]):
                yield from ((x, (a + b) / 2, high - low, b - a) for a, b in _jointed(*span, length))

    def skin(self, mat, pitch, depth, thick=0):
        """One surface, standing at y = depth(x, z)."""
        index, faces = {}, []
        courses = _divided(self.bottom, self.top, pitch[1], [z for h in self.holes for z in h[2:]])
        for a, b in _divided(self.left, self.right, pitch[0], [*self.xs, *(x for h in self.holes for x in h[:2])]):
            for c, d in courses:
                holed = any(h[0] < (a + b) / 2 < h[1] and h[2] < (c + d) / 2 < h[3] for h in self.holes)
                if not holed and c < max(self.height(a), self.height(b)) - .001:
                    corners = [(x, min(z, self.height(x))) for x, z in ((a, c), (b, c), (b, d), (a, d))]
                    faces.append([index.setdefault(corner, len(index)) for corner in dict.fromkeys(corners)])
        obj = mesh([(x, depth(x, z), z) for x, z in index], [f for f in faces if len(f) > 2], mat, smooth=50, along=2)
        if thick:
            obj.modifiers.new("thickness", "SOLIDIFY").thickness = thick
        return obj


def _boards(face, mat, style, pitch, ruin):
    pieces, heads = [], []
    upright, lap = style in ("planks", "batten"), style == "clapboard"
    for x, z, width, height in face.columns(pitch) if upright else face.rows(pitch, 3.2):
        luck, y = rnd.random(), .016 + U(-.004, .004)
        if luck < ruin * .12:
            continue
        askew = U(-.12, .12) / max(1, width, height) + (U(-3.5, 3.5) if luck < ruin * .3 else 0)
        overlap = .02 if lap else -.008
        size = (width - U(.004, .013), .03, height) if upright else (width - .006, .028, height + overlap)
        pieces.append((size, (x, y - .012 * (luck < ruin * .3), z),
                       (-8 * lap + U(-1.2, 1.2) * (not upright), askew, 0)))
        if style == "batten":
            pieces.append(((.055, .025, height), (x + width / 2, -.01, z), (0, askew, 0)))
        for side in (-1, 1):
            along, across = side * (max(width, height) / 2 - U(.05, .08)), min(width, height) * .24
            heads += [(x + k, y - .019, z + along) if upright else (x + along, y - .021, z + k)
                      for k in (-across, across)]
    boxes(pieces, mat, bevel=.005)
    nails(heads, min(.009, pitch * .045))


def _masonry(face, mat, pitch, length, rough, keep=lambda x, z: True, y=0):
    pieces = [((width - .012 - rough * U(.1, .6), .12, height - .012 - rough * U(.1, .6)),
               (x, y + .05 + U(-rough, rough * .4), z), (U(-60, 60) * rough, U(-70, 70) * rough, U(-90, 90) * rough))
              for x, z, width, height in face.rows(pitch, length) if keep(x, z) and width > .04]
    laid = boxes(pieces, mat, bevel=.006 + rough)
    if pieces:
        roughen(laid, rough * .7, 7)


def _rendered(face, mat, ruin, relief):
    """A coat of mud or plaster that has fallen here and there from the bricks beneath, most of all low down."""
    seed = U(0, 99)

    def fallen(x, z):
        return noise.fractal((x * .7, z * .9, seed), .8, 2, 4) - .62 + ruin * .6 + .25 * math.exp(face.bottom - z)

    def depth(x, z):
        sunk = min(max(fallen(x, z) * .9, 0), .06 + relief)
        return -.012 + relief * (noise.noise((x * 1.5, z * 1.5, seed)) - .5) + sunk

    cell = max(.06, max(face.right - face.left, face.top - face.bottom) / 70)
    face.skin(mat, (cell, cell), depth, .2)
    _masonry(face, stone("7c4c34", "b88458", 1.5), .11, .3, .008, lambda x, z: fallen(x, z) > -.18, .022)


def wall(left, right, bottom, top, style="clapboard", paint=None, holes=(), y=0, skyline=None, ruin=.2, pitch=None,
         mat=None, backed=True, wear=.4):
    """A wall whose face is at `y`. `holes` are rects, or `Door`s and `Window`s, which it builds as well.

    Styles: clapboard, boards (level), planks (upright), batten, log, brick, stone, adobe, plaster, iron, and sheet
    (flat, for a `mat` such as wallpaper). `skyline` is its top as (x, z) from left to right, for a gable. `ruin`
    loosens boards and drops plaster. Without its backing, light comes through the gaps.
    """
    face = _Face(left, right, bottom, top, [getattr(hole, "rect", hole) for hole in holes], skyline)
    colour, backing = paint or COLOURS.get(style), plain("2c1e16")
    with group((0, y, 0)) as root:
        if style == "brick":
            _masonry(face, mat or stone(shade(colour, .68), colour, 1.5), pitch or .1, (pitch or .1) * 2.8, .005)
        elif style == "stone":
            _masonry(face, mat or stone(shade(colour, .6), colour), pitch or .27, (pitch or .27) * 1.9, .024)
        elif style in ("adobe", "plaster"):
            _rendered(face, mat or plaster(colour), ruin, .03 if style == "adobe" else .006)
        elif style == "log":
            for x, z, width, height in face.rows(pitch or .25, 99):
                ends = [(x + side * (width / 2 + U(0, .06)), .05 + U(-.015, .015), z) for side in (-1, 1)]
                rod(*ends, height * U(.47, .55), mat or wood(paint, "38281c", "9a7850", wear), 10, height * U(.45, .53))
        elif style == "iron":
            for x, z, width, height in face.columns(.8, 1.9):
                _Face(x - width / 2, x + width / 2 + .03, z - height / 2 - .04, z + height / 2, (), None).skin(
                    mat or metal(colour, .55, "8a4a26", .45 + ruin * .3, .35, .25), (.025, 9),
                    lambda x, z, out=U(0, .02): .017 * math.sin(x * math.tau / .1) - out)
        elif style == "sheet":
            face.skin(mat or plaster(colour or COLOURS["plaster"]), (9, 9), lambda x, z: 0)
        else:
            _boards(face, mat or wood(paint, wear=wear), style, pitch or (.3 if style == "batten" else .19), ruin)
        if backed:
            mortared = style in ("brick", "stone", "log")
            core = _Face(left + .03, right - .03, bottom, top, face.holes, skyline)
            core.skin(plaster("8c7c66") if mortared else backing, (9, 9),
                      lambda x, z: {"brick": .008, "stone": .035}.get(style, .07), .08)
        for hole in holes:
            if hasattr(hole, "build"):
                hole.build()
    return root


def floor(left, right, near, far, level=0, style="planks", paint=None, holes=(), **options):
    """A wall on its back: planks run away, boards across, stone makes flags. Holes are (left, right, near, far)."""
    with group((0, 0, level), (-90, 0, 0)) as root:
        wall(left, right, near, far, style, paint, holes, **{"ruin": 0, **options})
    return root
