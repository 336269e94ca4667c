"""The trail forks at dusk: to the grotto's mouth, and up a timber stair to the ledge."""
import numpy as np
from scipy.spatial import Delaunay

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

    def place(x, y):
        at, metre = close_to(x, y)
        return at, lambda px: px * metre

    pieces = []
    for piece in mouth.blast_pieces(place):
        start = piece.location.copy()
        while shows(piece) and abs(piece.location.x - start.x) < 1:
            piece.location.x -= .05
        pieces.append(piece)
    return pieces


def scorched(boulder):
    """Soot blown over the mouth's floor, its threshold and the foot of the far jamb, as it lies close to, painted on
    the background only where the boulder hides it, so that it shows once the boulder is gone."""
    here = cam.project(foot)
    shrink = close_to(*NEAR_FOOT)[1] * cam.focal / foot.y

    def seen(x, y):
        return here[0] + (x - NEAR_FOOT[0]) * shrink, here[1] + (y - NEAR_FOOT[1]) * shrink
    return mouth.soot(cam.project(points(boulder)), 301, edge=2, feather=1, grain=2.5, seen=seen, shrink=shrink)


boulder = mouth.boulder(cam, foot, room.box("e301rocap.png"))
wreck = aftermath(boulder)
room.background("E301ENTRADA.jpg", retouch=scorched(boulder))
room.cutout("e301rocap.png", boulder, hide(wreck))
keg, fuse = mouth.charge(cam, room.box("e301polvora.png").moved(3, 2).grown(-2), room.box("e301mecha.png"))
room.cutout("e301polvora.png", keg)
room.cutout("e301mecha.png", fuse)
