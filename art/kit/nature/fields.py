"""Noise and blending over whole numpy arrays, from which land, rock and cloud are shaped."""
import functools

import numpy as np
from scipy import ndimage

_PERIOD = 96
_CELLS_PER_UNIT = 5


@functools.cache
def _volume():
    """A tiling block of smooth noise. Looking values up in it is far quicker than computing them."""
    f = np.fft.fftfreq(_PERIOD)
    radius = np.sqrt(f[:, None, None] ** 2 + f[None, :, None] ** 2 + f[None, None, :_PERIOD // 2 + 1] ** 2)
    white = np.fft.rfftn(np.random.default_rng(1).normal(size=(_PERIOD,) * 3))
    block = np.fft.irfftn(white * np.exp(-((radius - .085) / .04) ** 2))
    return np.pad(block / block.std() * .4, (0, 1), "wrap").astype("float32")


def noise(x, y=0., z=0., seed=0):
    """Mostly within -1..1, with about one swell to the unit."""
    places = np.broadcast_arrays(x, y, z)
    at = [(np.ravel(p) * _CELLS_PER_UNIT + seed * step) % _PERIOD for p, step in zip(places, (17.3, 41.7, 29.1))]
    return ndimage.map_coordinates(_volume(), at, order=1, mode="nearest").reshape(places[0].shape)


def fractal(x, y=0., z=0., seed=0, octaves=4, gain=.5, fold=False):
    """Noise with finer noise on it. Folded, it billows: round swells parted by sharp creases."""
    total = 0
    for i in range(octaves):
        layer = noise(x * 2.07 ** i, y * 2.07 ** i, z * 2.07 ** i, seed + i * 7)
        total = total + gain ** i * (np.abs(layer) * 2 - .64 if fold else layer)
    return total


def cells(points, seed=0):
    """Breaks space into unit-sized blocks. For each of the points (n, 2 or 3): the distance to its block's edge,
    three random numbers of that block's own, and the offset from the block's middle."""
    from scipy.spatial import cKDTree
    size, axes = 12, points.shape[1]
    rng = np.random.default_rng(seed)
    sites = np.indices((size,) * axes).reshape(axes, -1).T + rng.uniform(0, .999, (size ** axes, axes))
    wrapped = points % size % size
    distance, nearest = cKDTree(sites, boxsize=size).query(wrapped, 2)
    offset = (wrapped - sites[nearest[:, 0]] + size / 2) % size - size / 2
    return distance[:, 1] - distance[:, 0], rng.random((len(sites), 3))[nearest[:, 0]], offset


def step(low, high, value):
    """0 at low, 1 at high and smooth between; low may be the greater."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def tone(code):
    """A hex colour as three numbers, 0..1, as a screen shows it."""
    return np.array([int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)])


def ramp(value, codes, stops=None):
    """Colours from a space-separated row of hex codes, spread over 0..1 unless stops are given."""
    tones = np.array([tone(code) for code in codes.split()])
    stops = np.linspace(0, 1, len(tones)) if stops is None else stops
    return np.stack([np.interp(value, stops, tones[:, i]) for i in range(3)], -1)


def blend(under, over, amount):
    over = tone(over) if isinstance(over, str) else over
    return under + (over - under) * np.clip(amount, 0, 1)[..., None]


def spline(points, count=40):
    """A smooth line through the points, of any dimension."""
    from scipy.interpolate import make_interp_spline
    points = np.array([tuple(p) for p in points], float)
    return make_interp_spline(np.linspace(0, 1, len(points)), points, min(2, len(points) - 1))(np.linspace(0, 1, count))
