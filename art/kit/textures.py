"""Tiling textures worked out once with numpy: looking one up costs far less than noise does in a shader."""
import functools
import os
import zlib
from pathlib import Path

import bpy
import numpy as np

from .game import CACHE

SIZE = 1024


def _noise(dice, low, high, slope=1, stretch=1):
    """Tiling noise of unit spread between two frequencies, drawn out `stretch` times down the picture."""
    across, down = np.meshgrid(np.fft.rfftfreq(SIZE) * SIZE, np.fft.fftfreq(SIZE) * SIZE)
    pitch = np.hypot(across, down * stretch) + 1e-6
    weight = pitch ** -slope * np.exp(-(pitch / high) ** 2) * (1 - np.exp(-(pitch / low) ** 4))
    field = np.fft.irfft2(np.fft.rfft2(dice.standard_normal((SIZE, SIZE))) * weight)
    return field / field.std()


def _wood(dice):
    """Grain with knots; where paint has held; splits along the grain."""
    y, x = np.mgrid[:SIZE, :SIZE] / SIZE
    rings, knots = x * 46 + 1.1 * _noise(dice, 3, 9, 1.5, 2.2), 0
    for kx, ky in dice.random((9, 2)):
        dx, dy = (x - kx + .5) % 1 - .5, (y - ky + .5) % 1 - .5
        rings = rings + 2.2 * np.tanh(dx * 70) * np.exp(-(dx / .05) ** 2 - (dy / .035) ** 2)
        knots = knots + np.exp(-((dx / .017) ** 2 + (dy / .008) ** 2) ** 1.5)
    late = (rings % 1) ** 2.5
    fibre = _noise(dice, 40, 420, .7, 9)
    grain = .58 + .1 * _noise(dice, 4, 50, 1, 5) + .06 * fibre - .24 * late - .45 * knots
    held = .52 + .13 * _noise(dice, 3, 200, 1.15, 1.5) + .055 * _noise(dice, 30, 300, .8, 4) - .06 * late
    splits = (_noise(dice, 50, 130, .5, 16) - 2.05) * 2.5
    return grain, held, splits


def _stuff(dice):
    """Mottling; fine tooth; a net of cracks that comes and goes."""
    y, x = np.mgrid[:SIZE, :SIZE] / SIZE
    x, y = (c + .006 * _noise(dice, 6, 120, 1.6) for c in (x, y))
    nearest = second = np.full((SIZE, SIZE), 9, "f4")
    for px, py in dice.random((60, 2)):
        away = np.hypot((x - px + .5) % 1 - .5, (y - py + .5) % 1 - .5)
        nearest, second = np.minimum(nearest, away), np.minimum(second, np.maximum(nearest, away))
    cracks = (1 - (second - nearest) / .006).clip(0) * (_noise(dice, 2, 8) + .4).clip(0, 1)
    return .5 + .15 * _noise(dice, 1.6, 260, 1.45), .5 + .15 * _noise(dice, 22, 300, .9), cracks


def from_pixels(pixels, colour=False):
    """A Blender image of an RGBA array whose first row is the bottom one."""
    image = bpy.data.images.new("texture", pixels.shape[1], pixels.shape[0], alpha=True, float_buffer=not colour,
                                is_data=not colour)
    image.pixels.foreach_set(np.ascontiguousarray(pixels, "f4").ravel())
    return image


def from_picture(picture):
    """A Blender image of a PIL one."""
    return from_pixels(np.asarray(picture.convert("RGBA"))[::-1] / 255, colour=True)


@functools.cache
def tile(name):
    """The texture "wood" or "stuff", three patterns in its three channels."""
    path = CACHE / f"{name}-{zlib.crc32(Path(__file__).read_bytes()):x}.npy"
    if not path.exists():
        CACHE.mkdir(exist_ok=True)
        layers = {"wood": _wood, "stuff": _stuff}[name](np.random.default_rng(5))
        partial = path.with_suffix(f".{os.getpid()}.npy")
        np.save(partial, np.dstack((*layers, np.ones((SIZE, SIZE)))).clip(0, 1).astype("f2"))
        partial.rename(path)
    return from_pixels(np.load(path))
