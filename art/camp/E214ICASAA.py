"""The loft: the mallet opens the flue, and a pulley on the post hauls the trunk out."""
from PIL import Image, ImageChops

from camp.places.loft import FLUE, POST, TRUNK, rigger_loft
from camp.places.strong_trunk import padlock, strong_trunk
from kit.studio import *

made = rigger_loft()
cam = made.cam
walled = strong_trunk(at=(-.05, FLUE + .66, made.ledge), turn=90, scale=(1, 1.12, 1.04))
landed = strong_trunk(**TRUNK)
lock = cam.fit(padlock(), room.box("e214candado.png"), TRUNK["at"][1] - .4, fill=1)
ladder = items.escalera(at=cam.on(352, 247), turn=(-14, 8, -6), scale=(1.1, 1.1, 1.03))

# The pulley's collar slides down the post to the height of the trunk's handle.
front = POST.y - .16
with group() as collar:
    box((.3, .03, .13), cam.at(101, 229, front), enamel("b03824"))
    beam(cam.at(112, 229, front), cam.at(124, 229, front), .05, steel())
    ring(.035, .012, cam.at(120, 231, front - .03), steel(), (70, 0, 0))
    for x in (92, 110):
        ball(.026, cam.at(x, 229, front - .015), steel())
pulley = cam.fit(items.polea(turn=(0, -62, 0)), (133, 239, 44, 37), front - .06, fill=1)
hauled = ((231, 208, FLUE - .1), (146, 226, front - .1), (131, 234, front - .1), (135, 252, front - .14),
          (160, 288, 3.1), (192, 340, 2.4))
with group() as rope:
    for start, end in zip(hauled, hauled[1:]):
        props.rope([cam.at(*start), cam.at(*end)], .022)


def faded(picture):
    """The rope comes towards the hunter's hands, and its picture ends short of the frame."""
    fade = Image.linear_gradient("L").resize(picture.size).point(lambda down: min(255, (255 - down) * 9))
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), fade))


room.patch("e214abierto.jpg", hide(made.infill), feather=2)
room.cutout("e214bauld.png", walled, over="e214abierto.jpg", shadow=0)
room.cutout("e124baulf.png", landed, over="e214abierto.jpg")
room.sprite("e214candado.png", lock)
room.sprite("e214soga.png", rope, retouch=faded)
room.sprite("e214polea.png", [collar, pulley], box=(120.37, 238, 71, 41))
room.cutout("e214escalera.png", ladder)
