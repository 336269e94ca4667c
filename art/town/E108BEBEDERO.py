"""The trough: a piranha patrols above the green key. The background is dry, since two other rooms borrow it."""
import math

import numpy as np
from ink.paper import noise as mottle
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from kit.studio import *
from town.places.open_box import FOOT, OPENING, open_box


def water(size=512):
    """The game stretches it over the opening twice, once turned round: ripples of light, and duckweed at the edge."""
    y, x = (np.indices((size, size)) + .5 - size / 2) * np.array((1.05, 1.9))[:, None, None] * 256 / size
    inset = np.minimum(OPENING.width / 2 + 2 - abs(x), OPENING.height / 2 + 2 - abs(y))
    u, v = (axis + 5 * mottle((size, size), (26, 46), seed) for seed, axis in enumerate((x, y)))
    away = np.sort([np.hypot(u - U(-250, 250), (v - U(-140, 140)) * 1.3) for _ in range(60)], 0)
    light = np.exp(-((away[1] - away[0]) / 3.2)) * (.55 + .3 * mottle((size, size), 110, 5)).clip(0, 1)
    # The ripples and the deepening of the water grow over a long way in from the rim, well past the foot of the walls,
    # so that neither rules a line where the bottom meets them.
    light = (light * np.sin(np.pi / 2 * ((inset - 4) / 44).clip(0, 1)) ** 2)[..., None]
    deep = np.exp(-inset.clip(0) / 70)[..., None]
    colour = np.array((0, 128, 160)) * (1 - deep) + np.array((4, 76, 88)) * deep
    alpha = (.55 + .35 * deep + light).clip(0, 1) * (inset / 6).clip(0, 1)[..., None]
    image = Image.fromarray(np.dstack((colour + (np.array((235, 255, 245)) - colour) * light,
                                       alpha * 255)).astype("u1"))
    draw = ImageDraw.Draw(image)
    for cx, cy in ((60, 60), (440, 70), (250, 40), (470, 330)):
        for _ in range(46):
            px, py, r = np.clip(rnd.gauss(cx, 18), 36, 476), np.clip(rnd.gauss(cy, 16), 44, 468), U(1.6, 3.6)
            draw.ellipse((px - r, py - r * 1.8, px + r, py + r * 1.8), pick(("#b4d858", "#84b840", "#d8e878")))
    return image


def vivid(image):
    """Brighter, and edged with ink, to make up for the water drawn over it."""
    edged = Image.new("RGBA", image.size, "#04100c")
    edged.putalpha(image.getchannel("A").filter(ImageFilter.MaxFilter(3)))
    return Image.alpha_composite(edged, ImageEnhance.Color(ImageEnhance.Brightness(image).enhance(1.25)).enhance(1.35))


def swimming(image):
    """Lifted a little against the water drawn over her, with her shadow on the bottom straight below her, so that it
    holds when the game turns her round. No ink: she is painted like the rest of the trough."""
    fish = ImageEnhance.Color(ImageEnhance.Brightness(image).enhance(1.12)).enhance(1.15)
    shadow = Image.new("RGBA", image.size, "#06140f")
    alpha = image.getchannel("A").point(lambda a: 255 if a > 60 else 0).filter(ImageFilter.GaussianBlur(7))
    shadow.putalpha(alpha.point(lambda a: a * .45))
    under = Image.new("RGBA", image.size)
    under.paste(shadow, (0, round(image.height * .3)))
    return Image.alpha_composite(under, fish)


def _contour(points, u):
    """The height of an outline of (u, z) at u."""
    return np.interp(u, [p[0] for p in points], [p[1] for p in points])


# Her outline, from the root of her tail (u 0) to her jaws (u 1): the back rises steeply to a deep body and falls to a
# blunt brow, and the belly swells under her and runs up to an undershot lower jaw.
BACK = [(0, .07), (.15, .14), (.35, .27), (.52, .32), (.68, .3), (.8, .25), (.9, .17), (.97, .08), (1, .02)]
BELLY = [(0, -.07), (.15, -.13), (.35, -.25), (.55, -.3), (.72, -.28), (.86, -.21), (.95, -.15), (1, -.11)]


def _flank(u, v):
    """A point of her near flank, bulging towards -Y; v runs from the belly (0) to the back (1)."""
    x = -.44 + u * (.99 + .07 * (1 - v))
    top, bottom = _contour(BACK, u), _contour(BELLY, u)
    girth = .15 * math.sin(math.pi * (.1 + .8 * u)) ** .7 + .02
    return Vector((x, -girth * math.sin(math.pi * v) ** .6, bottom + (top - bottom) * v))


def _skin(size=(512, 256)):
    """Her flank as a picture in (u, v): a dark slate back, silver sides flecked with black, the red-orange belly and
    throat, and the lines of her gill cover and her mouth."""
    width, height = size
    v, u = 1 - (np.indices((height, width)) + .5)[0] / height, (np.indices((height, width)) + .5)[1] / width
    ramp = lambda a, b, t: ((t - a) / (b - a)).clip(0, 1)
    colours = np.array(((30, 36, 42), (70, 78, 84), (116, 122, 124), (190, 78, 36), (156, 40, 14)), float)
    grey = colours[0] + (colours[1] - colours[0]) * ramp(1, .72, v)[..., None]
    grey = grey + (colours[2] - grey) * ramp(.72, .5, v)[..., None]
    line = .36 + .06 * np.sin(u * 5) - .1 * ramp(.75, 1, u)
    red = ramp(line + .08, line - .06, v) * ramp(.1, .32, u)
    belly = colours[3] + (colours[4] - colours[3]) * ramp(line, 0, v)[..., None]
    picture = grey + (belly - grey) * red[..., None]
    picture *= (.92 + .16 * mottle((width, height), 9, 3))[..., None]
    image = Image.fromarray(picture.clip(0, 255).astype("u1"))
    draw = ImageDraw.Draw(image)
    for _ in range(170):
        x, y = U(.15, .78) * width, U(.08, .5) * height
        if rnd.random() < .75:
            draw.ellipse((x - 2.4, y - 2, x + 2.4, y + 2), (40, 40, 44))
        else:
            draw.ellipse((x - 1.6, y - 1.4, x + 1.6, y + 1.4), (232, 236, 232))
    gill = [(width * (.74 + .05 * math.sin(math.pi * t)), height * (.1 + .72 * t)) for t in np.linspace(0, 1, 12)]
    draw.line([(x + 6, y) for x, y in gill], (214, 86, 50), 7)
    draw.line(gill, (36, 30, 30), 4)
    mouth = [(width * .88, height * .56), (width * .95, height * .52), (width, height * .5)]
    draw.line(mouth, (30, 12, 10), 5)
    draw.rectangle((0, 0, width * .03, height), (38, 40, 44))
    return image.filter(ImageFilter.GaussianBlur(1.2))


@model
def piranha():
    """Side on, facing +X: a deep, flat-sided fish with a blunt head, an undershot jaw set with small teeth, a silver
    back and a red-orange belly, her fins dark but for the red ones beneath her."""
    sheet(lambda u, v: _flank(u, v), printed(_skin(), .62), steps=(28, 14))
    dark, red = plain("1a1c20", 1), plain("8a2410", 1)
    fins = (([(-.43, .06), (-.6, .27), (-.72, .33), (-.64, .12), (-.58, 0), (-.64, -.12), (-.72, -.33), (-.6, -.27),
              (-.43, -.06)], dark),                                                   # forked tail
            ([(.1, .31), (-.02, .47), (-.1, .45), (-.18, .24)], dark),                 # dorsal
            ([(-.28, .14), (-.33, .22), (-.38, .12)], dark),                          # adipose
            ([(-.04, -.28), (-.2, -.37), (-.32, -.28), (-.34, -.15)], red),             # anal
            ([(.2, -.28), (.1, -.4), (.04, -.29)], red))                              # pelvic
    for outline, mat in fins:
        extrude(outline, .016, (0, .012, 0), mat)
    base = _flank(.72, .32)
    extrude([(0, .02), (-.14, .05), (-.18, -.02), (-.1, -.04)], .01, base + Vector((0, -.012, 0)), plain("b8481e", 1))
    # Her jaws a little apart, a dark gap at her lips edged with small, sharp, close-set teeth.
    joint, upper, lower = _flank(.86, .5), _flank(1, .66), _flank(1, .3)
    y = min(joint.y, upper.y, lower.y) - .012
    corners = [(joint.x, joint.z), (upper.x + .005, upper.z - .012), (lower.x + .025, lower.z + .02)]
    extrude(corners, .006, (0, y, 0), plain("1a0604", .7))
    teeth = plain("f4f0e4", .3)
    for edge, way in (((corners[0], corners[1]), -1), ((corners[0], corners[2]), 1)):
        for i in range(5):
            t = .3 + i * .16
            x, z = (edge[0][k] + (edge[1][k] - edge[0][k]) * t for k in (0, 1))
            extrude([(x - .012, z), (x + .012, z), (x + .004, z + way * .034)], .006, (0, y - .004, 0), teeth)
    eye = _flank(.84, .7)
    ball((.056, .02, .056), eye + Vector((0, -.004, 0)), plain("b06a18", .25))
    ball((.034, .012, .036), eye + Vector((.006, -.018, 0)), plain("080404"))
    ball(.008, eye + Vector((-.008, -.03, .014)), plain("ffffff", .2))


cam = open_box()


def foot_of_walls(image):
    """Where the bottom meets the walls: the boards run into them softly, shaded by the dirt that gathers there, so that
    no ruled edge shows, in the trough or in the rooms that borrow it."""
    scale = image.width / 568
    (left, top), (right, bottom) = ((round((240 + (x - 240) * FOOT + 44) * scale),
                                     round((160 + (y - 160) * FOOT + 32) * scale))
                                    for x, y in ((OPENING.left, OPENING.top), (OPENING.right, OPENING.bottom)))
    mask = Image.new("L", image.size)
    draw = ImageDraw.Draw(mask)
    draw.rectangle((left, top, right, bottom), outline=255, width=round(4 * scale))
    sharp = mask.filter(ImageFilter.GaussianBlur(2 * scale))
    broad = Image.new("L", image.size)
    ImageDraw.Draw(broad).rectangle((left, top, right, bottom), outline=255, width=round(10 * scale))
    broad = np.asarray(broad.filter(ImageFilter.GaussianBlur(7 * scale)), np.float32) / 255
    soft = image.filter(ImageFilter.GaussianBlur(1.4 * scale))
    blended = np.asarray(Image.composite(soft, image, sharp), np.float32)
    return Image.fromarray((blended * (1 - .3 * broad[..., None])).clip(0, 255).astype("u1"))


room.background("E108BEBEDERO.jpg", retouch=foot_of_walls)
room.flat("water-fill.png", water())
key = cam.fit(items.llaveverde(turn=(-86, 0, 32)), room.box("e108llave.png"), on=.004, fill=.9)
room.cutout("e108llave.png", key, retouch=vivid)
fish = cam.fit(piranha(turn=(-90, 0, 0)), room.box("e108pirana.png").part(.02, 0, .98, .68), on=.2, fill=.96)
room.sprite("e108pirana.png", fish, retouch=swimming)
hook = cam.fit(items.anzuelo(turn=(-90, 0, 0)), room.box("e113anzuelo.png"), on=.1, fill=.94)
room.sprite("e113anzuelo.png", hook, retouch=vivid)
