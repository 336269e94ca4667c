"""The desert after dark, calm enough to lie behind labels and buttons."""
import numpy as np

from kit.nature import air, fields, palette
from kit.studio import *

NIGHT = moods.Sky("d0785c 84486c 443868 242858 161a40 0c1028", "14162e 24244a 40386a 745078 b07880", "b86860", (30, -3),
                  0, .55, stars=1500)


def _moon(cam, x, y, radius, depth=120):
    v, u = np.mgrid[-2.4:2.4:700j, -2.4:2.4:700j]
    out = np.hypot(u, v)
    seas = fields.step(-.1, .5, fields.fractal(u * .9, v * .9, seed=4, octaves=5, gain=.6))
    face = fields.ramp(.9 - .42 * seas - .3 * out ** 6 + .05 * fields.noise(u * 9, v * 9), "c88058 e8b478 fff0c0")
    disc = fields.step(1.005, .995, out)
    halo = .45 * np.exp((1 - out) * 3.4).clip(0, 1) * fields.step(2.4, 1.6, out)
    colour = fields.blend(fields.tone("d89080") + 0 * face, face, disc)
    air.veil(cam, x + u * radius, y + v * radius, depth, colour, np.maximum(disc, halo), 1.15)


def night(cam, mesas, moon=None, clouds=1, **ground):
    """Returns the Ground. `moon` is its canvas x, y and radius."""
    palette.now = palette.SANDS
    moods.heavens(NIGHT, "685888", "4858a8", .5, clouds)
    sun((.7, -.45, -.4), "a8b4f0", 1.4, 3)
    grade(haze="4c3868", haze_distance=900, shadows="202058", bloom=.35, vignette=.4, ink=.15, floor=0, lift=0)
    land = nature.Ground(cam, "dirt", **ground)
    nature.mountains(cam, 20, 1000)
    for x, width, height in mesas:
        nature.mesa(cam, x, width, height)
    for kind, count, near, far in ((nature.pebble, 200, 0, 20), (nature.grass, 70, 0, 30),
                                   (nature.sagebrush, 60, 22, 120), (nature.saguaro, 5, 50, 140)):
        nature.scatter(land, kind, count, near=near, far=far)
    if moon:
        _moon(cam, *moon)
    return land
