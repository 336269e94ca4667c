"""Sand that pours from the grotto's roof, and the heaps that it makes."""
import numpy as np
from PIL import Image

from kit.core import *
from kit.nature import air, meshes, surfaces
from kit.nature.fields import fractal, noise, ramp, step
from kit.placement import FRAME
from kit.room import room

SAND = "8a5640 bc8658 deac74 f4d29a"
LIT = "8c5428 d09448 f4c878 fff0c0"


def _stream(x, y, middle, width, foot):
    """The colour and density, at canvas points, of one fall and of the dust where it lands."""
    seed, t = rnd.randrange(99), ((y + 32) / (foot + 32)).clip(0, 1.3)
    aside = (x - middle) / (.72 + .38 * t ** 2)
    u = aside / width * 2
    threads = fractal(aside / 9, np.sqrt(t + .05) * 1.6, seed=seed, gain=.75)
    grains = meshes.generator().normal(size=(x.shape[0] // 3 + 1, x.shape[1])).repeat(3, 0)[:len(x)]
    clumps = noise(aside / 3.5, y / 22, seed=seed + 2)
    dense = step(1.15, .45, np.abs(u) - .3 * threads) * (.74 + .55 * threads + t * (.34 * clumps + .2 * grains))
    dense = dense.clip(0, 1) * step(foot + 3, foot - 14, y + 7 * threads)
    billows = fractal(x / 26, y / 20, seed=seed + 4, fold=True)
    cloud = step(1, .1, np.hypot((x - middle) / (width * .7 + 20), (y - foot + 8) / 28) - .3 * billows) * .75
    light = .68 - .16 * u.clip(-1, 1) + .24 * threads - .16 * t + .085 * grains
    share = cloud / (cloud + dense + 1e-4)
    return ramp(light + (.66 + .14 * billows - light) * share, LIT), 1 - (1 - dense) * (1 - cloud)


def curtain(file, *falls):
    """Paints one of the game's layers. Each fall is (canvas x, width, canvas y where it lands). The layers start
    short of the roof, so the background takes over as each fades out."""
    box = room.box(file)
    above = math.ceil((box.top - FRAME.top) * 2)
    x, y = np.meshgrid(box.left + np.arange(round(box.width * 2)) / 2,
                       box.top + np.arange(-above, round(box.height * 2)) / 2)
    colour, cover = np.zeros((*x.shape, 3)), 0 * x
    for fall in falls:
        own, dense = _stream(x, y, *fall)
        colour, cover = colour + (own - colour) * dense[..., None], cover + (1 - cover) * dense
    colour /= cover.clip(1e-6)[..., None]
    cover *= step(box.width / 2, box.width / 2 - 10, np.abs(x - box.x))
    moving, shown = cover * step(box.top, box.top + 24, y), .86
    layer, roof = (Image.fromarray((np.dstack((colour, alpha)).clip(0, 1) * 255).astype("uint8"))
                   for alpha in (moving, 1 - (1 - cover * shown) / (1 - moving * shown)))
    room.flat(file, layer.crop((0, above, *layer.size)))
    room.overpaint(lambda sheet, at: sheet.alpha_composite(roof, (round(at(box.left, 0)[0]), 0)))


def distant_fall(cam, x, width, foot, depth, strength=1.):
    """A fall that is part of the background."""
    across, down = np.meshgrid(np.arange(x - width - 24, x + width + 24, .6), np.arange(-34, foot + 20, .8))
    colour, dense = _stream(across, down, x, width, foot)
    return air.veil(cam, across, down, depth, colour * (1, .86, .7), dense, strength)


def heap(at, radius, height):
    reach, angle = np.mgrid[0:1:60j, 0:math.tau:140j]
    x, y = reach * np.cos(angle), reach * np.sin(angle)
    runs = fractal(np.cos(angle) * 3, np.sin(angle) * 3, reach, seed=rnd.randrange(99))
    z = height * (1.06 - np.hypot(reach, .07)).clip(0) ** 1.45 * (1 + .1 * runs * reach) - .06
    return add(meshes.Heap().sheet(np.stack((x * radius, y * radius, z), -1), ramp(.7 + .16 * runs, SAND))
               .mesh(surfaces.soil()), at)
