"""The little pictures on props: oils, wanted bills, handwriting, cards and woven patterns."""
import functools
import random
from math import sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from ..chance import U, rnd
from ..materials import shade
from ..shapes import FONTS, spline
from .layout import pick

INK, PAPER = "#2c1a10", "#e2cd9c"
OUTLAWS = ("EL TUERTO", "RED McCOY", "SLIM ORTEGA", "DUTCH", "EL CHATO", "J. CROWLEY")


def _canvas(width, height, colour):
    picture = Image.new("RGB", (width, height), colour)
    return picture, ImageDraw.Draw(picture)


def _blob(draw, points, fill, outline=None):
    draw.polygon(spline(points, 5, closed=True), fill, outline)


def _mottle(picture, cells):
    """Smooth noise from 0 to 1."""
    grid = np.random.default_rng(rnd.getrandbits(32)).integers(0, 255, (cells, cells), "u1")
    return np.asarray(Image.fromarray(grid).resize(picture.size, Image.BICUBIC))[..., None] / 255


def _aged(picture, amount):
    """Foxed, and browned towards the edges."""
    y, x = np.mgrid[-1:1:picture.height * 1j, -1:1:picture.width * 1j]
    stain = (x ** 6 + y ** 6)[..., None] * .5 + _mottle(picture, 7) * .45 + _mottle(picture, 40) * .2
    return Image.fromarray((np.asarray(picture) * (1 - stain * amount * (.6, .8, 1)).clip(0, 1)).astype("u1"))


def _brushed(picture):
    """Gone over in short dabs, under old varnish."""
    draw, source, dice = ImageDraw.Draw(picture), picture.copy(), random.Random(U(0, 1))
    for _ in range(3500):
        x, y, light = dice.randrange(picture.width), dice.randrange(picture.height), dice.uniform(.93, 1.07)
        draw.line((x - 2, y + 1, x + 3, y - 1), tuple(round(c * light) for c in source.getpixel((x, y))), 2)
    return _aged(picture.filter(ImageFilter.SMOOTH), .3)


def landscape():
    """Buttes over a river, at one of three hours."""
    top, low, far, near, ground = pick(("4a7896", "f6c888", "b98a88", "9a4a2c", "c08a48"),
                                       ("4a3c6c", "f49a50", "8c5468", "4c2834", "7a4a34"),
                                       ("5c9cc0", "e6e6c8", "98a4b8", "b8683c", "94984c"))
    picture, draw = _canvas(320, 220, "#" + low)
    picture.paste("#" + top, (0, 0, 320, 130), Image.linear_gradient("L").rotate(180).resize((320, 130)))
    x = U(120, 200)
    draw.ellipse((x - 17, 84, x + 17, 118), "#fff0c0")
    for _ in range(14):
        x, y = U(0, 320), U(15, 75)
        draw.ellipse((x - U(15, 45), y - 3, x + U(15, 45), y + U(1, 5)), "#" + shade(low, U(.9, 1.05)))
    for x, half, peak, colour in [(x, U(10, 26), U(98, 118), far) for x in (20, 110, 205, 300)] + [
            (U(45, 80), 30, 58, near), (U(235, 275), 15, 72, near)]:
        waist = (peak + 145) / 2
        right = [(x + half * .8, peak), (x + half, peak + 6), (x + half * 1.1, waist), (x + half * 2.3, 146)]
        draw.polygon([(2 * x - a, b + U(-2, 2)) for a, b in right[::-1]] + right, "#" + colour)
        draw.polygon([(x + half * .2, peak), *right, (x + half * .7, 146), (x, waist)], "#" + shade(colour, .76))
    for i, y in enumerate((143, 160, 182, 205)):
        draw.polygon([(0, 220), *((x, y + 3 * sin(x / 37 + i * 2)) for x in range(0, 321, 8)), (320, 220)],
                     "#" + shade(ground, 1.05 - i * .14))
    river = [(165 + sin(y / 13) * (y - 138) * .5, y, (y - 141) * .3) for y in range(144, 222, 2)]
    draw.polygon([(x - w, y) for x, y, w in river] + [(x + w, y) for x, y, w in river[::-1]], "#" + shade(low, .95))
    for x, y, h in ((U(25, 60), 214, 84), (U(250, 295), 186, 40)):
        for arm in (((0, 0), (0, 1)), ((0, .4), (-.2, .45), (-.2, .75)), ((0, .55), (.18, .6), (.18, .85))):
            draw.line([(x + a * h, y - b * h) for a, b in arm], "#26382a", round(h / 9), "curve")
    return _brushed(picture)


def _bust(draw, x, y, size, skin, coat, hair, hat=None, lady=False, mask=None):
    """Head and shoulders about (x, y); `size` is half the height of the head."""
    def form(fill, *half, shift=0):
        points = [*half, *((-a, b) for a, b in half[::-1] if a)]
        _blob(draw, [(x + (a + shift) * size, y + b * size) for a, b in points], fill, INK)
    if lady:
        form(hair, (0, -1.75), (.45, -1.5), (.4, -1.15), (.9, -.7), (.95, .1), (.6, .6), (0, .6))
    form(coat, (0, 1.05), (.6, 1.1), (1.6, 1.6), (1.95, 2.7), (1.6, 2.85), (0, 2.85))
    form("#e8dcc0", (0, .8), (.42, .85), (.5, 1.25), (0, 2.1))
    if lady:
        form("#d0a040", (0, 1.25), (.13, 1.42), (0, 1.6))
    else:
        form(INK, (0, 1.3), (.3, 1.2), (.3, 1.5), (0, 1.42))
    form(skin, (0, -1), (.6, -.8), (.74, -.1), (.66, .45), (.36, .92), (0, 1.05))
    form(hair, (0, -1.15), (.62, -.95), (.8, -.1), (.66, -.2), (.45, -.6), (0, -.75))
    for side in (-1, 1):
        form("#efe4cc", (0, -.16), (.15, -.08), (0, -.02), shift=side * .31)
        form(INK, (0, -.16), (.06, -.09), (0, -.02), shift=side * .31)
        draw.line((x + side * .13 * size, y - (.3 if lady else .2) * size, x + side * .53 * size, y - .33 * size), hair,
                  2 if lady else 5)
    draw.line([(x + a * size, y + b * size) for a, b in ((.06, -.1), (.14, .3), (-.06, .35))], "#7a4a30", 2)
    if lady:
        form("#a83c34", (0, .55), (.2, .6), (0, .7))
    elif mask:
        form(mask, (0, .1), (.74, .12), (.66, .75), (0, 1.6))
    else:
        droop = U(.4, .95)
        form(hair, (0, .42), (.3, .42), (.62, droop), (.3, .62), (0, .56))
    if hat:
        brim = U(1.4, 1.9)
        form(hat, (0, -1.6), (.5, -1.72), (.76, -.8), (0, -.6))
        form(hat, (0, -.85), (.8, -.88), (brim, -1.02), (brim * .8, -.58), (0, -.46))


def portrait(subject):
    picture, draw = _canvas(200, 260, "#2a2018")
    draw.ellipse((10, 10, 190, 250), pick("#6a7458", "#8a6440", "#5a6c74"))
    picture = picture.filter(ImageFilter.GaussianBlur(16))
    lady = subject == "lady"
    _bust(ImageDraw.Draw(picture), 100, 122, 50, "#deac80", pick("#6a2430", "#2c4c54") if lady else "#24242c",
          pick("#2c1a10", "#5a3018", "#2c1a10" if lady else "#b0a898"), lady=lady)
    y, x = np.mgrid[:260, :200]
    light = .62 + .5 * np.exp(-((x - 82) / 42) ** 2 - ((y - 110) / 110) ** 2)
    return _brushed(Image.fromarray((np.asarray(picture) * light[..., None]).clip(0, 255).astype("u1")))


def _headline(draw, words, y, size, colour=INK):
    font = ImageFont.truetype(str(FONTS["sign"]), size)
    font = font.font_variant(size=min(size, int(size * 250 / font.getlength(words))))
    draw.text((150, y), words, colour, font, "mm")


def _writing(draw, left, right, lines, colour=INK):
    for y in lines:
        x = left
        while x < right - 25:
            end = min(right, x + U(14, 44))
            draw.line([(a, y + U(-3, 3)) for a in range(int(x), int(end), 3)], colour, 2)
            x = end + 7


def bill(kind, name=None):
    """A printed bill with ragged edges."""
    picture, draw = _canvas(300, 410, PAPER)
    draw.rectangle((14, 14, 285, 395), None, INK, 3)
    if kind == "notice":
        _headline(draw, name or pick("RODEO", "CIRCO", "TONIC", "FIESTA"), 62, 66, "#8a2818")
        draw.regular_polygon((150, 165, 55), 8, fill="#2c4c54")
        _headline(draw, pick("5¢", "1879", "$1"), 165, 38, PAPER)
        _writing(draw, 36, 266, range(250, 380, 22))
    elif kind == "map":
        _headline(draw, name or "SONORA", 45, 38)
        draw.line(spline([(U(90, 210), y) for y in range(80, 400, 60)]), "#3c6c7c", 6)
        for x, y in ((U(40, 260), U(105, 370)) for _ in range(26)):
            draw.line((x - 13, y, x, y - 17, x + 13, y), "#6a4424", 3)
        draw.line(spline([(x, U(180, 280)) for x in range(20, 300, 65)]), "#8a2818", 3)
    else:
        crow = kind == "cuervo"
        _headline(draw, "WANTED", 52, 58)
        _bust(draw, 150, 178, 45, "#d0b080", INK if crow else "#5c4026", INK,
              INK if crow else pick("#4a3018", "#8a6a40"),
              mask="#4a2418" if crow else None)
        if crow:
            _blob(draw, [(178, 138), (190, 104), (226, 84), (212, 116)], INK)
        _headline(draw, "EL CUERVO" if crow else name or pick(*OUTLAWS), 326, 32)
        _headline(draw, "$5000" if crow else f"${pick(50, 100, 200, 500)}", 366, 44, "#8a2818")
    picture, edge = _aged(picture, .36), Image.new("L", picture.size)
    outline = [(x, U(0, 5)) for x in range(0, 300, 15)] + [(300 - U(0, 6), y) for y in range(0, 410, 15)]
    outline += [(x, 410 - U(0, 8)) for x in range(300, 40, -15)] + [(U(0, 6), y) for y in range(380, 0, -15)]
    ImageDraw.Draw(edge).polygon(outline, 255)
    picture.putalpha(edge)
    return picture


@functools.cache
def page():
    picture, draw = _canvas(190, 260, "#e6d8b0")
    _writing(draw, 20, 172, range(34, 236, 19), "#5a4430")
    return _aged(picture, .22)


def card():
    picture, draw = _canvas(65, 95, "#f0e6cc")
    colour = pick("#b02418", INK)
    for x, y, r in ((11, 14, 7), (54, 81, 7), (32, 47, 15)):
        draw.polygon(((x - r * .7, y), (x, y - r), (x + r * .7, y), (x, y + r)), colour)
    return picture


def weave(colour):
    """A saddle-blanket pattern of stepped diamonds between striped ends."""
    palette = [(colour, "e0cfa4", "2a201c", colour, "d09a3c", "3c6c6c")[i] for i in range(6)]
    y, x = np.abs(np.mgrid[-20:21, -33:34])
    diamond = np.minimum(x, abs(x - 17)) // 1 + y // 2 * 2 + (x > 8) * 4
    index = np.where(diamond < 16, (5 - diamond // 3) % 6, 0)
    index = np.where((y > 17) | (x > 26), np.where(x > 26, x % 6, 2 - y % 2), index)
    threads = np.array([list(bytes.fromhex(code)) for code in palette], "u1")[index]
    return _aged(Image.fromarray(threads).resize((402, 246), Image.NEAREST), .25)


def plaid(colour, across=True):
    """One repeat of a check, or of a stripe."""
    band = np.zeros(64)
    band[8:24], band[42:45] = .38, .5
    amount = (band[:, None] + band[None] * across)[..., None]
    threads = np.array(list(bytes.fromhex(colour))) * (1 - amount) + np.array((224, 208, 172)) * amount
    return Image.fromarray(threads.astype("u1"))
