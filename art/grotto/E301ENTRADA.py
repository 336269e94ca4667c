"""The trail forks at dusk: to the grotto's mouth, and up a timber stair to the ledge."""
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter
from scipy.spatial import ConvexHull, Delaunay

from grotto.places import mouth, terrain
from kit.scene import points
from kit.studio import *

cam = Camera(height=2.2, horizon=173)
foot = cam.on(175, 237)
nature.desert(cam, "sands", clear=[(190, 260, 130, 130), (320, 210, 110, 60)], mood=mouth.DUSK, growth=1.8,
              paths=[[(240, 356), (205, 290), (176, 238)], [(245, 356), (292, 262), (334, 218)]], path_width=1,
              mesas=[(-10, 90, 50)])
mouth.bluff(cam, foot)

nature.crag(cam, [(270, 215), (286, 160), (318, 140), (330, 112), (372, 108), (440, 108), (480, 120), (490, 215)], 27,
            4, block=1.5, colours=mouth.ROCK)
nature.crag(cam, [(402, 262), (412, 216), (442, 190), (454, 124), (470, 104), (476, 50), (510, 22), (560, 40),
                  (560, 262)], 14.5, 4, block=1.1, colours=mouth.ROCK)
terrain.stair(cam.on(334, 217), cam.at(388, 108, 26.2), 2.9, 13)
spot(cam.at(330, 60, 15), cam.at(358, 165, 24), "ffb868", 2700, 44, .8, .3)
nature.plant(nature.dead_tree, cam.at(446, 112, 28.5), 4.4)

for edge in (((150, 300), (146, 270), (136, 248)), ((244, 250), (246, 274), (236, 300))):
    for x, y in spline(edge, 3):
        nature.boulder(cam.on(x + U(-3, 3), y), U(.2, .36), colours="6c4838 b08860 e0c090 f4e0b8")
nature.outcrop(cam.on(392, 256), 1.3)
nature.plant(nature.yucca, cam.on(350, 272), .9)
nature.plant(nature.dead_tree, cam.on(-26, 318), 3.6)
nature.plant(nature.saguaro, cam.on(500, 312), 2.6)
nature.outcrop(cam.on(450, 348), 1.2)
nature.plant(nature.agave, cam.on(385, 322), .6)
nature.plant(nature.barrel_cactus, cam.on(88, 318), .4)
for x, y, size in ((296, 52, 1.2), (322, 34, .9), (268, 24, .8)):
    props.crow("fly", at=cam.at(x, y, 16), turn=U(-30, 30), scale=size)


# The mouth close to, where the blast is laid: its eye, and where it puts the middle of the threshold.
NEAR, NEAR_HORIZON, NEAR_FOOT = 1.3, 100, (226, 167)


def close_to(x, y):
    """The floor seen at (x, y) from close to the mouth, set about this room's threshold, and a px there in metres."""
    def floor(x, y):
        depth = cam.focal * NEAR / (y - NEAR_HORIZON)
        return Vector(((x - cam.centre) * depth / cam.focal, depth, 0))
    return foot + floor(x, y) - floor(*NEAR_FOOT), floor(x, y).y / cam.focal


def aftermath(boulder):
    """What the blast leaves where the boulder stood, as it lies close to: the boulder's broken pieces thrown across
    the mouth's floor and threshold, some of them scorched. A piece that this far off would show in the way in beside
    the boulder is drawn in under it. The boulder's picture is the mouth before the blast, without them."""
    outline = cam.project(points(boulder))
    centre = outline.mean(0)
    hidden = Delaunay(centre + (outline - centre) * .97)
    metre, middle = cam.focal / foot.y, cam.project(foot + Vector((0, 0, 1.35)))
    way_in = Box(*middle, 2.85 * metre, 3.2 * metre)  # as the bluff opens it

    def shows(piece):
        x, y = cam.project(points(piece)).T
        return np.any((hidden.find_simplex(np.c_[x, y]) < 0) & (abs(x - way_in.x) < way_in.width / 2)
                      & (abs(y - way_in.y) < way_in.height / 2))

    pieces = []
    with seeded("grotto mouth blast"):
        grey, burnt = "403a48 6c6470 988c90 c0b4a8", "1c1618 3a3034 5c5054 847874"
        for x, y, size in ((266, 146, 30), (244, 150, 24), (284, 140, 18), (222, 154, 20), (202, 154, 15),
                           (256, 158, 14), (236, 162, 12), (214, 163, 10), (190, 150, 12), (276, 154, 11),
                           (230, 142, 16), (204, 144, 12)):
            at, metre = close_to(x, y)
            size = size * U(1.6, 1.9) * metre
            piece = nature.boulder(at, (size, size * U(.7, 1), size * U(.55, .8)),
                                   colours=burnt if rnd.random() < .4 else grey)
            start = piece.location.copy()
            while shows(piece) and abs(piece.location.x - start.x) < 1:
                piece.location.x -= .05
            pieces.append(piece)
    return pieces


def scorched(boulder):
    """Soot blown over the mouth's floor, its threshold and the foot of the far jamb, as it lies close to, painted on
    the background only where the boulder hides it, so that it shows once the boulder is gone."""
    outline, here = cam.project(points(boulder)), cam.project(foot)
    shrink = close_to(*NEAR_FOOT)[1] * cam.focal / foot.y

    def seen(x, y):
        return here[0] + (x - NEAR_FOOT[0]) * shrink, here[1] + (y - NEAR_FOOT[1]) * shrink

    def retouch(image):
        k = image.width / 568

        def at(x, y):
            return (x + 44) * k, (y + 32) * k
        hull = outline[ConvexHull(outline).vertices]
        shape = Image.new("L", image.size, 0)
        ImageDraw.Draw(shape).polygon([at(x, y) for x, y in hull], 255)
        inside = gaussian_filter(np.asarray(shape, "float32") / 255, 2 * k) > .995  # kept well within its edge
        inside = gaussian_filter(inside.astype("float32"), 1 * k)
        rows, columns = np.mgrid[:image.height, :image.width]
        x, y = columns / k - 44, rows / k - 32
        rng = np.random.default_rng(301)
        blotches = gaussian_filter(rng.random(x.shape).astype("float32"), 2.5 * k)
        blotches = (blotches - blotches.mean()) / blotches.std()
        soot = np.zeros(x.shape, "float32")
        for cx, cy, rx, ry, strength in ((234, 163, 70, 12, .75), (268, 146, 40, 16, .5), (298, 124, 16, 34, .7),
                                         (156, 138, 14, 30, .5), (226, 146, 50, 14, .35)):
            (cx, cy), rx, ry = seen(cx, cy), rx * shrink, ry * shrink
            soot = np.maximum(soot, strength * np.clip(1.2 - np.hypot((x - cx) / rx, (y - cy) / ry), 0, 1))
        soot = np.clip(soot * (1 + .35 * blotches), 0, .85) * inside
        pixels = np.asarray(image.convert("RGB"), "float32")
        pixels = pixels * (1 - soot[..., None]) + np.array((26, 20, 20), "float32") * soot[..., None]
        return Image.fromarray(pixels.clip(0, 255).astype("uint8"))
    return retouch


boulder = mouth.boulder(cam, foot, room.box("e301rocap.png"))
wreck = aftermath(boulder)
room.background("E301ENTRADA.jpg", retouch=scorched(boulder))
room.cutout("e301rocap.png", boulder, hide(wreck))
keg, fuse = mouth.charge(cam, room.box("e301polvora.png").moved(3, 2).grown(-2), room.box("e301mecha.png"))
room.cutout("e301polvora.png", keg)
room.cutout("e301mecha.png", fuse)
