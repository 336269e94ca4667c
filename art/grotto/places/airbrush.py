"""Glowing air, brushed over the finished room so that the carving and the coins behind it stay sharp."""
import numpy as np
from PIL import Image

from kit.nature.fields import fractal, step, tone
from kit.placement import FRAME
from kit.room import room


def _wash(colour, density):
    """`density(x, y)` takes canvas points."""
    @room.overpaint
    def _(sheet, at):
        y, x = np.mgrid[:sheet.height, :sheet.width] / 2
        layer = Image.new("RGBA", sheet.size, tuple((tone(colour) * 255).astype(int).tolist()))
        layer.putalpha(Image.fromarray((density(x + FRAME.left, y + FRAME.top).clip(0, 1) * 255).astype("uint8")))
        sheet.alpha_composite(layer)


def aura(box, colour, density=.4):
    _wash(colour, lambda x, y: density * step(.5, 0, np.hypot((x - box[0]) / box[2], (y - box[1]) / box[3])))


def rays(start, end, widths, colour, density=.25):
    """A shaft that falls from one canvas point to another."""
    def shaft(x, y):
        t = (y - start[1]) / (end[1] - start[1])
        u = (x - start[0] - t * (end[0] - start[0])) / np.interp(t, (0, 1), widths) * 2
        return density * step(1, .3, np.abs(u)) * step(1, .2, t) * (.75 + .6 * fractal(u * 2.5, t * .2, octaves=2))
    _wash(colour, shaft)


def sunburst(centre, inner, outer, colour, density=.25):
    """Rays that spread from behind something `inner` px in radius."""
    def spokes(x, y):
        u, v = x - centre[0], y - centre[1]
        reach = np.hypot(u, v) + 1e-3
        beams = step(-.1, .6, fractal(u / reach * 6, v / reach * 6, octaves=2))
        return density * beams * step(inner * .7, inner, reach) * step(outer, 0, reach) * step(110, 30, v)
    _wash(colour, spokes)


def glints(points):
    """Four-pointed stars, each (canvas x, canvas y, size)."""
    def stars(x, y):
        light = 0 * x
        for cx, cy, size in points:
            near = (np.abs(x - cx) < size) & (np.abs(y - cy) < size)
            u, v = np.abs(x[near] - cx) / size, np.abs(y[near] - cy) / size
            star = np.exp(-u * 30 - v * 3) + np.exp(-v * 30 - u * 3) + .7 * np.exp(-np.hypot(u, v) * 7)
            light[near] += (star * 1.5 - .08).clip(0)
        return light
    _wash("fffadc", stars)
