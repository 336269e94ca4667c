"""The grotto's mouth, stopped with a boulder. A hollow beside it is just the size of a keg."""
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter
from scipy.spatial import ConvexHull

from grotto.places import glyphs, masonry, mouth
from kit.scene import points
from kit.studio import *

cam = Camera(height=1.3, horizon=100)
foot = cam.on(226, 167)
nature.desert(cam, "sands", clear=[(260, 180, 230, 200), room.box("e302cuernos.png")], mood=mouth.DUSK, growth=1.6,
              mesas=[(500, 90, 44), (-20, 70, 30)])
mouth.bluff(cam, foot)

masonry.pillar(.36, (glyphs.face,), at=cam.on(24, 208), turn=(3, -7, 14))
props.bones(7, .3, at=cam.on(452, 250))
props.torch(26, at=foot + Vector((-2.45, -.35, .95)), scale=1.2)
nature.outcrop(cam.on(505, 330), .7)
nature.outcrop(cam.on(-25, 315), .6)
nature.plant(nature.saguaro, (-5.2, 1.6, 0), 3)  # out of sight: its shadow lies across the sand
nature.plant(nature.barrel_cactus, cam.on(112, 322), .2)
for x, y in ((20, 290), (128, 214), (450, 305), (465, 200), (385, 338)):
    nature.plant(nature.grass, cam.on(x, y), .26)



def scorched(boulder):
    """Soot blown over the mouth's floor, its threshold and the foot of the far jamb, painted on the background only
    where the boulder hides it, so that it shows once the boulder is gone."""
    outline = cam.project(points(boulder))

    def retouch(image):
        k = image.width / 568

        def at(x, y):
            return (x + 44) * k, (y + 32) * k
        hull = outline[ConvexHull(outline).vertices]
        shape = Image.new("L", image.size, 0)
        ImageDraw.Draw(shape).polygon([at(x, y) for x, y in hull], 255)
        inside = gaussian_filter(np.asarray(shape, "float32") / 255, 3 * k) > .995  # kept well within its edge
        inside = gaussian_filter(inside.astype("float32"), 1.5 * k)
        rows, columns = np.mgrid[:image.height, :image.width]
        x, y = columns / k - 44, rows / k - 32
        rng = np.random.default_rng(302)
        blotches = gaussian_filter(rng.random(x.shape).astype("float32"), 4 * k)
        blotches = (blotches - blotches.mean()) / blotches.std()
        soot = np.zeros(x.shape, "float32")
        for cx, cy, rx, ry, strength in ((234, 163, 70, 12, .75), (268, 146, 40, 16, .5), (298, 124, 16, 34, .7),
                                         (156, 138, 14, 30, .5), (226, 146, 50, 14, .35)):
            soot = np.maximum(soot, strength * np.clip(1.2 - np.hypot((x - cx) / rx, (y - cy) / ry), 0, 1))
        soot = np.clip(soot * (1 + .35 * blotches), 0, .85) * inside
        pixels = np.asarray(image.convert("RGB"), "float32")
        pixels = pixels * (1 - soot[..., None]) + np.array((26, 20, 20), "float32") * soot[..., None]
        return Image.fromarray(pixels.clip(0, 255).astype("uint8"))
    return retouch


def aftermath():
    """What the blast leaves where the boulder stood, all within its outline, so that it shows only once the boulder is
    gone: the boulder's broken pieces thrown across the mouth's floor and threshold, some of them scorched."""
    with seeded("grotto mouth blast"):
        grey, burnt = "403a48 6c6470 988c90 c0b4a8", "1c1618 3a3034 5c5054 847874"
        # (canvas x, y, width in px): the bank against the far jamb, pieces strewn over the threshold
        for x, y, size in ((266, 146, 30), (244, 150, 24), (284, 140, 18), (222, 154, 20), (202, 154, 15),
                           (256, 158, 14), (236, 162, 12), (214, 163, 10), (190, 150, 12), (276, 154, 11),
                           (230, 142, 16), (204, 144, 12)):
            size = cam.metres(size * U(1.6, 1.9), cam.on(x, y).y)
            nature.boulder(cam.on(x, y), (size, size * U(.7, 1), size * U(.55, .8)),
                           colours=burnt if rnd.random() < .4 else grey)


aftermath()
room.cutout("e302cuernos.png", cam.fit(props.steer_skull(turn=(22, 0, -24)), room.box("e302cuernos.png"), on=0))
boulder = mouth.boulder(cam, foot, room.box("e301roca.png"))
room.background("E302EGRUTA.jpg", retouch=scorched(boulder))
room.cutout("e301roca.png", boulder, shadow=.6)
keg, fuse = mouth.charge(cam, room.box("e302polvora.png"), room.box("e302mecha.png"))
room.cutout("e302polvora.png", keg)
room.cutout("e302mecha.png", fuse)
