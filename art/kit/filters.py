"""Filters on arrays shaped (height, width, channels): blurs, the denoiser and the brush."""
import ctypes
import functools
import os
import subprocess
import zlib
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from .game import CACHE


@functools.cache
def _library():
    source = Path(__file__).with_suffix(".cpp")
    built = CACHE / f"filters-{zlib.crc32(source.read_bytes()):x}.so"
    if not built.exists():
        built.parent.mkdir(exist_ok=True)
        partial = built.with_suffix(f".{os.getpid()}")
        subprocess.run(["g++", "-O3", "-march=native", "-fno-math-errno", "-fno-trapping-math", "-ffinite-math-only",
                        "-fopenmp", "-shared", "-fPIC", source, "-o", partial], check=True)
        partial.rename(built)
    return ctypes.CDLL(str(built))


def _run(name, pixels, guide, *settings):
    pixels, guide = (np.ascontiguousarray(array, "f4") for array in (pixels, guide))
    out = np.empty_like(pixels)
    getattr(_library(), name)(*(array.ctypes.data_as(ctypes.c_void_p) for array in (pixels, guide, out)),
                              pixels.shape[1], pixels.shape[0], *settings)
    return out


def resized(pixels, width, height, method=Image.BILINEAR):
    return np.dstack([Image.fromarray(np.ascontiguousarray(layer, "f4")).resize((width, height), method)
                      for layer in pixels.transpose(2, 0, 1)])


def blur(pixels, sigma, mode="nearest"):
    """A Gaussian blur; a wide one is worked out small."""
    height, width = pixels.shape[:2]
    shrink = int(sigma / 2.5)
    if shrink < 2:
        return ndimage.gaussian_filter(pixels, (sigma, sigma, 0), mode=mode, truncate=3)
    small = resized(pixels, max(1, width // shrink), max(1, height // shrink), Image.BOX)
    return resized(blur(small, sigma / shrink, mode), width, height)


def ease(value, low, high):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def _slope(field, axis):
    """The gentler of the two steps beside each pixel, so that an outline does not count as a slope."""
    back, ahead = field - np.roll(field, 1, axis), np.roll(field, -1, axis) - field
    return np.where(np.abs(back) < np.abs(ahead), back, ahead)


def surface_guide(normal, depth):
    nearness = 1 / depth.clip(.01, 1e5)
    return np.dstack((normal, nearness, _slope(nearness, 1), _slope(nearness, 0)))


def denoise(light, guide, weight, levels, tolerance, creases):
    """Smooths light along surfaces. `tolerance` is how much counts as noise, `creases` how much bends stop it."""
    grain = light.sum(2, keepdims=True)
    for axis in (0, 1):
        grain = ndimage.convolve1d(grain, (1, -2, 1), axis)
    state, guide = np.dstack((light, blur(grain ** 2 / 36, 1.6))), np.dstack((guide, weight)).astype("f4")
    for level in range(levels):
        state = _run("smooth", state, guide, 1 << level, ctypes.c_float(tolerance), ctypes.c_float(creases))
    return state[..., :3]


def flow(pixels, sigma):
    """The direction in which the picture runs at each pixel, and how decidedly, from 0 to 1."""
    down, across = np.gradient(blur(pixels.mean(2, keepdims=True), .7)[..., 0])
    xx, yy, xy = blur(np.dstack((across ** 2, down ** 2 + 2e-6, across * down + 6e-7)), sigma).transpose(2, 0, 1)
    angle = np.arctan2(2 * xy, xx - yy) / 2 + np.pi / 2
    return np.cos(angle), np.sin(angle), np.hypot(xx - yy, 2 * xy) / (xx + yy)


def strokes(pixels, direction, radius):
    x, y, decided = direction
    return _run("strokes", pixels, np.dstack((x, y, 1 + .7 * decided, radius)))
