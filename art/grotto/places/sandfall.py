"""Sand that pours from the grotto's roof, and the heaps that it makes."""
import numpy as np
from PIL import Image
from scipy import ndimage

from kit.core import *
from kit.nature import air, meshes, surfaces
from kit.nature.fields import fractal, noise, ramp, step, tone
from kit.placement import FRAME
from kit.room import room

SAND = "8a5640 bc8658 deac74 f4d29a"
LIT = "8c5428 d09448 f4c878 fff0c0"
SHOWN = .86  # the mean opacity of a layer in the game
GLINT, DUSK, SHADE = "fff6dc", "140c14", 1  # the streaks' shine; the shade of the rock behind the falls, and its depth
STREAKED = .6  # the density of a fall between its streaks


def _stream(x, y, middle, width, foot, seed=None):
    """The colour, at canvas points, of one fall and of the dust where it lands; the density of the fall; and that of
    the dust."""
    seed, t = rnd.randrange(99) if seed is None else seed, ((y + 32) / (foot + 32)).clip(0, 1.3)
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
    return ramp(light + (.66 + .14 * billows - light) * share, LIT), dense, cloud


def _reaches(box, middle, width, margin=12):
    return box.left + margin < middle - width * 1.1 and middle + width * 1.1 < box.right - margin


def _share(phase, slot, slots):
    """A layer's part, 0..1, of something cut by `phase` into slots that repeat every unit."""
    def pull(k):
        return np.exp(6 * np.cos(math.tau * (phase - k / slots)))
    return pull(slot) / sum(pull(k) for k in range(slots))


def _part(density, share):
    """A layer's part of a density, such that the parts laid over one another at the layers' usual opacity cover as
    the whole would."""
    return (1 - (1 - SHOWN * density) ** share) / SHOWN


def curtains(layers, falls, run=30):
    """Paints the game's layers of falling sand. The layers are named in the order in which the flicker dims them, and
    each fall (canvas x, width, canvas y where it lands) is shared among those that reach it: cut into short runs, one
    below the other in that order, so that as the dimming passes from layer to layer the runs seem to pour down. The
    dust where it lands is cut into rings, one outside the other, so that it seems to billow out. The layers start
    short of the roof, so the background takes over as each fades out.

    The flicker only dims a layer by a sixth, so the layers carry the brightest threads of the falls, and the rock
    behind them is shaded by the falls' own dust: a layer that dims lets the dark through, and the shimmer shows."""
    boxes = {file: room.box(file) for file in layers}
    behind = np.zeros((FRAME.height * 2, FRAME.width * 2))
    seeds = [rnd.randrange(99) for _ in falls]
    sharing = [[file for file in layers if _reaches(boxes[file], x, width)] or
               [max(layers, key=lambda file: min(x - boxes[file].left, boxes[file].right - x))] for x, width, _ in falls]
    dusty = [[file for file in files if _reaches(boxes[file], x, (width * .7 + 20) * 1.1)] or
             [max(files, key=lambda file: boxes[file].width)] for (x, width, _), files in zip(falls, sharing)]
    for file in layers:
        box = boxes[file]
        above = math.ceil((box.top - FRAME.top) * 2)
        x, y = np.meshgrid(box.left + np.arange(round(box.width * 2)) / 2,
                           box.top + np.arange(-above, round(box.height * 2)) / 2)
        colour, cover, whole, falling = np.zeros((*x.shape, 3)), 0 * x, 0 * x, 0 * x
        for (middle, width, foot), seed, files, dusters in zip(falls, seeds, sharing, dusty):
            if file not in files:
                continue
            own, dense, cloud = _stream(x, y, middle, width, foot, seed=seed)
            # Streaks finer than the fall's own threads: they catch the light, and the rock shows dark between them.
            streaks = step(-.35, .45, fractal((x - middle) / 2.4, y / 80, seed=seed + 10, octaves=2))
            falling = falling + (1 - falling) * dense
            dense = (dense * (STREAKED + (1.35 - STREAKED) * streaks)).clip(0, 1)
            threads = (dense / (dense + cloud + 1e-4))[..., None]
            own = own + (tone(GLINT) - own) * (threads * streaks[..., None] * step(.2, .9, dense)[..., None]) * .75
            # The colour is that of the whole fall even where this layer has none of it, so that no dark edge
            # shows where the game smooths the picture.
            full = 1 - (1 - dense) * (1 - cloud)
            colour, whole = colour + (own - colour) * full[..., None], whole + (1 - whole) * full
            if len(files) > 1:
                # The cuts bow and waver across the fall, so the runs are pulses and not bands, but they stay nearly
                # level, so that the sideways jitter of a layer opens no gap between them.
                at = y / run + .25 * noise((x - middle) / 40, y / 90, seed=seed + 6) + .05 * noise(x / 12, y / 40)
                dense = _part(dense, _share(at, files.index(file), len(files)))
            if file in dusters:
                if len(dusters) > 1:
                    out = np.hypot((x - middle) / (width * .7 + 20), (y - foot + 8) / 28) * 2.2
                    out = out + .25 * noise(x / 14, y / 10, seed=seed + 8)
                    cloud = _part(cloud, _share(out, dusters.index(file), len(dusters)))
                dense = 1 - (1 - dense) * (1 - cloud)
            cover = cover + (1 - cover) * dense
        colour = np.where(whole[..., None] > 1e-3, colour / whole.clip(1e-6)[..., None], tone(LIT.split()[2]))
        cover *= step(box.width / 2, box.width / 2 - 10, np.abs(x - box.x))
        row, column = round((y[0, 0] - FRAME.top) * 2), round((box.left - FRAME.left) * 2)
        seen = behind[max(0, row):row + len(y), column:column + y.shape[1]]
        seen[:] = np.maximum(seen, falling[max(0, -row):][:len(seen), :seen.shape[1]])
        moving, shown = cover * step(box.top, box.top + 24, y), SHOWN
        layer, roof = (Image.fromarray((np.dstack((colour, alpha)).clip(0, 1) * 255).astype("uint8"))
                       for alpha in (moving, 1 - (1 - cover * shown) / (1 - moving * shown)))
        room.flat(file, layer.crop((0, above, *layer.size)))
        room.overpaint(lambda sheet, at, roof=roof, left=box.left: sheet.alpha_composite(roof, (round(at(left, 0)[0]), 0)))
    shade = (ndimage.gaussian_filter(behind, 4) * 1.3).clip(0, 1) * SHADE
    dark = Image.fromarray((np.dstack([np.broadcast_to(tone(DUSK)[i], shade.shape) for i in range(3)] + [shade])
                            .clip(0, 1) * 255).astype("uint8"))
    room.overpaints.insert(0, lambda sheet, at: sheet.alpha_composite(dark.resize(sheet.size, Image.LANCZOS)))


def distant_fall(cam, x, width, foot, depth, strength=1.):
    """A fall that is part of the background."""
    across, down = np.meshgrid(np.arange(x - width - 24, x + width + 24, .6), np.arange(-34, foot + 20, .8))
    colour, dense, cloud = _stream(across, down, x, width, foot)
    return air.veil(cam, across, down, depth, colour * (1, .86, .7), 1 - (1 - dense) * (1 - cloud), strength)


def heap(at, radius, height):
    reach, angle = np.mgrid[0:1:60j, 0:math.tau:140j]
    x, y = reach * np.cos(angle), reach * np.sin(angle)
    runs = fractal(np.cos(angle) * 3, np.sin(angle) * 3, reach, seed=rnd.randrange(99))
    z = height * (1.06 - np.hypot(reach, .07)).clip(0) ** 1.45 * (1 + .1 * runs * reach) - .06
    return add(meshes.Heap().sheet(np.stack((x * radius, y * radius, z), -1), ramp(.7 + .16 * runs, SAND))
               .mesh(surfaces.soil()), at)
