"""The ground, finest where the camera sees it largest. It keeps within a few centimetres of its level wherever things
may be stood on it, and rolls only further off."""
import numpy as np
from scipy.spatial import cKDTree

from . import palette, surfaces
from .fields import blend, cells, fractal, noise, ramp, spline, step
from .meshes import Heap, generator, place
from .view import View, outside_box


def _dirt(x, y, seed):
    """Height, lightness and how cracked it is."""
    clods = fractal(x * 2.6, y * 2.6, seed=seed + 1, octaves=4, gain=.55)
    patches = fractal(x * .33, y * .33, seed=seed, octaves=5, gain=.6)
    crust = step(-.12, .02, patches)
    light = .5 + .13 * patches + .07 * clods + .07 * crust
    return .014 * clods + .022 * crust - .018, light, step(.3, .7, -patches) * .8


def _mud(x, y, seed):
    height, light, _ = _dirt(x, y, seed)
    return height * .5, light + .1, step(-.9, -.2, noise(x * .3, y * .3, seed=seed + 5))


def _sand(x, y, seed):
    phase = (x * .55 + y) * 3.6 + .9 * fractal(x * .7, y * .7, seed=seed, octaves=2)
    ripple = np.abs(phase % 1 - .35) * np.where(phase % 1 < .35, 1 / .35, 1 / .65) - .5
    ripple *= step(-.9, .3, noise(x * .3, y * .3, seed=seed + 2)) * step(26, 7, np.hypot(x, y))
    return .026 * ripple + .035 * noise(x * .35, y * .35, seed=seed) - .02, .7 + .12 * ripple, 0 * x


def _plates(x, y, size, seed):
    edge, own, _ = cells(np.stack((x + .1 * noise(x * 2, y * 2), y), -1).reshape(-1, 2) / size, seed)
    return step(0, .14, edge.reshape(x.shape)), own[:, 0].reshape(x.shape)


def _slag(x, y, seed):
    height, light, cracked = _dirt(x, y, seed)
    lump, own = _plates(x, y, .13, seed)
    heaped = step(-.1, .5, noise(x * .5, y * .5, seed=seed + 3))
    return height + .04 * lump * own * heaped, light + heaped * (own * .4 - .45), cracked * .5


def _rock(x, y, seed):
    height, light, _ = _dirt(x, y, seed)
    slab, own = _plates(x, y, .9, seed)
    bare = step(-.45, .15, noise(x * .3, y * .3, seed=seed + 3))
    return height * .6 + bare * (.045 * slab * (.5 + own) - .04), light + bare * (slab * .35 + own * .2 - .45), 0 * x


_KINDS = {"dirt": _dirt, "mud": _mud, "sand": _sand, "slag": _slag, "rock": _rock, "meadow": _dirt}


class Ground:
    """`kind` is dirt, mud, sand, slag, rock or meadow. `paths` (trodden) and `ruts` (of wheels) are lists of rows of
    canvas points. `scorched` boxes burn, and `hollows` are boxes or (box, metres deep) sunk for pools and pits.
    `crust` (0..1) is how much of the burning ground has cooled into black crust and ash, leaving hot seams.
    `swell` is the height in metres of the dunes or hills that begin beyond `flat` metres."""

    def __init__(self, cam, kind="dirt", paths=(), ruts=(), scorched=(), hollows=(), swell=None, flat=30, level=0,
                 colours=None, path_width=1.3, crust=0):
        self.view, self.level = View(cam), level
        view, seed = self.view, int(generator().integers(99))
        rows = np.arange(max(view.horizon + 7, -70), 385, .8)
        if view.horizon > -70:
            rows = np.concatenate((view.horizon + np.geomspace(.3, 6.8, 70), rows))
        columns = np.concatenate((np.arange(-500, -50, 15), np.arange(-50, 530, 1.1), np.arange(530, 980, 15)))
        u, v = np.meshgrid(columns, rows[::-1])
        points = view.on(u, v, level)
        x, y = points[..., 0], points[..., 1]
        height, light, cracked = _KINDS[kind](x, y, seed)
        away = np.hypot(x - view.eye[0], y - view.eye[1])
        light = light + step(15, 60, away) * .2 * fractal(x / 24, y / 24, seed=seed)
        worn = 0 * x
        for line, wheels in [(line, False) for line in paths] + [(line, True) for line in ruts]:
            aside = self._aside(line, x, y)
            tread = step(.75, .3, aside / (2 if wheels else path_width) + .14 * fractal(x * 1.3, y * 1.3, seed=seed))
            streaks = noise(aside * 9, x * .5, y * .5, seed)
            height += (-.02 + .005 * streaks + self._footprints(x, y, seed) - height) * tread * .85
            light += (.84 + .08 * streaks - light) * tread * .75
            for gauge, deep in ((.68, 1), (.43 + .16 * noise(x * .2, y * .2, seed=seed), .4)) * wheels:
                off = np.abs(aside - gauge + .02 * noise(x * 2, y * 2))
                groove = step(.11, .03, off) * deep * (.8 + .35 * noise(x * .7, y * .7, seed=seed))
                height += .018 * deep * step(.09, 0, np.abs(off - .15)) - .05 * groove
                light -= .4 * groove
            worn = np.maximum(worn, tread)
        colour = ramp(light, colours or palette.now.soil)
        if kind == "meadow":
            turf = fractal(x * .3, y * .3, seed=seed + 9, octaves=5, gain=.65)
            colour = blend(colour, ramp(light + .2 * turf, palette.now.grass), step(-.4, .2, turf) * (1 - worn) * .9)
        heat = 0 * x
        for box in scorched:
            edge = outside_box(u, v, box, min(box[2:]) * .5) + 24 * fractal(u / 70, v / 26)
            heat = np.maximum(heat, step(20, -20, edge))
        colour = blend(colour, ramp(light + .2 * noise(x * 3, y * 3), "120e10 2a2020 54443e"), heat * 1.5)
        glow = heat
        if crust and scorched:
            # Broad floes have cooled; long seams between them, and a few pools, still run hot.
            cooled = step(-.35, .05, fractal(x / 6, y / 4, seed=seed + 3, octaves=4))
            seams = step(.16, 0, np.abs(fractal(x / 6, y / 11, seed=seed + 5, octaves=3)))
            glow = heat * (1 - crust * cooled * (1 - seams)) * (.55 + .45 * step(-.4, .4, noise(x / 3, y / 3, seed=seed)))
            ash = heat * crust * cooled * (1 - seams) * step(-.5, .3, fractal(x * .7, y * .7, seed=seed + 6))
            colour = blend(colour, ramp(light + .25 * noise(x * 4, y * 4, seed=seed), "3a3432 5e5852 8c867c"), ash)
        for hollow in hollows:
            box, deep = hollow if len(hollow) == 2 else (hollow, .45)
            inward = 1 - np.hypot((u - box[0]) / box[2], (v - box[1]) / box[3]) * 2 + .17 * fractal(x * .6, y * .6)
            height -= deep * step(-.2, .7, inward)
            colour *= 1 - .35 * step(-.25, 0, inward)[..., None]
            worn = np.maximum(worn, step(-.1, 0, inward))
        swell = (3.2 if kind == "sand" else .8) if swell is None else swell
        crests = 1 - np.abs(noise(x / 42, y / 30, seed=seed) + .25 * noise(x / 13, y / 13)) * 1.7
        height += swell * crests.clip(0) ** 1.6 * step(flat, flat * 2, away) * step(500, 150, away) * (1 - worn)
        points[..., 2] += height
        self._columns, self._rows, self._worn, self._height = columns, rows, np.maximum(worn, heat)[::-1], height[::-1]
        mask = np.where(heat > .02, -glow, cracked * (1 - worn) * step(22, 9, away))
        self.object = place(Heap().sheet(points, colour).mesh(surfaces.soil(bool(scorched)), mask=mask.ravel()))
        apron = np.stack(np.broadcast_arrays(*np.meshgrid((-3e3, 3e3), (-3e3, 3e3)), level + height.min() - .05), -1)
        place(Heap().sheet(apron, ramp(.5, colours or palette.now.soil)).mesh(surfaces.plain()))

    def _aside(self, line, x, y):
        corners = [self.view.on(u, max(v, self.view.horizon + 1.5), self.level)[:2] for u, v in spline(line, 60)]
        return cKDTree(spline(corners, 1500)).query(np.stack((x, y), -1), distance_upper_bound=4)[0].clip(0, 4)

    @staticmethod
    def _footprints(x, y, seed):
        return -.016 * step(.35, .7, noise(x * 5, y * 3.2, seed=seed + 8))

    def sample(self, x, y):
        """For canvas points: the height of the ground, and how worn it is (nothing grows at 1)."""
        at = (np.searchsorted(self._rows, y).clip(0, len(self._rows) - 1),
              np.searchsorted(self._columns, x).clip(0, len(self._columns) - 1))
        return self.level + self._height[at], self._worn[at]
