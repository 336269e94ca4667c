"""The gold that should have stayed where it was."""
import functools

import numpy as np

from kit import items
from kit.core import *
from kit.nature import meshes
from kit.nature.fields import fractal, ramp

GOLDS = "542000 b05c04 f0a010 ffd040 fff8c8"


@functools.cache
def bright_gold():
    """Gold is mostly what it mirrors, and a cave gives it nothing: so it mirrors painted bands of light."""
    s = Surface("bright gold")
    wobble = s.math("MULTIPLY_ADD", s.pattern(.35, world=True)[0], .34, -.17)
    tilt = s.add("VectorMath", {0: s.places["Reflection"], 1: (-.62, -.3, .72)}, operation="DOT_PRODUCT")
    bands = s.ramp(s.math("ADD", s.between(tilt.outputs["Value"], -1, 1), wobble), (0, "e0a018"), (.16, "784004"),
                   (.34, "482000"), (.48, "b07008"), (.6, "f0b818"), (.69, "ffec78"), (.76, "e0a410"),
                   (.84, "945404"), (.92, "ffd028"), (1, "fff4a8"))
    return _gleaming(s, "a87808", bands, 1.05)


@functools.cache
def _coin_gold():
    s = Surface("coins")
    paint = s.add("Attribute", attribute_name="paint").outputs["Color"]
    return _gleaming(s, paint, paint, s.math("MULTIPLY", s.math("POWER", s.sheen(), 2), 4.5))


def _gleaming(s, colour, gleam, strength):
    s.output(s.add("BsdfPrincipled", {"Base Color": colour, "Roughness": .34, "Metallic": .75, "Emission": gleam,
                                      "Emission Strength": strength}).outputs[0])
    return s.material


def coins(places, facing, radius):
    """One mesh of coins, each with a raised rim and a brightness of its own."""
    count, angle = len(places), np.linspace(0, math.tau, 11)
    facing = meshes.unit(facing)
    right = meshes.unit(np.cross(facing, (.1, 1, .01)))
    around = right[:, None] * np.cos(angle)[:, None] + np.cross(facing, right)[:, None] * np.sin(angle)[:, None]
    profile = ((1, -.12, -.3), (1, .1, .05), (.8, .1, .16), (.72, .03, -.16), (0, .1, .08))
    points = np.stack([places[:, None] + radius * (around * r + facing[:, None] * z) for r, z, _ in profile], 1)
    light = meshes.generator().normal(.5, .2, (count, 1, 1)) + np.array(profile)[:, 2:] + 0 * angle
    faces = meshes.quads(5, 11) + np.arange(count)[:, None, None] * 55
    heap = meshes.Heap().add(points, faces.reshape(-1, 4), ramp(light, GOLDS))
    return crisp(add(heap.mesh(_coin_gold(), smooth=False)))


class Mound:
    """A hill of coins with stragglers round its foot."""

    def __init__(self, at, radius, height, coin=.05):
        self.at, self.radius, self.height, self.seed = np.array(at), radius, height, rnd.randrange(99)
        rng = meshes.generator()
        core = self._surface(*np.mgrid[0:1:30j, 0:math.tau:60j]) - (0, 0, .025)
        add(meshes.Heap().sheet(core, "401c04").mesh(_coin_gold()))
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
    for row in range(rows):
        for i in range(rows - row):
            extrude([(-.08, 0), (.08, 0), (.058, .075), (-.058, .075)], .32,
                    ((i - (rows - row - 1) / 2) * .168, U(-.02, .02), row * .077), bright_gold(), U(-5, 5), bevel=.012)


@model
def crown():
    lathe([(.17, 0), (.18, .015), (.165, .03), (.17, .09), (.16, .09), (.155, 0)], (0, 0, 0), bright_gold())
    ball((.16, .16, .15), (0, 0, .08), cloth("a01020"))
    for i, (x, y) in enumerate(circle(.17, 10)):
        rod((x, y, .08), (x * 1.25, y * 1.25, .23), .045, bright_gold(), top=.006)
        ball(.02, (x * 1.25, y * 1.25, .24), plain("fff4e8", .25))
        ball(.026, (x, y, .055), gem(("e01838", "10c060")[i % 2]))


@model
def goblet():
    lathe([(0, 0), (.09, 0), (.08, .02), (.02, .05), (.035, .1), (.018, .14), (.09, .2), (.115, .33), (.1, .33),
           (0, .2)], (0, 0, 0), bright_gold())
    for x, y in circle(.105, 8):
        ball(.018, (x, y, .27), gem("e02040"))


@model
def urn():
    lathe(spline([(.13, 0), (.1, .06), (.25, .3), (.24, .48), (.1, .6), (.11, .7), (.17, .76)]), (0, 0, 0),
          bright_gold())
    for x, y in circle(.255, 16):
        ball(.032, (x, y, .39), gem("18c8b8"))
    for side in (-1, 1):
        tube([(side * x, 0, z) for x, z in ((.12, .68), (.28, .72), (.34, .58), (.24, .46))], .022,
             bright_gold())


@functools.cache
def gem(colour):
    s = Surface("gem")
    facets = s.ramp(s.sheen(), (.02, shade(colour, .25)), (.12, colour), (.3, colour), (.44, "ffffff"))
    return _gleaming(s, shade(colour, .5), facets, 1.1)


def jewel(at, size, colour):
    return crisp(lathe([(0, -size * .9), (size, 0), (size * .6, size * .4), (0, size * .4)], at, gem(colour),
                       (U(20, 70), U(-30, 30), 0), 7, False))


@model
def chest():
    """Open, 1 wide, and fuller than it can hold."""
    timber = wood("380c0c", "1c0c08", "502c18", wear=.2)
    boxes([((1, .6, .15), (0, 0, .08 + i * .155)) for i in range(3)], timber)
    boxes([((.08, .63, .49), (x, 0, .24)) for x in (-.47, -.2, .2, .47)] + [((.14, .64, .16), (0, 0, .36))],
          bright_gold())
    with group((0, .3, .47), (-105, 0, 0)):
        for x, width, mat, out in ((0, 1, timber, 0), *((x, .08, bright_gold(), .015)
                                                        for x in (-.47, -.2, .2, .47))):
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
    crisp(mesh(corners, [(0, 2, 1, 5), (6, 3, 2, 0), (1, 2, 4), (2, 3, 4)], mat, at, (0, turn, 0)))


@model
def winged_sun():
    """The crow's emblem, 2 across about the origin, between golden wings 7.5 from tip to tip."""
    for i in range(48):
        corners = [(0, -.1, 0), *((x, -.05, z) for x, z in circle(.8, 2, start=i * 7.5, end=i * 7.5 + 7.5))]
        crisp(mesh(corners, [range(len(corners))], glow(("ffd848", "f0a818")[i % 2], 1.25 + .45 * math.sin(i * .26))))
    for radius, wire in ((.8, .05), (1.04, .07)):
        ring(radius, wire, (0, -.08, 0), bright_gold(), (90, 0, 0))
    lathe([(1.04, 0), (.8, .01)], (0, -.04, 0), plain("301004"), (90, 0, 0))
    for i, (x, z) in enumerate(circle(.915, 28)):
        ball(.068, (x, -.08, z), gem(("e01838", "18d0c0")[i % 2]))
    crisp(extrude([(x * 15, z * 15) for x, z in items.EMBLEM_CROW], .06, (0, -.2, 0), plain("08060c"), bevel=.015))
    ball(.03, (-.25, -.24, .41), glow("ff3020"))
    leaf, inlay = bright_gold(), gem("10a8a0")
    for i in range(24):
        _blade(1.6 - i % 2 * .25, .14, .6, (0, .15, 0), i * 15, leaf)
    for side in (-1, 1):
        for layer, (length, mat) in enumerate(((3, leaf), (2.15, inlay), (1.65, leaf))):
            for i in range(9):
                _blade(length * (1 - i * .062), .19 - layer * .03, .78, (side * .8, .7 - layer * .2 + i * .012, -.1),
                       side * (62 + i * 7.5), mat)
