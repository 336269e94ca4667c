"""What makes a lump look like rock: beds, fracture planes, cracks and stains."""
import numpy as np

from . import palette, surfaces
from .fields import blend, cells, fractal, noise, ramp, step
from .meshes import generator, mesh, normals, relaxed, unit


def weather(points, facing, block, colours, seed):
    """How far to push each point outwards, and its colour. `block` is the width of the blocks it breaks into."""
    rng = np.random.default_rng(seed)
    x, y, z = (points / block).T
    level = z + .09 * x + .2 * noise(x * .3, y * .3, z * .3, seed)
    joints = np.cumsum(rng.choice((.1, .16, .3, .55, .9), 200)) - 30
    bed = np.searchsorted(joints, level % 30).clip(1, 199)
    seam = np.minimum(level % 30 - joints[bed - 1], joints[bed] - level % 30)
    hardness, shade = rng.random((2, 200))[:, bed]
    wall = step(.95, .6, np.abs(facing[:, 2]))
    bedded = wall * step(-.75, .1, noise(x * .45, y * .45, z * .8, seed + 1))
    wander = .05 * noise(x * 3, y * 3, z * 3, seed + 2)
    push, light = .13 * (hardness - .5) * bedded, .52 + .36 * (shade - .5) * wall
    crack = step(.03, 0, seam) * bedded * .7
    for scale, depth in ((.7, .26), (2.1, .075)):
        edge, own, offset = cells(np.stack((x + wander, y - wander, level * 1.15), 1) * scale, seed)
        push = push + depth * step(0, .055, edge) * (own[:, 0] - .5 + 1.3 * ((own[:, ::-1] - .5) * offset).sum(1))
        light = light + (own[:, 1] - .5) * .17
        crack = np.maximum(crack, step(.035 * scale ** .7, 0, edge) * step(-.1, .6, noise(x, y, z, seed + 4)))
    light = light + push * .6 + .1 * fractal(x * 1.5, y * 1.5, level * 9, seed + 3, 3)
    light = light - .2 * step(.1, .8, fractal(x * 3, y * 3, z * .25, seed + 5, 2)) * wall
    light = light + .16 * step(.3, .9, facing[:, 2])
    colour = ramp(light, colours or palette.now.rock) * (1 - .4 * crack)[:, None]
    return (push - .035 * crack) * block, colour


def weathered(points, faces, block, colours=None, wet=False, moss=0, rough=1, gloom=0):
    """A mesh of rock from a smooth skin. `rough` and `gloom` may differ from point to point."""
    facing = unit(relaxed(normals(points, faces), faces, 5))
    push, colour = weather(points, facing, block, colours, int(generator().integers(999)))
    points = points + facing * (push * rough)[:, None]
    if moss:
        patches = fractal(*(points.T / block * 1.1), octaves=5, gain=.7)
        green = ramp(.5 + noise(*(points.T / block * 9)) * .5, "2c4a40 487850 84a060")
        colour = blend(colour, green, step(0, .35, patches + normals(points, faces)[:, 2] * .7 + moss * 1.6 - 1.3))
    return mesh(points, faces, blend(colour, "08060a", np.asarray(gloom)), surfaces.stone(wet), smooth=False)
