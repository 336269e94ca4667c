"""The painted antechamber: red rock, the hands of its makers, and a tablet under a coat of dust."""
import numpy as np
from PIL import Image, ImageFilter

from grotto.places import airbrush, glyphs, masonry
from grotto.places.murals import CHALK, OCHRE, SOOT, mural
from ink import clues
from kit.nature.fields import fractal, ramp, step
from kit.studio import *

ROCK = "34242c 5c4038 8c6440 b88c54 dcbc84"
cam, tablet = Camera(height=1.6, horizon=150), room.box("e303descubierto.jpg")
cave = nature.cavern(cam, foot=[(-70, 310), (40, 268), (160, 258), (300, 252), (450, 256), (550, 300)], height=4.6,
                     openings=[((160, 182, 128, 156), "30c0ff")], smooth=[tablet.grown(22)], colours=ROCK, drips=0,
                     floor=dict(colours="4c302c 7c5440 a87c58 c8a478", paths=[[(230, 356), (180, 280), (158, 220)]],
                                path_width=.7), mood=dict(torch=None, cool=.25, ambient=1.1))
mural(cam, cave.object,
      *((glyphs.hand, x, y, 23, colour, dict(turn=U(-30, 30))) for x, y, colour in (
          (22, 96, CHALK), (48, 120, CHALK), (16, 140, OCHRE), (56, 82, OCHRE), (44, 160, CHALK), (64, 146, SOOT))),
      *((glyphs.walker, 96 + i * 25, 66 - 14 * math.sin(i * .75), 25, CHALK, dict(load="gold" if i else "spear"))
        for i in range(5)), (glyphs.sun, 232, 48, 40, OCHRE), (glyphs.spiral, 250, 196, 24, CHALK))

face = cave.wall(tablet.x, tablet.y).y - .5
left, right, bottom, top = cam.rect(tablet, face)
middle, width, height = Vector(((left + right) / 2, face, (bottom + top) / 2)), right - left, top - bottom
masonry.block((width + .1, .5, height + .1), middle, colours="b89c74 dcc8a0 f0e4c4")
masonry.frieze(width + .6, .3, (middle.x, face - .1, top + .18))
masonry.frieze(width + .6, .26, (middle.x, face - .16, bottom - .16), sign=glyphs.feather, paint=masonry.CINNABAR)
for x in (left - .13, right + .13):
    masonry.block((.2, .5, height + .06), (x, face - .06, middle.z))
masonry.courses(left - .2, right + .2, 0, bottom - .29, face - .04, .38, .8)


def dust(carving):
    """Thick enough to leave only a rumour of the carving, except where a sleeve has wiped its middle."""
    y, x = np.mgrid[:carving.height, :carving.width] / carving.height
    bumps = np.asarray(carving.getchannel("A").filter(ImageFilter.GaussianBlur(7))) / 255
    drifts = fractal(x * 4, y * 3, octaves=5, gain=.65)
    banked = step(-.02, .03, y - .9 + .07 * fractal(x * 3, 0) + .2 * (x / x.max() * 2 - 1) ** 4)
    light = .5 + .26 * drifts + .05 * fractal(x * 26, y * 1.5) + .1 * fractal(x * 50, y * 50)
    light += (np.gradient(bumps, axis=0) * 8 - .22 * bumps) * (1 - banked) + .3 * banked - .25 * step(.12, 0, y)
    wiped = step(.2, .1, np.hypot((x - x.mean()) * .7, y - .5 + (x - x.mean()) * .35) + .05 * drifts)
    coat = Image.fromarray((ramp(light, "544840 948470 d8c8a8") * 255).astype("uint8"))
    clean = Image.alpha_composite(Image.new("RGBA", carving.size, "#ecdcb4"), carving).convert("RGB")
    sleeve = wiped * (.75 + .15 * np.sin((y + x * .35) * 120))
    return Image.composite(clean, coat, Image.fromarray((sleeve * 255).astype("uint8")))


carving = clues.animal_boxes((624, 376), (34, 18, 12))
decal(carving, width * .965, middle + Vector((0, -.012, 0)), shine=.1)
coat = [decal(dust(carving), width * .97, middle + Vector((0, -.02, 0)))]
coat.append(props.cobweb(.5, at=(left + .07, face - .04, top - .07)))

props.torch(12, at=cave.wall(254, 138), scale=1.2)
lamp(cam.at(262, 92, face - 1.1), "ffb060", 170, .12)
spot(cam.at(120, 120, .5), cam.at(330, 150, 6), "ffd0a8", 520, 62, .8, .3)
for x, y, size, broken in ((312, 270, 1.15, False), (344, 282, .8, True), (478, 280, 1.5, False)):
    props.clay_pot(broken, at=cam.on(x, y), scale=size)
props.candles(6, 7, at=cam.on(376, 272), scale=1.1)
for x, y, size in ((10, 338, .9), (505, 345, .8), (92, 300, .35)):
    nature.outcrop(cam.on(x, y), size, colours="403a48 6c6470 988c90 c0b4a8")
for x, length in ((-20, 1.2), (40, .7), (290, .4), (505, 1)):
    nature.stalactites(cam.at(x, -34, 3.8), length * .7, colours=ROCK)
nature.crystals(cam.on(190, 232), .55, watts=0)
nature.crystals(cam.on(128, 242), .35, watts=0)

airbrush.aura((162, 186, 120, 170), "30a8d0", .42)

room.patch("e303descubierto.jpg", hide(coat), feather=2)
