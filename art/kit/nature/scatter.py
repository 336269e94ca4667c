"""Strews copies of a few meshes over a region of the canvas."""
import numpy as np

from .fields import noise
from .meshes import generator, place
from .plants import HEIGHTS
from .rocks import stone_mesh
from .view import outside_box

EVERYWHERE = (240, 160, 600, 410)


def pebble(**look):
    return stone_mesh(9, **look)


def rubble(**look):
    return stone_mesh(26, **look)


_SIZES = {**HEIGHTS, pebble: .028, rubble: .14}


def scatter(ground, kind, count, region=EVERYWHERE, clear=(), size=None, near=0, far=45, **look):
    """Up to `count` of a plant, `pebble` or `rubble`, in drifts, with their feet in the box `region`, between `near`
    and `far` metres off. None stands on a path, or overlaps one of the `clear` boxes on the canvas."""
    rng, view = generator(), ground.view
    cx, cy, width, height = region
    top = max(cy - height / 2, view.horizon + .8)
    if top >= cy + height / 2:
        return []
    x = cx + width * rng.uniform(-.5, .5, count * 60)
    y = top + (cy + height / 2 - top) * rng.random(len(x)) ** 2
    points, depth = view.on(x, y, ground.level), view.floor_depth(x, y, ground.level)
    points[:, 2], worn = ground.sample(x, y)
    stony = kind in (pebble, rubble)
    sizes = (size or _SIZES[kind]) * rng.lognormal(-.08, .42 if stony else .24, len(x)).clip(.4, 2.2)
    drifts = noise(*(points[:, :2].T * 5 / (depth + 6)), seed=int(rng.integers(3)))
    fit = (depth > near) & (depth < far) & (drifts > rng.uniform(-.3, .7, len(x)))
    fit &= worn < (rng.random(len(x)) ** 4 * 1.5 if kind is pebble else .12)
    tall = sizes / depth / view.pixel
    for bx, by, wide, high in clear:
        fit &= outside_box(x, y - tall / 2, (bx, by, wide + tall * (2 if stony else 1.2), high + tall)) > 0
    meshes = [kind(**look) for _ in range(min(4, count))]
    shape = np.array((1.25, 1, .7) if stony else (1, 1, 1))
    return [place(meshes[i % len(meshes)], points[i], sizes[i] * shape, rng.uniform(-40, 40) * (5 if stony else 1))
            for i in np.flatnonzero(fit)[:count]]
