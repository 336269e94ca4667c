"""Pools and falling water."""
import numpy as np

from ..lights import lamp
from . import surfaces
from .air import mist
from .fields import blend, cells, fractal, noise, ramp, spline, step
from .meshes import Heap, place
from .view import View

TURQUOISE = "06303e 0c6470 22a8a4 8ce8d4"


def pool(cam, box, level=-.06, colours=TURQUOISE, glow=.45, splash=None):
    """Fills the ground's hollow of the same box. Rings spread from the canvas point `splash`. With `glow` it lights
    itself and the rock around; out of doors use about .2."""
    view, (cx, cy, width, height) = View(cam), box
    v, u = np.mgrid[.62:-.62:150j, -.6:.6:340j]
    points = view.on(cx + u * width, np.maximum(cy + v * height, view.horizon + 4), level)
    x, y = points[..., 0], points[..., 1]
    shore = np.hypot(u, v) * 2
    bent = np.stack((x + .16 * noise(x * 2, y * 2), y + .16 * noise(x * 2, y * 2, 7)), -1)
    net = step(.16, 0, cells(bent.reshape(-1, 2) * 2.4)[0].reshape(x.shape)) * step(-.6, .6, noise(x * .7, y * .7))
    light = .12 + .36 * step(.2, 1, shore) + .1 * noise(x * .6, y * .9, 3) + .34 * net
    points[..., 2] += .004 * fractal(x * 1.6, y * 3, octaves=2)
    colour = ramp(light, colours)
    if splash:
        off = np.linalg.norm(points - view.on(*splash, level), axis=-1)
        rings = np.sin(off * 19 + 2 * noise(x * 2, y * 2)) * np.exp(-off)
        points[..., 2] += .012 * rings
        colour = blend(colour, "e4fff8", step(1, .3, off + .35 * fractal(x * 5, y * 5)) + rings * .5)
    if glow > .4:
        for side in (-.22, .22):
            spot, across = view.on(cx + side * width, cy, level), np.ptp(x[75])
            lamp(spot + (0, 0, .4 + across * .16), colours.split()[-2], glow * across ** 2 * 7,
                 .3).visible_glossy = False
    return place(Heap().sheet(points, colour).mesh(surfaces.luminous(glow, .08), mask=np.ones(x.size)))


def waterfall(cam, course, depth, widths=(24, 46), colours="1c7880 58c4c4 c0f4ec ffffff", glow=1.):
    """Falls along a row of canvas points, `depth` ahead, spreading between two widths in canvas pixels."""
    view, line, made = View(cam), spline(course, 110), []
    t, u = np.mgrid[0:1:110j, -1:1:90j]
    for layer in range(2):
        half = np.interp(t, (0, 1), widths) / 2 * (1.15 - layer * .2)
        points = view.at(line[:, :1] + u * half, line[:, 1:], depth - .12 * layer - .15 * (1 - u * u))
        streaks = fractal(u * widths[1] / 11, np.sqrt(t + .03) * 2.2, seed=layer, gain=.7)
        streaks += .3 * t * noise(u * 12, t * 20)
        dense = step(1, .65, np.abs(u) - .2 * streaks) * step(0, .04, t) * (step(-.1, .6, streaks) if layer else .9)
        colour = ramp(.22 + .3 * streaks + .2 * t + .3 * layer, colours)
        made.append(place(Heap().sheet(points, colour).mesh(surfaces.veil(glow), mask=dense.ravel())))
        made[-1].visible_shadow = False
    x, y = line[-1]
    return made + [mist(cam, (x, y - widths[1] * .15, widths[1] * 2.6, widths[1] * 1.1), depth - .5, "e0fff8", .95,
                        glow)]
