"""Noise, and the old paper and leather made of it. `scale` is always pixels to one canvas px."""

import numpy as np
from PIL import Image, ImageChops, ImageDraw
from scipy import ndimage

from . import paths
from .palette import PAPER


def noise(size, cell, seed, octaves=1):
    """Smooth noise of about unit strength, with features `cell` pixels across (one number, or width and height)."""
    random = np.random.default_rng(seed)
    total = np.zeros(size[::-1], np.float32)
    for octave in range(octaves):
        columns, rows = np.ceil(np.array(size) / np.maximum(np.divide(cell, 2**octave), 1)).astype(int) + 1
        grid = Image.fromarray(random.standard_normal((rows, columns), np.float32))
        total += np.asarray(grid.resize(size, Image.BICUBIC)) * 0.55**octave
    return total


def blurred(field, radius):
    """A Gaussian blur; wide ones are worked out at a fraction of the size."""
    shrink = max(1, int(radius / 3))
    image = Image.fromarray(field.astype(np.float32))
    small = ndimage.gaussian_filter(np.asarray(image.reduce(shrink)), radius / shrink, mode="nearest")
    return np.asarray(Image.fromarray(small).resize(image.size, Image.BILINEAR))


def to_image(colours):
    return Image.fromarray(np.clip(colours, 0, 255).astype(np.uint8))


def browned(colours, amount):
    """Paper tans as it darkens: it loses blue fastest and red slowest."""
    return colours * np.exp(-amount[..., None] * np.float32((0.42, 0.66, 1.05)))


def mask_of(size, shape, scale, ragged=0.0, seed=0):
    """A shape's coverage from 0 to 1, its edge torn by about `ragged` canvas px."""
    image = Image.new("L", size)
    ImageDraw.Draw(image).polygon((paths.points(shape) * scale).ravel().tolist(), 255)
    mask = np.asarray(image, np.float32) / 255
    if not ragged:
        return mask
    tear = np.clip(0.16 * noise(size, 12 * scale, seed, 4), -0.44, 0.44)
    soft = blurred(mask, ragged * scale)
    return np.clip((soft - 0.5 + tear * 4 * soft * (1 - soft)) * max(2.5, 2 * ragged * scale) + 0.5, 0, 1)


def aged(size, scale, seed, mask=None, colour=PAPER, age=1.0):
    """Colours of mottled, foxed paper, tanned towards the edge of `mask` (or of the picture)."""
    if mask is None:
        mask = np.pad(np.ones((size[1] - 4 * scale, size[0] - 4 * scale), np.float32), 2 * scale)
        mask = ndimage.minimum_filter(mask, 4 * scale)
    clouds = noise(size, 70 * scale, seed, 5)
    edge = (1 - blurred(mask, 17 * scale)) * (0.62 + 0.2 * clouds) + (1 - blurred(mask, 2.2 * scale)) * 0.55
    foxing = np.clip(noise(size, 4 * scale, seed + 1, 2) + 0.4 * clouds - 2.5, 0, 1) * 0.2
    fibres = noise(size, (5 * scale, 0.7 * scale), seed + 2) + noise(size, 0.8 * scale, seed + 3)
    return browned(np.float32(colour), age * (0.036 * clouds + edge + foxing) + 0.011 * fibres)


def ring_stain(size, scale, x, y, radius, seed=0):
    """How much a wet cup has browned each pixel."""
    rows, columns = np.mgrid[:size[1], :size[0]].astype(np.float32) / scale
    out = np.hypot(columns - x, rows - y) - radius + 0.4 * noise(size, 9 * scale, seed)
    strength = np.clip(0.7 + 0.5 * noise(size, 22 * scale, seed + 1), 0, 1.3)
    return strength * 0.17 * np.exp(-np.where(out > 0, out * 2.5, -out * 0.45))


def crease(size, scale, at, vertical=True, seed=0):
    """How much a fold at canvas px `at` darkens one side of itself and lightens the other."""
    rows, columns = np.mgrid[:size[1], :size[0]].astype(np.float32) / scale
    out = (columns if vertical else rows) - at + 0.35 * noise(size, 25 * scale, seed, 3)
    worn = np.clip(0.8 + 0.35 * noise(size, 8 * scale, seed + 1, 2), 0, 2)
    return 0.1 * worn * np.exp(-out**2 * 1.5) + 0.045 * np.tanh(out * 2) * np.exp(-abs(out) / 16)


def leather(size, scale, seed, mask, colour=(96, 52, 28)):
    """Colours of pebbled hide, lit from the upper left and scuffed pale along the edge of `mask`."""
    height = 0.11 * abs(noise(size, 2.2 * scale, seed)) + 0.3 * noise(size, 16 * scale, seed + 1, 3)
    height += 5 * blurred(mask, 2 * scale)
    light = 1 + 0.42 * scale * sum(np.gradient(height)) + 0.1 * noise(size, 45 * scale, seed + 2, 4)
    scuff = np.clip((1 - blurred(mask, 4 * scale)) * 1.6 + 0.22 * noise(size, 7 * scale, seed + 3, 4) - 0.28, 0, 1)
    return np.float32(colour) * light[..., None] + scuff[..., None] * np.float32((70, 55, 34))


def laid(below, above, mask, scale, lift=2.0, shadow=0.6):
    """One layer of colours lying on another, casting a shadow as if `lift` canvas px thick."""
    cast = np.roll(blurred(mask, lift * scale), int(lift * scale * 0.6), axis=0)
    mask = mask[..., None]
    return below * (1 - shadow * cast[..., None]) * (1 - mask) + above * mask


def inked(page, drawing, strength=1.0):
    """A transparent drawing soaked into a page of the same size, so that the paper's grain shows through."""
    faded = drawing.copy()
    faded.putalpha(drawing.getchannel("A").point(lambda alpha: alpha * strength))
    on_white = Image.alpha_composite(Image.new("RGBA", page.size, "white"), faded).convert("RGB")
    soaked = ImageChops.multiply(page, on_white)
    return Image.blend(soaked, Image.alpha_composite(page.convert("RGBA"), faded).convert("RGB"), 0.55)
