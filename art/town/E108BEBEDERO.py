"""The trough: a piranha patrols above the green key. The background is dry, since two other rooms borrow it."""
import numpy as np
from ink.paper import noise as mottle
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from kit.studio import *
from town.places.open_box import OPENING, open_box


def water(size=512):
    """The game stretches it over the opening twice, once turned round: ripples of light, and duckweed at the edge."""
    y, x = (np.indices((size, size)) + .5 - size / 2) * np.array((1.05, 1.9))[:, None, None] * 256 / size
    inset = np.minimum(OPENING.width / 2 + 2 - abs(x), OPENING.height / 2 + 2 - abs(y))
    u, v = (axis + 5 * mottle((size, size), (26, 46), seed) for seed, axis in enumerate((x, y)))
    away = np.sort([np.hypot(u - U(-250, 250), (v - U(-140, 140)) * 1.3) for _ in range(60)], 0)
    light = np.exp(-((away[1] - away[0]) / 3.2)) * (.55 + .3 * mottle((size, size), 110, 5)).clip(0, 1)
    light = (light * ((inset - 10) / 14).clip(0, 1))[..., None]
    deep = np.exp(-inset.clip(0) / 45)[..., None]
    colour = np.array((0, 128, 160)) * (1 - deep) + np.array((4, 76, 88)) * deep
    alpha = (.55 + .8 * deep + light).clip(0, 1) * (inset / 16).clip(0, 1)[..., None]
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


@model
def piranha():
    """Side on, facing +X: all jaw. Round-bodied and lit, silver back and an ember belly."""
    back, belly, fin = metal("6c7478", .4, "a8a060", .2, 9, .3), plain("d84a16", .45), plain("24242a", .6)
    ball((.5, .2, .34), (0, 0, .03), back)
    ball((.42, .2, .24), (.04, -.03, -.1), belly)
    ball((.25, .09, .1), (-.42, 0, 0), back)
    for outline, mat in (([(-.55, 0), (-.86, .3), (-.77, 0), (-.86, -.3)], fin),
                         ([(.08, .3), (-.14, .54), (-.2, .4), (-.34, .22)], fin),
                         ([(-.1, -.28), (-.32, -.47), (-.44, -.1)], belly)):
        extrude(outline, .03, (0, 0, 0), mat)
    extrude([(.08, -.06), (-.16, -.1), (-.08, -.22)], .02, (0, -.21, 0), plain("a02010"))
    tube([(.14, -.19, .18), (.07, -.215, .04), (.14, -.205, -.14)], .014, fin)
    extrude([(.2, -.07), (.52, .06), (.6, -.12), (.4, -.2)], .02, (0, -.17, 0), plain("200808"))
    tube([(.18, -.17, -.14), (.4, -.16, -.23), (.61, -.14, -.15)], [.04, .06, .04], belly)
    for x, z, way in ((.33, -.17, 1), (.45, -.18, 1), (.56, -.14, 1), (.38, .005, -1), (.49, .05, -1)):
        extrude([(x - .048, z), (x + .048, z), (x, z + way * .125)], .02, (0, -.19, 0), plain("f6f0e0", .3))
    ball((.075, .04, .075), (.29, -.15, .15), plain("d8a020", .25))
    ball((.035, .02, .04), (.305, -.18, .145), plain("080404"))
    rod((.19, -.19, .25), (.39, -.19, .17), .022, fin)


cam = open_box()
room.flat("water-fill.png", water())
key = cam.fit(items.llaveverde(turn=(-86, 0, 32)), room.box("e108llave.png"), on=.004, fill=.9)
room.cutout("e108llave.png", key, retouch=vivid)
fish = cam.fit(piranha(turn=(-90, 0, 0)), room.box("e108pirana.png").part(.05, 0, .95, .64), on=.2, fill=.96)
room.sprite("e108pirana.png", fish, retouch=swimming)
hook = cam.fit(items.anzuelo(turn=(-90, 0, 0)), room.box("e113anzuelo.png"), on=.1, fill=.94)
room.sprite("e113anzuelo.png", hook, retouch=vivid)
