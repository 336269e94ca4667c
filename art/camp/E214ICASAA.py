"""The loft: the mallet opens the flue, and a pulley on the post hauls the trunk out."""
from PIL import Image, ImageChops

from camp.places.loft import EYE, FLUE, TRUNK, rigger_loft
from camp.places.strong_trunk import padlock, strong_trunk
from kit.studio import *

made = rigger_loft()
cam = made.cam
nature.light_shaft(cam, (116, -50), (246, 178), 4.02, (46, 120), "ffd898", .1)
walled = strong_trunk(at=(-.05, FLUE + .42, made.ledge), turn=90, scale=(.5, 1.1, .98))
landed = strong_trunk(**TRUNK)
lock = cam.fit(padlock(), room.box("e214candado.png"), TRUNK["at"][1] - .4, fill=1)
ladder = items.escalera(at=cam.on(352, 247), turn=(-14, 8, -6), scale=.83)

# The pulley comes down the post and hooks into the eye, pointing at the flue.
front = EYE.y - .03
pulley = cam.fit(items.polea(turn=(0, -90, 0)), (126, 238, 58, 40), front, fill=.98)
hauled = ((231, 208, FLUE - .1), (136, 221, front), (122, 230, front), (122, 245, front), (134, 256, front - .06),
          (160, 288, 3.1), (183, 324, 2.6))
with group() as rope:
    for start, end in zip(hauled, hauled[1:]):
        props.rope([cam.at(*start), cam.at(*end)], .022)
rope_light = fill(cam.at(170, 200, 2.2), cam.at(180, 230, 4.4), "ffe0b0", 45, 1)


def faded(picture):
    """The rope comes towards the hunter's hands, and its picture ends short of the frame."""
    fade = Image.linear_gradient("L").resize(picture.size).point(lambda down: min(255, max(0, 240 - down) * 9))
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), fade))


room.patch("e214abierto.jpg", hide(made.infill), feather=2)
# Light from the loft, thrown down off the lintel's broken bricks, lies along the top of the lid and its bands, which
# would otherwise fade into the dark of the hollow like a ghost of the lid.
lid_light = fill((-.05, FLUE + .3, made.ledge + .95), (-.05, FLUE + .5, made.ledge + .6), "ffe4c4", 9, .35)
room.cutout("e214bauld.png", walled, show(lid_light), over="e214abierto.jpg", shadow=0)
room.cutout("e124baulf.png", landed, over="e214abierto.jpg")
room.sprite("e214candado.png", lock)
room.sprite("e214soga.png", rope, show(rope_light), retouch=faded)
room.sprite("e214polea.png", pulley, box=(120.37, 238, 71, 41))
room.cutout("e214escalera.png", ladder, retouch=items.as_in_bag("escalera", .7))
