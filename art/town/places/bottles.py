"""The eighteen bottles of the saloon's shelves: the clue's six outlines in three colours of glass."""
import functools

import numpy as np
from ink import bottles
from PIL import Image, ImageChops, ImageDraw, ImageFont

from kit.core import *

UNIT = 1 / 560  # metres to one unit of a profile

# For each shelf: its glass from the darkest to the brightest, its sealing wax, and what it holds.
SHELVES = {
    "left": ("021c0a 0c8830 58e848", "b02820", "MEZCAL SOTOL MENTA GIN ANÍS PULQUE"),
    "middle": ("3c2000 d09400 ffe030", "28487c", "TEQUILA JEREZ LICOR RYE MIEL BRANDY"),
    "right": ("380800 d04004 ff9018", "1c4c44", "WHISKY OPORTO TRIPLE BITTER CHILE VERMUT"),
}
# Each shelf is dressed by its own hand, over the same six outlines: the left's country spirits have paper labels, corks
# and twine; the middle's fine ones black and gilt labels, gold capsules and prize medals on ribbons; the right's
# cordials white labels, wax seals and paper collars at the neck.
SQUEEZE = .42  # the names are set condensed, down to this share of the font's own width
CUTS = ("oval", 110, 6, 24, 70, 40)
STYLES = {"left": dict(turn=2, ground="#e8d4a4", dark=()), "middle": dict(turn=4, ground="#1c1410", dark=range(1, 7)),
          "right": dict(turn=0, ground="#f4ecdc", dark=(2, 6))}
# For each bottle: the foot and top of its label, the level of its liquor, and where its seal begins.
DRESS = {1: (44, 116, 160, 212), 2: (18, 66, 104, 160), 3: (18, 58, 112, 150), 4: (18, 72, 82, 106),
         5: (13, 49, 56, 184), 6: (108, 156, 163, 188)}
NECKS = {1: 208, 2: 156, 3: 148, 4: 105, 5: 178, 6: 187}  # the top of the neck's dressing, just under the seal


@functools.cache
def _glass(tones, level, shine):
    """Glass as a painter shows it: glowing at the heart, dark at the edge, with a window's streak down one side."""
    dark, middle, bright = tones.split()
    s = Surface("bottle glass")
    across, facing, _ = s.split(s.geometry["Normal"])[:3]
    height = s.split(s.places["Object"])[2]
    side = s.between(across, -1, 1)
    body = s.ramp(side, (0, dark), (.2, shade(middle, .6)), (.5, middle), (.74, bright), (.9, middle), (1, dark))
    body = s.mix(s.between(facing, -.75, -.15), body, dark)
    body = s.mix(s.between(height, level, 0, .45, 0), body, dark)
    body = s.mix(s.between(height, level, level + .001, 0, .62), body, "1c4044")
    meniscus = s.math("ABSOLUTE", s.math("SUBTRACT", height, level))
    body = s.mix(s.between(meniscus, .003, .001, 0, .7), body, bright)
    body = s.mix(s.between(s.pattern(9)[0], .5, .9, 0, .12), body, "b8a078")
    streak = s.ramp(side, (0, "686868"), (.05, "000000"), (.17, "000000"), (.2, "e8e0d0"), (.25, "b0a898"),
                    (.28, "000000"), (.31, "505048"), (.35, "000000"), (.93, "000000"), (.98, "8098a0"))
    painted = s.add("Emission", {0: s.mix(1, body, streak, "SCREEN"), 1: shine}).outputs[0]
    real = s.add("BsdfPrincipled", {"Base Color": shade(middle, .3), "Roughness": .12, "Specular": .25}).outputs[0]
    s.output(s.add("AddShader", {0: painted, 1: real}).outputs[0])
    return s.material


def _inner_half(cut, height, y, inset=17):
    """Half the width within a label's border at the row y."""
    if not inset < y < height - inset:
        return 0
    half = 120 - inset
    if cut == "oval":
        rise = (y - height / 2) / (height / 2 - inset)
        return half * math.sqrt(max(0, 1 - rise * rise))
    corner = max(0, min(cut, height // 2 - 12) - (inset - 12))
    off = max(inset + corner - y, y - (height - inset - corner), 0)
    return half - corner + math.sqrt(max(0, corner * corner - off * off))


def _label(shelf, number, word, colour, height):
    """Each outline has a cut of label and an ornament of its own, and each shelf its own way with them. The name is
    fitted between the ornament and the rules, clear of the border and of the label's edges as it curves away."""
    style = STYLES[shelf]
    label, ink = Image.new("RGBA", (240, height)), "#" + colour
    draw, dark = ImageDraw.Draw(label), number in style["dark"]
    gilt = shelf == "middle"
    ground, figure = (("#1c1410", "#e8c060") if gilt else (ink, "#f4dc98")) if dark else (style["ground"], ink)
    cut = CUTS[(number - 1 + style["turn"]) % len(CUTS)]

    def outline(pen, inset, **options):
        edge = (inset, inset, 239 - inset, height - 1 - inset)
        if cut == "oval":
            pen.ellipse(edge, **options)
        else:
            pen.rounded_rectangle(edge, min(cut, height // 2 - inset), **options)

    outline(draw, 1, fill=ground)
    short = height < 220
    reach = min(52, height * (.12 if short else .15))
    star = max(height * .29, 25 + reach)
    rules = ((.8, 40),) if short else ((.76, 48), (.81, 28))
    font = ImageFont.truetype(str(FONTS["bold"]), 100)
    plain_word = word.translate(str.maketrans("ÁÉÍÓÚÑ", "AEIOUN"))
    name = Image.new("RGBA", (round(font.getlength(word)) + 10, 150))
    text = (ink if shelf == "right" else figure) if dark else ("#f4ecdc" if shelf == "right" else "#28140c")
    ImageDraw.Draw(name).text((0, 10), word, text, font)
    body = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 10), plain_word, font)
    whole = name.getbbox()
    name = name.crop(whole)
    accent = (whole[3] - whole[1]) / (body[3] - body[1])  # an accent stands above the letters' height
    banded = shelf == "right"  # a band in the wax's colour across the cordial's label, the name on it
    pad = 7 if banded else 0
    bottom = min(height * .58 + 27, height * rules[0][0] - 10 - pad)
    letters = min(54, (bottom - star - reach - 7 - 2 * pad) / accent)
    tall = letters * accent
    rows = (bottom - tall - pad, bottom - letters / 2, bottom + pad)
    half = min(72, *(_inner_half(cut, height, y) - 14 for y in rows))
    natural = (body[2] - body[0]) / (body[3] - body[1])  # the letters' width to height as the font draws them
    letters = min(letters, 2 * half / (natural * SQUEEZE))
    width, tall = min(2 * half, natural * letters), letters * accent
    if banded:
        band, inside = Image.new("L", label.size), Image.new("L", label.size)
        ImageDraw.Draw(band).rectangle((0, round(bottom - tall - pad), 239, round(bottom + pad)), 255)
        outline(ImageDraw.Draw(inside), 17, fill=255)
        label.paste("#f4ecdc" if dark else ink, (0, 0), ImageChops.multiply(band, inside))
    outline(draw, 12, outline=figure, width=5)
    name = name.resize((round(width), round(tall)), Image.LANCZOS)
    label.alpha_composite(name, (round(120 - width / 2), round(bottom - tall)))
    rays = (16, 5, 8, 4, 12, 6)[number - 1]
    draw.polygon([(120 + x * reach * (.45 if i % 2 else 1), star - y * reach * (.45 if i % 2 else 1))
                  for i, (x, y) in enumerate(circle(1, rays * 2, start=90, end=450))], figure)
    for row, half in rules:
        draw.line((120 - half, height * row, 120 + half, height * row), figure, 4)
    return label


def _collar(dark, colour):
    """A paper collar for a cordial's neck: a band of the wax's colour between rules."""
    ground, figure = ("#" + colour, "#f4ecdc") if dark else ("#f4ecdc", "#" + colour)
    collar = Image.new("RGBA", (240, 40), ground)
    draw = ImageDraw.Draw(collar)
    draw.rectangle((0, 11, 239, 29), figure)
    draw.line((0, 20, 239, 20), ground, 2)
    for y in (4, 35):
        draw.line((0, y, 239, y), figure, 2)
    return collar


def _tag(colour):
    """A little card tied on at the neck."""
    tag = Image.new("RGBA", (100, 160))
    draw = ImageDraw.Draw(tag)
    draw.polygon([(20, 0), (80, 0), (100, 20), (100, 160), (0, 160), (0, 20)], "#e8d8b0")
    draw.ellipse((40, 10, 60, 30), "#5a3a1c")
    for y in (70, 95, 120):
        draw.line((18, y, 82, y), colour, 7)
    return tag


def _medal():
    medal = Image.new("RGBA", (160, 160))
    draw = ImageDraw.Draw(medal)
    draw.ellipse((0, 0, 159, 159), "#e0b450")
    draw.ellipse((16, 16, 143, 143), outline="#8a6420", width=8)
    draw.polygon([(80 + x * (48 if i % 2 == 0 else 20), 80 - y * (48 if i % 2 == 0 else 20))
                  for i, (x, y) in enumerate(circle(1, 10, start=90, end=450))], "#8a6420")
    return medal


def _dress(shelf, number, radius, seal, wax):
    """What each shelf's hand adds at the neck: twine and tags, ribbons and medals, or a paper collar."""
    neck = NECKS[number]
    if shelf == "left":
        twine = plain("b89860", .8)
        for z in (neck - 3, neck - 6):
            ring((radius(z) + .9) * UNIT, .8 * UNIT, (0, 0, z * UNIT), twine)
        if number in (1, 3, 5):
            reach = radius(neck - 5) + 1.2
            tube([(reach * .3 * UNIT, -reach * UNIT, (neck - 5) * UNIT), (4 * UNIT, -(reach + 1.5) * UNIT,
                  (neck - 14) * UNIT)], .45 * UNIT, twine, steps=4)
            decal(_tag("#" + wax), 9 * UNIT, (5 * UNIT, -(radius(neck - 22) + 2.2) * UNIT, (neck - 21) * UNIT),
                  (0, -12, 0), wear=.3)
    elif shelf == "middle":
        ribbon = plain("8a1c20", .6)
        z = neck - 4
        ring((radius(z) + .8) * UNIT, 1.3 * UNIT, (0, 0, z * UNIT), ribbon)
        if number in (1, 2, 4, 6):
            reach = radius(z) + 1.5
            for side in (-1, 1):  # the ribbon's two tails, lying on the glass down to the medal
                tail = max(reach, radius(z - 14) + 1.2)
                beam((side * 1.2 * UNIT, -reach * UNIT, z * UNIT), (side * 3 * UNIT, -tail * UNIT, (z - 14) * UNIT),
                     3 * UNIT, ribbon, thick=.4 * UNIT)
            below = max(radius(z - 20) + 2, reach + 1.4)
            decal(_medal(), 12 * UNIT, (0, -below * UNIT, (z - 20) * UNIT), wear=.2, shine=.4)
    else:
        low, high = neck - 14, neck - 3
        collar = _collar(1 + (number + 2) % 6 in STYLES[shelf]["dark"], wax)

        def wrapped(u, v):
            z, angle = low + (high - low) * v, (u - .5) * 2.4
            reach = (radius(z) + .8) * UNIT
            return reach * math.sin(angle), -reach * math.cos(angle), z * UNIT

        crisp(sheet(wrapped, printed(collar, shine=.1)))
        ball((2.4 * UNIT, .8 * UNIT, 2.4 * UNIT), (0, -(radius(seal - 2) + 1.5) * UNIT, (seal - 2) * UNIT),
             plain(wax, .35))


@model
def bottle(shelf, number, shine=.55):
    tones, wax, words = SHELVES[shelf]
    foot, top, level, seal = DRESS[number]
    profile = bottles.profile(number)
    radii, heights = np.array(profile[1:-1]).T

    def radius(height):
        return float(np.interp(height, heights, radii))

    crisp(lathe([(r * UNIT, z * UNIT) for r, z in profile], (0, 0, 0), _glass(tones, level * UNIT, shine), sides=40))
    cap = [(radius(seal), seal), *((r, z) for r, z in profile if z > seal)]
    capsule = shelf == "middle" or (shelf == "right" and number in (2, 5, 6))
    lathe([((r + .4) * UNIT, (z + .2) * UNIT) for r, z in cap], (0, 0, 0),
          gold(14) if capsule else plain("a07850", .8) if shelf == "left" else plain(wax, .35))
    if shelf == "left":  # the cork's wax, dripped down the neck
        for angle in (-40, 10, 55):
            a = math.radians(angle)
            reach = (radius(seal - 3) + .6) * UNIT
            ball((1.3 * UNIT, .9 * UNIT, 3 * UNIT), (reach * math.sin(a), -reach * math.cos(a), (seal - 2) * UNIT),
                 plain(wax, .35))
        ring((radius(seal) + .6) * UNIT, 1.4 * UNIT, (0, 0, seal * UNIT), plain(wax, .35))
    for z in (seal, seal - 4, *((78,) if number == 3 else (16, 20) if number == 6 else ())):
        if shelf != "left" or z not in (seal, seal - 4):
            ring((radius(z) + .3) * UNIT, 1.1 * UNIT, (0, 0, z * UNIT), gold(14))
    girth = radius((foot + top) / 2)

    def wrapped(u, v):
        z, angle = foot + (top - foot) * v, (u - .5) * 2
        reach = (radius(z) + .7) * UNIT
        return reach * math.sin(angle), -reach * math.cos(angle), z * UNIT

    picture = _label(shelf, number, words.split()[number - 1], wax, round(240 * (top - foot) / (girth * 2)))
    crisp(sheet(wrapped, printed(picture, shine=.15)))
    _dress(shelf, number, radius, seal, wax)


@model
def row(shelf, order, shine=.55):
    """A shelf's bottles by their numbers, from left to right."""
    for slot, number in enumerate(order):
        bottle(shelf, number, shine, at=((slot - 2.5) * 53 * UNIT, 0, 0))
