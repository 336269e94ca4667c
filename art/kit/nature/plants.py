"""Desert plants. Each function returns a mesh one metre tall, a different one each time, for `plant` or `scatter`."""
import numpy as np

from . import palette, surfaces
from .fields import ramp, spline, tone
from .meshes import Heap, generator, place, unit

_CACTUS = "1f3a28 3f6238 6f8c48 a8b468"
_UP = np.array((0, 0, 1.))


def plant(kind, at, height=None, **look):
    """One plant of a kind, such as `saguaro`, standing at `at`."""
    return place(kind(**look), at, height or HEIGHTS[kind], generator().uniform(-25, 25))


def _fan(rng, count, low, high):
    """Directions all round, between two angles above the level."""
    around, up = np.arange(count) * 2.4 + rng.normal(0, .3, count), np.radians(np.linspace(low, high, count))
    return np.stack((np.cos(around) * np.cos(up), np.sin(around) * np.cos(up), np.sin(up)), 1)


def _shades(rng, count, colours, rows=4, spread=.14):
    """For each leaf, dark at the foot and light at the tip."""
    return ramp(np.linspace(.15, .85, rows) + rng.normal(0, spread, (count, 1)), colours)


def _ribbed(heap, rng, corners, radius, ribs=11):
    path = spline(corners, 200)
    left = np.cumsum(np.linalg.norm(np.gradient(path, axis=0), axis=1)[::-1])[::-1]
    keep = np.unique(np.r_[0:170:8, 170:200:2, 199])
    path, left = path[keep], left[keep] - left[-1]
    radii = radius * np.sqrt(1 - (1 - np.minimum(left / radius / 1.2, 1)) ** 2)
    radii *= 1 + .06 * np.sin(left * 17 + rng.uniform(0, 6)) - .15 * left
    light = .62 - .42 * (np.arange(ribs * 2 + 1) % 2) + .25 * path[:, 2:]
    heap.limb(path, radii, ramp(light, _CACTUS), ribs * 2, .22)


def saguaro(arms=None):
    rng, heap = generator(), Heap()
    _ribbed(heap, rng, [(0, 0, -.03), (rng.normal(0, .01), 0, .5), (rng.normal(0, .015), 0, 1)], .062)
    for i in range(rng.integers(2, 5) if arms is None else arms):
        way = np.array(((-1) ** i * (1 if i < 2 else .6), rng.uniform(-.3, .3) if i < 2 else .7, 0))
        start, out, rise = _UP * rng.uniform(.3, .55), rng.uniform(.16, .21), rng.uniform(.2, .38)
        bends = ((0, 0), (.6, .05), (.97, .3), (1.04, .65), (1.03, 1))
        _ribbed(heap, rng, [start + way * out * u + _UP * rise * v for u, v in bends], .046, 9)
    return heap.mesh(surfaces.plain(), False)


def _blossoms(heap, rng, spots, radius, code):
    for spot in spots:
        heap.blades(spot, _fan(rng, 7, 15, 45) * radius, radius * .8, code, outline=(.3, 1, .4))
        heap.ball(spot + _UP * radius * .2, radius * .25, "e8b830", rings=4)


def barrel_cactus():
    rng, heap = generator(), Heap()
    for centre, size in (((0, 0, .42), .52), ((.62, -.2, .2), .28)):
        angle = np.linspace(-1.2, np.pi / 2, 12)
        path = centre + np.sin(angle)[:, None] * _UP * size
        heap.limb(path, np.cos(angle) * size * .92, ramp(.7 - .5 * (np.arange(33) % 2), _CACTUS), 32, .18)
        ways = _fan(rng, 170, -20, 80)
        heap.blades(centre + ways * size * .88, (ways + rng.normal(0, .4, ways.shape)) * .12, .018, "e8d090")
        _blossoms(heap, rng, centre + _fan(rng, 4, 60, 80) * size, .12, "f0b030")
    return heap.mesh(surfaces.plain(), False)


def prickly_pear():
    rng, heap = generator(), Heap()

    def pad(foot, lean, size, generation):
        spin = rng.normal(0, .6)
        flat = np.array((np.cos(spin), np.sin(spin), 0))
        along, across = flat * np.sin(lean) + _UP * np.cos(lean), flat * np.cos(lean) - _UP * np.sin(lean)
        face, centre = np.cross(along, across), foot + along * size * .92
        colours = ramp(np.linspace(.3, .65, 9)[:, None] + generation * .08 + rng.normal(0, .08), _CACTUS)
        heap.ball(centre, np.array((.76, .17, 1)) * size, colours, np.stack((across, face, along), 1), 9)
        spots = centre + (rng.uniform(-.55, .55, (14, 2)) @ (across * .8, along * 1.2)) * size
        heap.blades(spots, unit(rng.normal(0, .4, (14, 3)) - face) * size * .36, .012, "e6dca8", outline=(1, .3))
        for angle in rng.permutation((-.75, 0, .75))[:rng.integers(1, 3) + (generation == 2)]:
            rim = centre + (along * np.cos(angle) + across * np.sin(angle) * .76) * size * .95
            if generation < 2:
                pad(rim, lean * .5 + angle, size * rng.uniform(.75, .92), generation + 1)
            elif rng.random() < .6:
                heap.ball(rim + along * .025, (.024, .024, .036), "c0304c", rings=5)

    for lean in (-.8, -.1, .7):
        pad(np.array((lean * .2, rng.normal(0, .12), -.03)), lean, .2, 0)
    return heap.mesh(surfaces.plain())


def agave():
    rng = generator()
    reaches = _fan(rng, 38, 14, 86) * rng.uniform(.85, 1.1, (38, 1))
    shades = _shades(rng, 38, "3c6458 689480 9cbca0 d0d8ac", 6, .07)
    shades[:, -1] = tone("5a3424")
    heap = Heap().blades(_UP * .03, reaches, .2, shades, .1, (.6, .9, 1, .8, .42, .02), keel=.7)
    return heap.mesh(surfaces.plain(), False)


def yucca():
    rng, heap = generator(), Heap()
    crown = np.array((rng.normal(0, .03), 0, .26))
    heap.limb([(0, 0, -.02), crown / 2, crown], .04, "5a442c")
    heap.blades(crown * .85, _fan(rng, 70, -75, -15) * .2, .025, _shades(rng, 70, "4a3820 8a7040 bca468"))
    heap.blades(crown, _fan(rng, 130, -10, 85) * .3, .024, _shades(rng, 130, "2c4428 5c7c3c a8b864"))
    heap.limb([crown, crown + (.01, 0, .4), crown + (.03, 0, .73)], .007, "7c8044")
    for t, way in zip(np.linspace(0, 1, 46), _fan(rng, 46, 0, 0)):
        heap.ball(crown + (.01 + .02 * t, 0, .42 + .31 * t) + way * .06 * (1.1 - t), (.014, .014, .02), "f4ecc8",
                  rings=4)
    return heap.mesh(surfaces.plain())


def _foliage(heap, rng, centre, radius, count, leaf, colours):
    """A cushion of leaves, lighter on top, which lie along its surface so that it takes the light as one form."""
    ways = unit(rng.normal(size=(count, 3)) + _UP * .4)
    reaches = unit(np.cross(ways, rng.normal(size=(count, 3))) + ways * .6)
    shades = ramp(.5 + .3 * ways[:, 2:] + rng.normal(0, .09, (count, 1)) + rng.normal(0, .08), colours)
    heap.blades(centre + ways * radius * rng.uniform(.6, 1, (count, 1)) * (1, 1, .75), reaches * leaf, leaf * .6,
                shades, outline=(.3, 1, .2), across=np.cross(ways, reaches))


def sagebrush(colours=None):
    rng, heap = generator(), Heap()
    for tip in _fan(rng, 17, 18, 85) * rng.uniform(.55, .85, (17, 1)):
        heap.limb(spline([(0, 0, 0), tip * (.55, .55, .35), tip], 5), np.linspace(.03, .01, 5), "4a3a2e", 4)
        _foliage(heap, rng, tip, .22, 110, .1, colours or palette.now.scrub)
    return heap.mesh(surfaces.plain(), False)


def grass(colours=None):
    rng = generator()
    ways = _fan(rng, 70, 42, 88)
    heap = Heap().blades(ways * (.3, .3, 0), ways * rng.uniform(.5, 1.2, (70, 1)), .035,
                         _shades(rng, 70, colours or palette.now.grass) * 1.1, .2)
    return heap.mesh(surfaces.plain(), False)


def flowers(colour=None):
    rng, heap = generator(), Heap()
    tips = _fan(rng, 12, 50, 88) * rng.uniform(.6, 1, (12, 1))
    heap.blades(np.zeros(3), tips, .025, "5a7438", outline=(1, .7))
    heap.blades(np.zeros(3), _fan(rng, 26, 15, 60) * .5, .1, _shades(rng, 26, palette.now.scrub), .2, (.3, 1, .8, .1))
    _blossoms(heap, rng, tips, .14, colour or rng.choice(("f4c030", "f08828", "f6f0dc", "a078d0")))
    return heap.mesh(surfaces.plain(), False)


def _branches(heap, rng, colours, girth, generations, gnarl):
    """Grows a tree's wood and returns the ends of its twigs."""
    ends = []

    def grow(start, way, length, radius, generation):
        path = start + np.cumsum(np.vstack((0 * way, way + rng.normal(0, gnarl, (3, 3)))), 0) * length / 3
        radii = np.linspace(radius, radius * (.66 if generation < generations else .15), 9)
        radii[:2] *= (1.7, 1.2) if generation == 0 else 1
        path = spline(path, 9)
        heap.limb(path, radii, ramp(rng.random(9) * .5 + .4 - .3 * (np.arange(9) % 2), colours), 8, .2)
        if generation >= generations - 1:
            ends.append(path[-1])
        if generation < generations:
            side = unit(np.cross(way, rng.normal(0, (.4, 1, .4))))
            for row, swing, share in ((8, .6, .68), (8, -.6, .6), (5, rng.choice((-1.2, 1.2)), .42)):
                if row == 8 or rng.random() < .65:
                    onward = unit(way + side * swing + rng.normal(0, .2, 3) + _UP * .15)
                    grow(path[row], onward, length * rng.uniform(.6, .85), radius * share, generation + 1)

    grow(-.02 * _UP, _UP, .34, girth, 0)
    return ends


def dead_tree():
    rng, heap = generator(), Heap()
    _branches(heap, rng, "2c221e 5c4c40 9c8c78", .045, 4, .3)
    return heap.mesh(surfaces.plain())


def cottonwood(colours="2c4426 5c7c30 a8b040 e4d868"):
    rng, heap = generator(), Heap()
    for end in _branches(heap, rng, "34281e 64503c 9c8868", .04, 3, .16):
        _foliage(heap, rng, end, rng.uniform(.08, .14), 420, .03, colours)
    return heap.mesh(surfaces.plain(), False)


def tumbleweed():
    rng, heap = generator(), Heap()
    for _ in range(120):
        way, bend = unit(rng.normal(size=(2, 3)))
        twig = unit(way + bend * np.linspace(0, 1.6, 4)[:, None] + rng.normal(0, .14, (4, 3)))
        twig *= np.array((rng.uniform(.1, .4), .44, .5, rng.uniform(.45, .6)))[:, None]
        heap.limb(spline(twig, 8) + _UP * .46, np.linspace(.008, .003, 8), ramp(rng.random(), "6a4c2c d8b878"), 3)
    return heap.mesh(surfaces.plain())


def vines(start, end, length=1.5, count=14, colours="1f3c2c 3f7040 8cb058"):
    """Leafy strands hanging from the line between two places."""
    rng, heap = generator(), Heap()
    for t in rng.random(count):
        drop = length * rng.uniform(.25, 1)
        path = np.array(start) * (1 - t) + np.array(end) * t - np.linspace(0, drop, 5)[:, None] * _UP
        path = spline(path + rng.normal(0, .025 * length, (5, 3)), int(drop / length * 34) + 4)
        heap.limb(path, .005 * length, "3a3824", 3)
        reaches = unit(rng.normal((0, -.3, -.6), (1, .3, .4), path.shape)) * length * .07
        heap.blades(path, reaches, length * .05, _shades(rng, len(path), colours, spread=.22), .2, (.2, 1, .7, .05),
                    across=np.cross(reaches, (0, 1, -.4)))
    return place(heap.mesh(surfaces.plain(), False))


HEIGHTS = {saguaro: 4.2, barrel_cactus: .45, prickly_pear: 1, agave: .75, yucca: 1.8, sagebrush: .65, grass: .32,
           flowers: .3, dead_tree: 5, cottonwood: 8, tumbleweed: .7}
