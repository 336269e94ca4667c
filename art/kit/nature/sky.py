"""Skies painted in numpy: a graded wash, streaks of high cloud, and banks of cumulus heaped up puff by puff."""
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from .fields import blend, fractal, noise, ramp, step

SPAN, TOP, PIXELS = 44, 36, 16  # degrees to either side, degrees above the horizon, pixels to the degree


@dataclass(frozen=True)
class Sky:
    wash: str              # from the horizon upwards
    cloud: str             # from deepest shade to full light
    glow: str              # of the air around the sun
    sun: tuple             # degrees right of straight ahead, and above the horizon
    cumulus: float = 1     # how much heaped cloud
    streaks: float = .5    # how much high cloud
    overcast: float = 0    # how much of the sky a low, rolling ceiling hides
    disc: float = 0        # the sun's radius in degrees, if it is to be seen
    stars: int = 0


def paint(sky, seed=0):
    """Rows from the horizon upwards, in screen colours."""
    rng = np.random.default_rng(seed)
    up, across = np.mgrid[0:TOP * PIXELS, -SPAN * PIXELS:SPAN * PIXELS].astype("float32") / PIXELS
    from_sun = np.hypot((across - sky.sun[0]) * .55, up - sky.sun[1])
    height = up / TOP * (.72 + .4 * step(0, 45, from_sun))
    picture = ramp(height ** .75 + .012 * noise(across / 14, up / 1.2, seed=seed), sky.wash)
    picture = blend(picture, sky.glow, .9 * np.exp(-from_sun / 8))
    for _ in range(sky.stars):
        row, column = rng.integers(picture.shape[0]), rng.integers(picture.shape[1])
        picture[row:row + 2, column:column + 2] += rng.random() ** 3 * .8 * step(.45, .8, height[row, column])
    if sky.disc:
        radius = np.hypot(across - sky.sun[0], up - sky.sun[1]) / sky.disc
        picture = blend(blend(picture, sky.glow, np.exp(1 - radius) * .8), "fff0bc", step(1.03, .97, radius))
    warmth = np.exp(-from_sun / 30)
    picture = _sheet(picture, sky, across, up, warmth, seed)
    banks = [(rng.uniform(.8, 4), rng.uniform(3, 8)) for _ in range(round(11 * sky.cumulus))]
    banks += [(rng.uniform(4.5, 9), rng.uniform(8, 15)) for _ in range(round(4 * sky.cumulus))]
    banks += [(rng.uniform(11, 19), rng.uniform(7, 13)) for _ in range(round(2 * sky.cumulus))]
    air, start = picture.copy(), rng.random()
    for i, (base, size) in enumerate(sorted(banks)):
        centre = ((start + i * .618) % 1 * 2 - 1) * (SPAN - 4)
        _cumulus(picture, air, sky, (centre, base), size, rng)
    return picture.clip(0, 1)


def _sheet(picture, sky, across, up, warmth, seed):
    """Level layers seen in perspective, lit on the side that faces the sun."""
    def density(x, y, stretch, layer):
        depth = 30 / (y + 5)
        u, v = x * depth / 30, depth
        u, v = u + .1 * noise(u * 2, v * 2, seed=layer), v + .08 * noise(u * 2, v * 2, 5, layer) + u * .16
        return fractal(u * stretch, v * 2.1, seed=layer, octaves=6, gain=.56)

    towards = np.sign(sky.sun[0]) * .5
    for amount, stretch, soft, body in ((sky.streaks * .55, .55, .7, .25), (sky.overcast, 1.7, .45, .62)):
        if amount:
            seed += 3
            thick = density(across, up, stretch, seed) + amount * 1.3 - .55
            relief = thick - (density(across + towards, up - .25 - up * .035, stretch, seed) + amount * 1.3 - .55)
            light = .62 + warmth * .4 + ndimage.gaussian_filter(relief, 1.5) * .42 - body * step(0, 1.6, thick)
            picture = blend(picture, ramp(light, sky.cloud), step(0, soft, thick) * step(0, 7, up) * .92)
    return picture


def _cumulus(picture, air, sky, foot, size, rng):
    """Paints one flat-bottomed cloud, `size` degrees from its middle to its end, standing at `foot`."""
    reach = size * PIXELS
    left, bottom = int((foot[0] + SPAN) * PIXELS - reach * 1.6), int(foot[1] * PIXELS - reach * .25)
    y, x = np.mgrid[0:int(reach * 1.6), 0:int(reach * 3.2)].astype("float32")
    relief = np.zeros_like(x)

    def puff(px, py, pz, radius, generation):
        box = np.s_[max(0, int(py - radius)):max(0, int(py + radius + 2)),
                    max(0, int(px - radius * 1.25)):max(0, int(px + radius * 1.25 + 2))]
        inside = radius ** 2 - ((x[box] - px) / 1.25) ** 2 - (y[box] - py) ** 2
        relief[box] = np.maximum(relief[box], np.where(inside > 0, pz + np.sqrt(inside.clip(0)), 0))
        for _ in range(6 if generation < 2 else 0):
            way = rng.normal((0, .5, .5), (1, .7, .5))
            way *= radius * .88 / np.linalg.norm(way)
            puff(px + way[0] * 1.25, py + way[1], pz + abs(way[2]), radius * rng.uniform(.28, .5), generation + 1)

    peaks, tower = rng.uniform(-.6, .6, 3), rng.uniform(.3, .75) * (1 if foot[1] < 10 else .4)
    for along in np.linspace(-1.1, 1.1, 26):
        swell = np.max((1, .7, .5) * np.exp(-((along - peaks) / .36) ** 2))
        radius = reach * (.05 + .14 * swell) * rng.uniform(.7, 1.2)
        rise = rng.random() ** 1.5 * swell * tower
        puff(reach * (1.6 + along), reach * (.27 + rise), reach * (.3 - rise * .25), radius, 0)
        puff(reach * (1.6 + along), reach * (.27 + rise / 2), reach * .25, radius, 1)
    seed = rng.integers(99)
    wobble = [fractal(x / reach * 5, y / reach * 7, k, seed, 4, .6) * reach * .022 for k in (0, 3)]
    relief = ndimage.map_coordinates(relief, (y + wobble[0], x + wobble[1] * 1.6), order=1)
    above = y / reach - .25 + .03 * fractal(x / reach * 1.2, y / reach * 16, seed=seed)
    cover = ndimage.gaussian_filter((relief > 1) * 1., .9) * step(-.04, .05, above)
    cover *= step(1.2, .7, np.abs(x / reach - 1.6) + .2 * fractal(x / reach * 2, y / reach * 14, 4, seed))
    towards = np.array((np.clip((sky.sun[0] - foot[0]) / 25, -1, 1), .55 if abs(sky.sun[0]) > SPAN else -.15))
    light = .36 + .42 * step(0, .42, above)
    for blur, weight in ((.012, .07), (.04, .15), (.13, .24)):
        slope_y, slope_x = np.gradient(ndimage.gaussian_filter(relief, reach * blur))
        light = light - weight * np.tanh(slope_x * towards[0] + slope_y * towards[1])
    if abs(sky.sun[0]) <= SPAN:  # Against the light, a cloud is dark with a bright lining.
        light = light * .5 - .05 + 1.1 * (1 - ndimage.gaussian_filter(cover, reach * .03))
    rows, columns = y.astype(int) + bottom, x.astype(int) + left
    seen = (rows >= 0) & (rows < picture.shape[0]) & (columns >= 0) & (columns < picture.shape[1]) & (cover > .004)
    at = rows[seen], columns[seen]
    colour = blend(ramp(light[seen], sky.cloud), air[at], .1 + .7 * step(9, -1, at[0] / PIXELS))
    picture[at] = blend(picture[at], colour, cover[seen])
