"""The gold that should have stayed where it was."""
import functools

import numpy as np

from kit import items
from kit.core import *
from kit.nature import meshes
from kit.nature.fields import fractal, ramp

GOLDS = "6c3404 b87010 ecac24 ffd858 fff4b8"


@functools.cache
def _coin_gold():
    s = Surface("coins")
    return s.finish(s.add("Attribute", attribute_name="paint").outputs["Color"], .42, .45)


def coins(places, facing, radius):
    """One mesh of coins, each with a raised rim and a brightness of its own."""
    count, angle = len(places), np.linspace(0, math.tau, 11)
    facing = meshes.unit(facing)
    right = meshes.unit(np.cross(facing, (.1, 1, .01)))
    around = right[:, None] * np.cos(angle)[:, None] + np.cross(facing, right)[:, None] * np.sin(angle)[:, None]
    profile = ((1, -.12, -.3), (1, .1, .05), (.8, .1, .16), (.72, .03, -.16), (0, .1, .08))
    points = np.stack([places[:, None] + radius * (around * r + facing[:, None] * z) for r, z, _ in profile], 1)
    light = meshes.generator().normal(.52, .18, (count, 1, 1)) + np.array(profile)[:, 2:] + 0 * angle
    faces = meshes.quads(5, 11) + np.arange(count)[:, None, None] * 55
    return add(meshes.Heap().add(points, faces.reshape(-1, 4), ramp(light, GOLDS)).mesh(_coin_gold(), smooth=False))


class Mound:
    """A hill of coins with stragglers round its foot."""

    def __init__(self, at, radius, height, coin=.05):
        self.at, self.radius, self.height, self.seed = np.array(at), radius, height, rnd.randrange(99)
        rng = meshes.generator()
        core = self._surface(*np.mgrid[0:1:30j, 0:math.tau:60j]) - (0, 0, .025)
        add(meshes.Heap().sheet(core, "6c3c08").mesh(_coin_gold()))
        count = round(1.05 * (radius / coin) ** 2 * (1 + height / radius))
        reach = np.sqrt(rng.random(count)) + rng.exponential(.16, count) * (rng.random(count) < .12)
        angle = rng.uniform(math.pi - .5, math.tau + .5, count)
        slope = np.stack((np.cos(angle), np.sin(angle), 0 * angle), 1) * height / radius + rng.normal(0, .3, (count, 3))
        coins(self._surface(reach, angle) + rng.uniform(.02, .05, (count, 1)) * (0, 0, 1),
              slope * np.where(reach < 1, 1, .15)[:, None] + (0, 0, 1), coin)

    def _surface(self, reach, angle):
        x, y = reach * np.cos(angle) * self.radius, reach * np.sin(angle) * self.radius
        z = self.height * (1 - np.hypot(reach, .12)).clip(0) ** 1.15 * (1.15 + .16 * fractal(x, y, 0, self.seed, 2))
        return np.stack((x, y, z), -1) + self.at


def stack(at, count, radius=.045):
    rises = np.arange(count)[:, None] * (0, 0, radius * .25)
    return coins(np.array(at) + rises + meshes.generator().normal(0, radius * .05, (count, 3)) * (1, 1, 0),
                 np.tile((0., 0, 1), (count, 1)), radius)


@model
def ingots(rows=4):
    bar = items.lingote(at=(0, 0, -50))
    for row in range(rows):
        for i in range(rows - row):
            for y in (0, .05, .1):
                copy(bar, ((i - (rows - row - 1) / 2) * .168, y + U(-.01, .01), row * .08), U(-4, 4))
    remove(bar)


@model
def goblet():
    lathe([(0, 0), (.09, 0), (.08, .02), (.02, .05), (.035, .1), (.018, .14), (.09, .2), (.115, .33), (.1, .33),
           (0, .2)], (0, 0, 0), gold())
    for x, y in circle(.105, 8):
        ball(.018, (x, y, .27), gem("e02040"))


@model
def urn():
    lathe(spline([(.13, 0), (.1, .06), (.25, .3), (.24, .48), (.1, .6), (.11, .7), (.17, .76)]), (0, 0, 0), gold())
    for x, y in circle(.255, 16):
        ball(.032, (x, y, .39), gem("18c8b8"))
    for side in (-1, 1):
        tube([(side * x, 0, z) for x, z in ((.12, .68), (.28, .72), (.34, .58), (.24, .46))], .022, gold())


def gem(colour):
    return metal(colour, .2, amount=0, metallic=.8)


def jewel(at, size, colour):
    return lathe([(0, -size * .9), (size, 0), (size * .6, size * .4), (0, size * .4)], at, gem(colour),
                 (U(20, 70), U(-30, 30), 0), 7, False)


@model
def chest():
    """Open, 1 wide, and fuller than it can hold."""
    timber = wood("501410", wear=.2)
    boxes([((1, .6, .15), (0, 0, .08 + i * .155)) for i in range(3)], timber)
    boxes([((.08, .63, .49), (x, 0, .24)) for x in (-.47, -.2, .2, .47)] + [((.14, .64, .16), (0, 0, .36))], brass())
    with group((0, .3, .47), (-105, 0, 0)):
        for x, width, mat, out in ((0, 1, timber, 0), *((x, .08, brass(), .015) for x in (-.47, -.2, .2, .47))):
            extrude([(a, b * .6 - out) for a, b in circle(.3 + out * 2, 9, start=0, end=180)], width,
                    (x, -.3, 0), mat, 90)
    rng = meshes.generator()
    x, y = rng.uniform(-1, 1, (2, 420))
    coins(np.stack((x * .46, y * .3, .49 + .2 * (1 - x * x) * (1 - y * y)), 1),
          rng.normal(0, .3, (420, 3)) + (0, -.3, 1), .045)
    for point in spline([(-.3, -.1, .66), (-.32, -.34, .5), (-.2, -.36, .22), (-.02, -.35, .48), (0, -.15, .69)], 7):
        ball(.022, point, plain("fff4e8", .25), sides=10)


def _blade(length, width, widest, at, turn, mat):
    """A feather or a ray along Z, ridged so that its two halves catch the light differently."""
    z = length * widest
    corners = [(0, -width * .2, 0), (-width, 0, z), (0, -width * .6, z), (width, 0, z), (0, 0, length),
               (-width * .4, 0, 0), (width * .4, 0, 0)]
    mesh(corners, [(0, 2, 1, 5), (6, 3, 2, 0), (1, 2, 4), (2, 3, 4)], mat, at, (0, turn, 0))


@model
def winged_sun():
    """The crow's emblem, 2 across about the origin, between golden wings 7.5 from tip to tip."""
    items.emblema(at=(0, 0, -.99), scale=16.5)
    leaf, inlay = metal("ffc430", .36, "c48a20", .08, 1, .7), stone("088880", "30d8c4")
    for i in range(24):
        _blade(1.6 - i % 2 * .25, .14, .6, (0, .15, 0), i * 15, leaf)
    for side in (-1, 1):
        for layer, (length, mat) in enumerate(((3, leaf), (2.15, inlay), (1.65, leaf))):
            for i in range(9):
                _blade(length * (1 - i * .062), .19 - layer * .03, .78, (side * .8, .7 - layer * .2 + i * .012, -.1),
                       side * (62 + i * 7.5), mat)
