"""The eighteen bottles of the saloon's shelves: the clue's six outlines in three colours of glass."""
import functools

import numpy as np
from ink import bottles
from PIL import Image, ImageDraw, ImageFont

from kit.core import *

UNIT = 1 / 560  # metres to one unit of a profile

# For each shelf: its glass from the darkest to the brightest, its sealing wax, and what it holds.
SHELVES = {
    "left": ("021c0a 0c8830 58e848", "b02820", "MEZCAL SOTOL MENTA GIN ANIS PULQUE"),
    "middle": ("3c2000 d09400 ffe030", "28487c", "TEQUILA JEREZ LICOR RYE MIEL BRANDY"),
    "right": ("380800 d04004 ff9018", "1c4c44", "WHISKY OPORTO TRIPLE BITTER CHILE VERMUT"),
}
# For each bottle: the foot and top of its label, the level of its liquor, and where its seal begins.
DRESS = {1: (44, 116, 160, 212), 2: (18, 66, 104, 160), 3: (18, 58, 112, 150), 4: (18, 72, 82, 106),
         5: (13, 49, 56, 184), 6: (108, 156, 163, 188)}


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


def _label(number, word, colour, height):
    """Each outline has a cut of label and an ornament of its own."""
    label, ink = Image.new("RGBA", (240, height)), "#" + colour
    draw, dark = ImageDraw.Draw(label), number in (2, 6)
    ground, figure = (ink, "#f4dc98") if dark else ("#eedcb0", ink)
    for inset, options in ((1, dict(fill=ground)), (12, dict(outline=figure, width=5))):
        edge = (inset, inset, 239 - inset, height - 1 - inset)
        if number in (3, 5):
            draw.ellipse(edge, **options)
        else:
            draw.rounded_rectangle(edge, {1: 110, 2: 6, 4: 24, 6: 70}[number], **options)
    font = ImageFont.truetype(str(FONTS["bold"]), 100)
    name = Image.new("RGBA", (round(font.getlength(word)), 130))
    ImageDraw.Draw(name).text((0, 0), word, figure if dark else "#28140c", font)
    name = name.crop(name.getbbox()).resize((168, 54), Image.LANCZOS)
    label.alpha_composite(name, (36, round(height * .58) - 27))
    rays, reach = (16, 5, 8, 4, 12, 6)[number - 1], min(52, height * .15)
    draw.polygon([(120 + x * reach * (.45 if i % 2 else 1), height * .29 - y * reach * (.45 if i % 2 else 1))
                  for i, (x, y) in enumerate(circle(1, rays * 2, start=90, end=450))], figure)
    for row, half in ((.76, 48), (.81, 28)):
        draw.line((120 - half, height * row, 120 + half, height * row), figure, 4)
    return label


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
    lathe([((r + .4) * UNIT, (z + .2) * UNIT) for r, z in cap], (0, 0, 0),
          gold(14) if number in (2, 5, 6) else plain(wax, .35))
    for z in (seal, seal - 4, *((78,) if number == 3 else (16, 20) if number == 6 else ())):
        ring((radius(z) + .3) * UNIT, 1.1 * UNIT, (0, 0, z * UNIT), gold(14))
    girth = radius((foot + top) / 2)

    def wrapped(u, v):
        z, angle = foot + (top - foot) * v, (u - .5) * 2
        reach = (radius(z) + .7) * UNIT
        return reach * math.sin(angle), -reach * math.cos(angle), z * UNIT

    picture = _label(number, words.split()[number - 1], wax, round(240 * (top - foot) / (girth * 2)))
    crisp(sheet(wrapped, printed(picture, shine=.15)))


@model
def row(shelf, order, shine=.55):
    """A shelf's bottles by their numbers, from left to right."""
    for slot, number in enumerate(order):
        bottle(shelf, number, shine, at=((slot - 2.5) * 53 * UNIT, 0, 0))
