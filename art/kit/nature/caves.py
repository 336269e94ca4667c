"""Caves: a chamber shaped from the canvas, its tunnels, and what grows in it."""
import numpy as np
from mathutils import Vector

from ..lights import lamp
from . import palette, surfaces
from .fields import fractal, noise, ramp, spline, step, tone
from .meshes import Heap, generator, place, unit
from .rocks import Block
from .strata import weathered
from .view import outside_box


class Cave:
    """Walls and roof, for a level camera. `foot` is the row of canvas points, left to right, where the wall meets the
    floor, and `height` the roof's in metres. Each of the `openings` is a box, or (box, colour of the light beyond).
    The wall is drawn in or out to meet an opening's lower edge, and is upright and flat within the `smooth` boxes."""

    def __init__(self, cam, foot=((-70, 300), (60, 240), (240, 222), (420, 240), (550, 300)), height=4.2, openings=(),
                 smooth=(), block=1., **look):
        self.cam, seed = cam, int(generator().integers(99))
        self.openings = [o if len(o) == 2 else (o, "40c8c0") for o in openings]
        self.clear = [box for box, _ in self.openings] + list(smooth)
        line = spline(foot, 80)
        furthest = cam.on(240, line[:, 1].min()).y
        space = Block(cam, -90, 570, -70, 390, 1.2, furthest * 2.1, 150, 1.9)
        self.view = space.view
        base = np.interp(space.x, *line.T)
        for x, y, width, tall in self.clear:
            meets = y + tall / 2 if (x, y, width, tall) not in map(tuple, smooth) else np.interp(x, *line.T)
            if meets > self.view.horizon + 25:
                base = base + (meets - base) * step(width / 2 + 45, width / 2, np.abs(space.x - x))
        wall = self.view.floor_depth(space.x, base).astype("float32")
        self._wall = lambda x: float(np.interp(x, space.x.ravel(), wall.ravel()))
        calm = np.min([np.ones((space.x.size, space.y.size, 1))]
                      + [step(0, 45, outside_box(space.x, space.y, box)) for box in self.clear], 0)
        u, v = space.x / 120, space.y / 120
        folds = 1 + calm * (.13 * fractal(u * 1.1, v * .45, seed=seed, octaves=2, fold=True)
                            + .08 * noise(u * .5, v * 2 + u * .3, seed=seed + 1))
        roof = (height * (1 + .12 * noise(u, v * 2, seed=seed + 2)) * (wall / furthest) ** .55).astype("float32")
        roof = roof * (1 + .6 * (1 - calm)).astype("float32")
        ahead, above = space.depth / (wall * folds).astype("float32"), np.maximum(space.height, 0) / roof
        field = (1 - np.sqrt(np.sqrt(np.square(np.square(ahead)) + np.square(above) ** 3))) * furthest * .6
        for box, glow in self.openings:
            mouth = self._wall(box[0])
            field = np.maximum(field, np.minimum(-space.passage(box, mouth, (box[0] - 240) / 400, 1.5),
                                                 mouth * 2 - space.depth))
            if glow:
                rise = box[1] - max(0, box[1] - self.view.horizon) * .25
                lamp(cam.at(box[0], rise, mouth * 1.3), glow, box[2] * box[3] * mouth ** 2 * 3e-4,
                     .2).visible_glossy = False
        points, faces = space.skin(np.maximum(field, -.5 - space.height))
        rough = space.roughness(points, smooth)
        across, _, depth = self.view.canvas(points)
        beyond = depth / np.interp(across, space.x.ravel(), wall.ravel())
        self.object = place(weathered(points, faces, block, rough=rough, gloom=step(1.45, 1.95, beyond) * .85, **look))
        self._points, self._seen = points, self.view.canvas(points)

    def wall(self, x, y):
        """The place on the rock that is seen at a canvas point."""
        across, down, depth = self._seen
        miss = np.hypot(across - x, down - y)
        return Vector(self._points[np.argmin(np.where(miss < miss.min() + 3, depth, 1e9))])

    def drip(self, count=34, clear=(), **look):
        """Hangs stalactites from the roof and raises stalagmites along the wall, clear of openings and boxes."""
        rng, made = generator(), []
        for i in range(count):
            x = rng.uniform(-50, 530)
            if i % 4:
                y, pixels = rng.uniform(-40, self.view.horizon * .3), rng.uniform(25, 75)
                at, middle = self.wall(x, y), y + pixels / 2
                at.y *= .93
            else:
                at = self.view.at(x, self.view.horizon, self._wall(x) * rng.uniform(.82, .93))
                pixels = rng.uniform(25, 70)
                at[2] = 0
                middle = self.view.canvas(at)[1] - pixels / 2
            if all(outside_box(x, middle, (bx, by, w + 44, h + pixels)) > 0 for bx, by, w, h in [*self.clear, *clear]):
                made.append((stalactites if i % 4 else stalagmites)(at, pixels * self.view.pixel * at[1], **look))
        return made


def _dripstone(heap, foot, length, radii, colours, seed):
    """A fluted, knobbly spire along Z, downwards if its length is negative."""
    t, angle = np.mgrid[0:1:len(radii) * 1j, 0:2 * np.pi:25j]
    z, cos, sin = t * length, np.cos(angle), np.sin(angle)
    girth = radii.mean()
    flutes = fractal(cos * 1.2, sin * 1.2, z / girth * .1, seed, 2, fold=True)
    rings = fractal(cos * .4, sin * .4, z / girth * .55, seed + 1, 2, fold=True)
    reach = radii[:, None] * (1 + .3 * flutes + .2 * rings)
    points = np.stack((cos * reach + girth * .2 * noise(z / girth * .2, seed=seed), sin * reach, z), -1) + foot
    heap.sheet(points, ramp(.42 + .25 * flutes + .2 * rings + .25 * t, colours or palette.now.rock))


def _spires(at, length, count, stout, colours, wet):
    rng, heap, t = generator(), Heap(), np.linspace(-.5, 1, 44)
    for i in range(count):
        own = length * (rng.uniform(.25, .7) if i else 1)
        aside = np.append(rng.normal(0, abs(length) * .17, 2) * bool(i), -.5 * own)
        radii = abs(own) * stout * ((1 - t).clip(0, 1.2) ** .75 * .8 + .55 * step(.3, -.2, t))
        _dripstone(heap, aside, own * 1.5, radii, colours, int(rng.integers(99)))
    return place(heap.mesh(surfaces.stone(wet)), at)


def stalactites(at, length=1.2, count=6, colours=None, wet=False):
    return _spires(at, -length, count, .11, colours, wet)


def stalagmites(at, height=1., count=4, colours=None, wet=False):
    return _spires(at, height, count, .17, colours, wet)


def column(at, height=5., radius=.3, colours=None, wet=False):
    """Where a stalactite and a stalagmite have met."""
    heap, t = Heap(), np.linspace(-1, 1, 110)
    radii = radius * (.75 + .9 * (t + .15) ** 2 + t ** 8 * 1.1)
    _dripstone(heap, (0, 0, -.1), height, radii, colours, int(generator().integers(99)))
    return place(heap.mesh(surfaces.stone(wet)), at)


def crystals(at, size=.5, colour="40e0d0", watts=None, turn=0):
    """A glowing cluster, with a lamp before it unless `watts` is 0."""
    rng, heap, glow = generator(), Heap(), []
    for i in range(13):
        way = unit(np.append(rng.normal(0, .15 + i * .055, 2), 1))
        length, t = size * (1 - i * .055) * rng.uniform(.75, 1), np.array((0, .45, .8, 1))[:, None]
        facets = rng.uniform(.45, 1, (7, 1))
        heap.limb(way * (length * t + (size * .2, size * .2, 0)), np.array((.09, .115, .12, 0)) * length,
                  tone(colour) * facets + (t ** 4 * .2)[:, None], 6)
        glow.append(np.repeat((.1, .35, .8, 1.4), 7))
    if watts != 0:
        lamp(np.array(at) + (0, -size * .7, size * .9), colour, watts or 45 * size ** 2,
             size * .3).visible_glossy = False
    return place(heap.mesh(surfaces.luminous(1.), False, np.concatenate(glow)), at, 1, turn)
