"""The game's name as a sign painter would gild it, over a horseshoe hung the unlucky way."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from kit.nature.fields import blend, fractal, noise, ramp, step, tone

FONT = Path(__file__).resolve().parents[1] / "fonts/Rye.ttf"
WIDTH, HEIGHT = 2128, 1072
Y, X = np.mgrid[:HEIGHT, :WIDTH].astype("f4")
ACROSS = (X / WIDTH - .5) / .45


def _inside(mask):
    """Pixels from the mask's edge, positive within it."""
    return ndimage.gaussian_filter(ndimage.distance_transform_edt(mask) - ndimage.distance_transform_edt(~mask), 1.2)


def _letters(rise):
    """The name, arched and taller at both ends, and how far down a letter each pixel lies."""
    strip = Image.new("L", (3400, 700))
    ImageDraw.Draw(strip).text((40, 100), "MALASUERTE", 255, ImageFont.truetype(str(FONT), 420))
    strip = np.asarray(strip.crop(strip.getbbox()), "f4")
    top = 330 + rise * (.42 * ACROSS ** 2 - .2)
    down = (Y - top) / (300 + rise * .62 * ACROSS ** 2)
    at = (down * len(strip), (ACROSS + 1) / 2 * strip.shape[1])
    return ndimage.map_coordinates(strip, at, order=1) > 127, down


def _horseshoe():
    x, y = X - WIDTH / 2, Y - 830
    x = x * (1 + .3 * step(0, 130, y))
    radius, angle = np.hypot(x, y / 1.12), np.abs(np.arctan2(x, -y))
    shoe = (np.abs(radius - 104) < 33 - 4 * angle) & (angle < 2.5)
    shoe |= (np.abs(np.abs(x) - 84) < 36) & (np.abs(y - 104) < 19)
    holes = np.hypot(radius - 104, (angle % .5 - .25) * 80) < 8
    return shoe & ~(holes & (angle > .5) & (angle < 2))


def _flourishes():
    """A swelling rule with a scroll at its end, on either side of the horseshoe."""
    sheet = Image.new("1", (WIDTH, HEIGHT))
    draw, t = ImageDraw.Draw(sheet), np.linspace(0, 1, 500)
    turn = t * 8.5
    strokes = ((250 + 560 * t, 735 + 95 * t * t + 0 * t, 3 + 13 * np.sin(np.pi * t ** .55) ** 2 * (1 - t * .5)),
               (250 - 56 * (1 - t * .85) * np.sin(turn), 791 - 56 * (1 - t * .85) * np.cos(turn), 4 + 7 * t),
               (330 + 290 * t, 800 + 26 * t * t, 1 + 7 * np.sin(np.pi * t)))
    for side in (-1, 1):
        for xs, ys, radii in strokes:
            for x, y, r in zip(WIDTH / 2 + side * xs, ys, radii):
                draw.ellipse((x - r, y - r, x + r, y + r), 1)
    return np.asarray(sheet)


def _relief(depth, bevel):
    """How a chamfered edge takes light from the upper left."""
    slope_y, slope_x = np.gradient(ndimage.gaussian_filter(depth.clip(0, bevel), 1.5))
    return slope_y * .85 + slope_x * .5


def _laid(under, colour, alpha):
    colour = np.broadcast_to(tone(colour) if isinstance(colour, str) else colour, (HEIGHT, WIDTH, 3))
    return Image.alpha_composite(under, Image.fromarray((np.dstack((colour, alpha)).clip(0, 1) * 255).astype("uint8")))


def wordmark(width, rise=190, ornaments=True):
    """RGBA, about half as tall as it is wide."""
    letters, down = _letters(rise)
    solid = ndimage.binary_closing(letters, iterations=7)
    shoe, rules = _horseshoe() & ornaments, _flourishes() & ornaments
    outer = _inside(solid | shoe) + 13
    block = np.max([ndimage.shift(outer, (i, i * .35), order=0, cval=-99) for i in range(0, 33, 3)], 0)
    whole = np.maximum(block + 7, _inside(rules) + 7 if ornaments else -99)
    wear = fractal(X / 70, Y / 45, octaves=5, gain=.75)
    picture = Image.new("RGBA", (WIDTH, HEIGHT), (20, 8, 16, 0))
    picture = _laid(picture, "140818", ndimage.gaussian_filter(np.roll(step(-8, 0, whole), 14, 0), 17) * .75)
    picture = _laid(picture, "1c0a0c", step(-1, 1, whole))
    picture = _laid(picture, ramp(.6 + outer / 60 + .3 * _relief(block, 14), "300c10 7c1c14 c0401c"),
                    step(-1, 1, block))
    picture = _laid(picture, "2a0e0c", step(3, 5, outer))
    picture = _laid(picture, "8a2c14", step(0, 2, _inside(solid) - 2))
    face = _inside(letters | rules) + 1.5
    light = np.interp(down, (0, .45, .6, 1, 1.2), (.97, .78, .58, .42, .62)) + .06 * wear + .4 * _relief(face, 7)
    gilt = ramp(light + .1 * np.exp(-((ACROSS + .2 + down * .12) / .12) ** 2), "58200c b05a18 e8982c fcd470 fff8dc")
    gilt = blend(gilt, "7a3814", step(.8, 1, wear + .3 * noise(X / 5, Y / 5)) * .6)
    picture = _laid(picture, gilt, step(-1, 1, face))
    if ornaments:
        iron = _inside(shoe)
        colour = ramp(.55 + .42 * _relief(iron, 11) + .12 * wear - (Y - 830) / 700, "28222c 686070 b0a8a8 fff4e0")
        picture = _laid(picture, blend(colour, "9c4c24", step(.2, .8, wear) * .7), step(-1, 1, iron))
    return picture.resize((width, round(width * HEIGHT / WIDTH)), Image.LANCZOS)
