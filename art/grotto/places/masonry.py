"""The old builders' stonework: worn blocks with signs sunk in them, and what is stacked from those."""
import numpy as np
from scipy import ndimage

from ink import animals
from kit.core import *
from kit.nature import meshes, surfaces
from kit.nature.fields import blend, fractal, ramp, step

from . import glyphs

SANDSTONE, JADE, SLATE = "6a4830 b08858 e4c694", "2c443e 5c8070 a4b898", "38385c 6c7098 b0b0cc"
TURQUOISE, CINNABAR = "1c8c8c", "8c2c1c"


def _signs(signs, columns, rows, margin):
    """A mask of drawings side by side, each in an equal share of the face."""
    mask, edges = np.zeros((rows, columns)), np.linspace(margin, columns - margin, len(signs) + 1).astype(int)
    for sign, left, right in zip(signs, edges, edges[1:]):
        if sign:
            mask[margin:-margin, left:right] = np.asarray(sign((right - left, rows - 2 * margin)))[..., 3] / 255
    return mask


def block(size, at, signs=(), colours=SANDSTONE, paint=TURQUOISE, turn=0, taper=0, fine=64):
    """`size` is (width, depth, height) and `at` the middle of its face. `taper` widens its top, for an arch."""
    width, thick, height = size
    cell = min(width, height) / (fine if signs else 22)
    columns, rows = round(width / cell), round(height / cell)
    x, z = np.meshgrid(np.linspace(-width / 2, width / 2, columns), np.linspace(height / 2, -height / 2, rows))
    seed, small = rnd.randrange(99), min(width, height, .7)
    rough = fractal(x * 2.5, z * 2.5, seed=seed, octaves=4, gain=.6)
    inset = np.minimum(width / 2 - np.abs(x), height / 2 - np.abs(z))
    worn = step(small * (.07 + .08 * rough.clip(-.4, 1)), 0, inset) ** 2
    sunk = ndimage.gaussian_filter(_signs(signs, columns, rows, fine // 9), .6) if signs else 0 * x
    colour = ramp(U(.45, .72) + .17 * rough + .07 * fractal(x * 9, z * 1.5, seed=seed) - .15 * worn, colours)
    colour = blend(colour, blend(colour * .4, paint, step(-.9, -.1, -rough)) if paint else colour * .42, sunk * 1.2)
    chipped = 1 - .035 * small * fractal(x * 4, z * 4, seed=seed + 3) * worn / np.maximum(np.hypot(x, z), .01)
    points = np.stack((x * chipped * (1 + taper * z / height), small * (.07 * worn + .05 * sunk + .012 * rough),
                       z * chipped), -1)
    points, colour = (np.pad(grid, ((2, 2), (2, 2), (0, 0)), "edge") for grid in (points, colour))
    points[[1, -2], :, 1] = points[:, [1, -2], 1] = small * .1
    points[[0, -1], :, 1] = points[:, [0, -1], 1] = thick
    for side in (np.s_[[0, 1, -2, -1]], np.s_[:, [0, 1, -2, -1]]):
        colour[side] = colour.mean((0, 1))
    return add(meshes.Heap().sheet(points, colour).mesh(surfaces.stone(), smooth=False), at, turn)


def frieze(width, height, at, depth=.5, sign=glyphs.fret, **look):
    return block((width, depth, height), at, [sign] * max(1, round(width / height)), fine=40, **look)


@model
def pillar(width=.7, signs=(glyphs.feather, glyphs.sun, glyphs.face), capital=True, **look):
    """A plinth, then a square block for each sign from the bottom up."""
    block((width * 1.3, width * 1.3, width * .4), (0, -width * .15, width * .18), **look)
    for i, sign in enumerate(signs):
        block((width,) * 3, (U(-.015, .015), U(-.02, .02), width * (.88 + i)), [sign], turn=U(-3, 3), **look)
    if capital:
        frieze(width * 1.3, width * .4, (0, -width * .15, width * (.58 + len(signs))), width * 1.3, **look)


@model
def wheel(radius, band, count, depth=.6, missing=(), signs=(glyphs.spiral, glyphs.feather, glyphs.sun), **look):
    """A ring of wedges about the origin, numbered clockwise from the crow on its keystone."""
    middle = radius + band / 2
    for i in set(range(count)) - set(missing):
        angle = math.tau * i / count
        block((math.tau * middle / count * .985, depth, band * (1 if i else 1.25)),
              (middle * math.sin(angle), U(-.03, .03) - (0 if i else .1), middle * math.cos(angle)),
              [signs[i % len(signs)] if i else animals.crow], turn=(0, math.degrees(angle), 0), taper=band / middle,
              **look)


def courses(left, right, bottom, top, y, height=.45, length=.9, depth=.6, **look):
    """Plain blocks in a running bond, their faces at `y`."""
    rows = max(1, round((top - bottom) / height))
    made, height = [], (top - bottom) / rows
    for row in range(rows):
        joints = np.linspace(left, right, max(1, round((right - left) / length)) + 1 + row % 2)
        joints[1:-1] += [U(-.15, .15) * length for _ in joints[1:-1]]
        made += [block((b - a, depth, height), ((a + b) / 2, y + U(-.015, .015), bottom + height * (row + .5)), **look)
                 for a, b in zip(joints, joints[1:])]
    return made
