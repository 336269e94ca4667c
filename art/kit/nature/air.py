"""Smoke, mist and beams of light, painted on sheets that face the camera: far quicker than volumes."""
import numpy as np

from . import surfaces
from .fields import fractal, noise, ramp, step, tone
from .meshes import Heap, generator, place
from .view import View


def veil(cam, x, y, depth, colours, dense, strength=1.):
    """A sheet over a grid of canvas points, unlit and as opaque as `dense` says."""
    heap = Heap().sheet(View(cam).at(x, y, depth), colours)
    obj = place(heap.mesh(surfaces.veil(strength), mask=dense.clip(0, 1).ravel()))
    obj.visible_shadow = obj.visible_diffuse = obj.visible_glossy = False
    return obj


def smoke(cam, x, y, height=110, depth=None, width=None, drift=.45, colours="3c383c 7c7268 c8b490", density=.8):
    """A plume rising from a canvas point (on the ground, unless `depth` is given); sizes in canvas pixels."""
    seed, width = int(generator().integers(99)), width or height * .55
    t, u = np.mgrid[0:1:130j, -1:1:70j]
    across = x + drift * height * t ** 1.8 + width * (.16 * t ** .5 * noise(t * 2.5, seed=seed) + u * (.12 + .8 * t))
    down = y - t * height
    billow, beside = (fractal((across + shift) / width * 1.7, (down + shift) / width * 1.7, seed=seed, fold=True)
                      for shift in (0, -width * .05))
    dense = step(.95, .25, np.abs(u) - .4 * billow) * step(1, .8, np.abs(u)) * step(1, .45, t) * step(0, .05, t)
    colour = ramp(.5 - .25 * u + .45 * (billow - beside) + .15 * billow, colours)
    return veil(cam, across, down, depth or cam.depth(cam.on(x, y)), colour, dense * density)


def mist(cam, box, depth, colour="d8c8b0", density=.5, strength=1.):
    """A soft bank that fills a box: dust, spray or ground fog."""
    v, u = np.mgrid[-1:1:60j, -1:1:140j]
    wisps = fractal(u * box[2] / box[3] * .5, v * 1.1, seed=int(generator().integers(99)))
    dense = step(1, 0, np.hypot(u, v)) * (.8 + .5 * wisps) * density
    view, x, y = View(cam), box[0] + u * box[2] / 2, box[1] + v * box[3] / 2
    dense *= step(0, 5 * view.pixel * depth, np.abs(view.at(x, y, depth)[..., 2]))  # No hard line on the ground.
    return veil(cam, x, y, depth, tone(colour), dense, strength)


def light_shaft(cam, start, end, depth, widths=(16, 70), colour="ffe0a8", density=.22):
    """Rays between two canvas points. It lights nothing: aim a spot where it lands."""
    t, u = np.mgrid[0:1:30j, -1:1:80j]
    way = np.subtract(end, start)
    side = np.array((way[1], -way[0])) / np.hypot(*way)
    x, y = (start[i] + way[i] * t + side[i] * u * np.interp(t, (0, 1), widths) / 2 for i in (0, 1))
    rays = .7 + .6 * fractal(u * 2.5, t * .2, seed=int(generator().integers(99)), octaves=2)
    dense = step(1, .4, np.abs(u)) * step(1, .35, t) * step(0, .06, t) * rays * density
    return veil(cam, x, y, depth, tone(colour), dense, 1.6)
