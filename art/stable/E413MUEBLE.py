"""The back room's cabinet: a parasol left open on the sideboard, and the goldsmith's letter among his wares."""
import numpy as np

from kit.scene import points
from kit.studio import *
from stable.places.staging import view_of
from stable.places.workshop import COUNTER, SHELVES, cabinet
from town.places.notes import handwritten

STRIPES = "1c2840 a87828 1c2840 28585c 48887c 28585c 1c2840 6c2c24 1c2840 1c2840 1c2840".split()


@model
def serape(width):
    """Laid across the sideboard, its fringed end hanging down the front."""
    def cloth_at(x, along):
        fall = max(0, along - .6)
        return x, -min(along, .6) - .035 - min(fall, .012) - fall * .07 * (1 + math.sin(x * 26)), COUNTER + .004 - fall

    stripes = STRIPES + STRIPES[::-1]
    step = width / len(stripes)
    for index, colour in enumerate(stripes):
        left = index * step - width / 2
        sheet(lambda u, v: cloth_at(left + u * step, v * .84), cloth(colour), steps=(2, 28))
        for x in (left + step * .25, left + step * .75):
            rod(cloth_at(x, .84), cloth_at(x + U(-.008, .008), .89), .005, cloth("b8a070"), top=.002)


cam, stage = view_of((.28, -.2, SHELVES[1] + .14), (290, 95), 2.3, 1.44, turn=-17, focal=390)
moods.interior("stable", towards=(-.54, .78, -.27), power=4.8, ambient=26)
grade(shafts=.04, contrast=1.1)
with inside(stage):
    shell(-2.3, 2.1, 0, 3.1, front=-4.5, mat=wallpaper("4c7478", "88a898", "stripes", .3), wainscot=.8,
          right_holes=[Window(-2.05, panes=(3, 1), glazed=False, size=(1.7, 1.35), sill=1.45)])
    cabinet(at=(0, -.06, 0))
    serape(.95, at=(-.62, -.06, 0))
    props.painting("lady", .4, at=(-.5, -.02, 1.95))
    props.wall_lamp(7, at=(-1.25, -.02, 1.75))
    props.cobweb(.28, "right", at=(1.12, -.34, 2.25))
    lamp((0, -1.6, 2.4), "ffd098", 22, .2)
    with group((.28, -.27, SHELVES[1] + .145), (-14, 0, 8)):
        decal(handwritten("#d4bc8c", "#a01818"), .4, (0, 0, 0), curl=.02)

# Left open to dry and laid on its side on the sideboard, resting on the rim of its canopy and the end of its crook, with
# the canopy towards the lady and turned a little away, so that its ribs show. It keeps clear of the way back.
BOX, HEADING, SPIN = room.box("e413sombrilla.png").part(.36, .08, .97, .96), 50, 90
SIDEBOARD = -.36  # the middle of the sideboard's depth, in front of the wall
upright = items.sombrilla(turn=SPIN)
along = points(upright)
remove(upright)


def sag(tip):
    """How far the canopy's lowest point lies below the crook's, with the shaft tipped `tip` degrees off upright."""
    x, z = along[:, 0], along[:, 2]
    low = z * math.cos(math.radians(tip)) - x * math.sin(math.radians(tip))
    return low[z > .45].min() - low[z < .3].min()


# Tipped until the rim of its canopy comes down as low as its crook, it rests on both.
least, most = 20, 89
for _ in range(30):
    tip = (least + most) / 2
    least, most = (tip, most) if sag(tip) > 0 else (least, tip)
with inside(stage), group(turn=(0, tip, HEADING)) as parasol:
    items.sombrilla(turn=SPIN)
# Fitted to its box, and set down on the serape over the middle of the sideboard.
to_stage = stage.matrix_world.inverted()
for _ in range(4):
    seen = cam.box_of(parasol)
    parasol.scale *= .97 * min(BOX.height / seen.height, BOX.width / seen.width)
    seen = cam.box_of(parasol)
    parasol.location.x += cam.metres(BOX.x - seen.x, cam.depth(parasol.matrix_world.translation))
    rest = np.array([to_stage @ Vector(point) for point in points(parasol)])
    parasol.location += Vector((0, SIDEBOARD - (rest[:, 1].min() + rest[:, 1].max()) / 2,
                                COUNTER + .006 - rest[:, 2].min()))
room.cutout("e413sombrilla.png", parasol, shadow=.9)
