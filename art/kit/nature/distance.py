"""Mesas, buttes and mountain ranges, in layers that fade into the haze."""
import numpy as np

from . import palette, surfaces
from .fields import blend, cells, fractal, noise, ramp, step
from .meshes import Heap, generator, place
from .view import View

# Share of the height, and distance out from the cliff as a share of the height.
_PROFILE = np.array(((-.02, 1.25), (.06, .8), (.17, .48), (.21, .47), (.3, .26), (.335, .25), (.46, .04), (.5, .015),
                     (.84, -.01), (.86, -.045), (.9, -.03), (.93, -.075), (.985, -.08), (1, -.13)))


def mesa(cam, x, width, height, depth=300, colours=None):
    """A table mountain centred on canvas x, its cliff `width` wide and its top `height` above the horizon, in canvas
    pixels. A narrow one is a butte."""
    view, seed = View(cam), int(generator().integers(99))
    radius, tall = width / 2 * view.pixel * depth, height * view.pixel * depth + view.eye[2]
    up, angle = np.mgrid[-.02:1:110j, np.pi * .75:np.pi * 2.25:int(160 + width * 2.6) * 1j]
    out = np.interp(up + .025 * noise(angle * 2, seed=seed) * step(.8, .5, up), *_PROFILE.T)
    along = angle * (radius / tall + .15)
    sheer = step(.4, .5, up)
    edge, own, _ = cells(np.stack((along * 6 + .1 * noise(along, up * 4), up * 1.5), -1).reshape(-1, 2), seed)
    edge, own = edge.reshape(up.shape), own.reshape(*up.shape, 3)
    buttress = .13 * fractal(along * 1.4, up * .2, seed=seed, octaves=3, fold=True)
    pillars = (.1 * (own[..., 0] - .5) - .035 * step(.2, 0, edge)) * sheer
    gullies = fractal(along * 5, up * 1.2, seed=seed + 1, octaves=3, fold=True)
    girth = min(1, radius / tall * 2.6)
    reach = radius + tall * (np.where(out < 0, out * girth, out) + (buttress + pillars) * girth
                             + .06 * gullies * (1 - sheer))
    across = reach * np.cos(angle)
    notch = np.round(noise(across / tall * 1.3, seed=seed + 2) * 2.2).clip(-2, 0) * .09
    points = np.stack((across, reach * np.sin(angle) * .8, tall * (up + notch * step(.5, 1, up))), -1)
    light = .5 + .2 * fractal(along * .2, up * 13, seed=seed, octaves=2) * (1 - .5 * sheer) + pillars * 2
    light += .1 * (1 - sheer) + .1 * noise(along * 16, up * 1.5, seed=seed) * sheer
    colour = ramp(light, colours or palette.now.rock)
    colour = blend(colour, ramp(.6, palette.now.soil), step(.25, 0, up) * .8)
    foot = view.at(x, view.horizon, depth) * (1, 1, 0)
    return place(Heap().sheet(points, colour).mesh(surfaces.stone(), False), foot, 1, np.degrees(cam.axes.to_euler().z))


def mountains(cam, height=22, depth=700, colours=None, left=-120, right=600):
    """A range of ridges between two canvas x, rising to about `height` canvas pixels above the horizon."""
    view, seed = View(cam), int(generator().integers(99))
    back, x = np.mgrid[0:1:70j, left:right:520j]
    tall = height * view.pixel * depth
    points = view.at(x, view.horizon, depth + back * tall * 5)
    u, v = points[..., 0] / tall / 4.5, points[..., 1] / tall / 4.5
    ridges = .62 - .36 * fractal(u, v, seed=seed, octaves=5, gain=.45, fold=True) + .35 * noise(u * .35, seed=seed)
    ends = step(0, 90, np.minimum(x - left, right - x))
    points[..., 2] = tall * 1.2 * ridges * np.sin(back * 2.4) * ends - .3
    colour = ramp(.3 + ridges * .3 + .1 * noise(u * 9, v * 9), colours or palette.now.rock)
    return place(Heap().sheet(points, colour).mesh(surfaces.stone(), False))


def horizon(cam, mesas=None, ranges=24):
    """Three layers of distance. `mesas` are (x, width, height) for the nearest; by default they are chosen freely."""
    rng = generator()
    if View(cam).horizon < -60:
        return
    if ranges:
        mountains(cam, ranges, 1100)
    for x in np.arange(-20, 540, 135) + rng.uniform(-45, 45, 5):
        mesa(cam, x, rng.choice((9, 24, 55, 85)), rng.uniform(17, 31), rng.uniform(560, 760))
    if mesas is None:
        left, right = rng.uniform(10, 110), rng.uniform(370, 470)
        mesas = [(left, 96, 60), (left + 74, 11, 52), (right, 52, 70), (right - 46, 9, 50)]
        mesas = [(480 - x, *size) for x, *size in mesas] if rng.random() < .5 else mesas
    for x, width, height in mesas:
        mesa(cam, x, width, height, rng.uniform(270, 330))
