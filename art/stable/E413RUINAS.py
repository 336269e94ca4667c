"""The ruined foundry: an oven below, and above it a seat for the crucible."""
import numpy as np
from PIL import Image

from kit.studio import *
from stable.places.furnace import MOUTH, SEAT, foundry
from stable.places.house_street import flower_bed
from stable.places.staging import deepened, view_of
from stable.places.yard import trees

cam, stage = view_of(MOUTH, (311, 220.5), 3.3, 2.05, turn=9, focal=335)
land = nature.desert(cam, "stable", clear=[(300, 220, 200, 160)], mesas=[(450, 110, 40)],
                     paths=[[(150, 356), (290, 300), (330, 296)]],
                     mood=dict(towards=(-.66, .62, -.4), clouds=5, power=5.4, ambient=.72))
with inside(stage):
    ruin = foundry()
    with group(SEAT):
        # The crucible from the cabin, sunk in the seat to its iron band, turned as it lies in the bag: its pouring
        # lip to the left, between two of the seat's claws and so in profile against the wall, its handle to the right.
        with group() as crucible:
            items.crisol(at=(0, 0, -.14), turn=-18, scale=2.3)
        with group() as nuggets:
            bright = metal("ffc030", .3, amount=0, metallic=.45)
            for x, y in [*circle(.085, 7), (0, 0)]:
                lump((.046, .046, .036), (x, y - .01, .105 if x or y else .14), bright, .5, 2)
        with group((0, -.005, .085)) as molten:
            for step, (colour, heat) in enumerate((("e83000", 1), ("ff6400", 1.5), ("ffa000", 2), ("ffd840", 3))):
                cylinder(.142 - step * .024, .01 + step * .001, (0, 0, 0), glow(colour, heat))
    with group(MOUTH) as planks:  # the bundle of planks from the cabin
        items.maderac(at=(0, .06, -.16), scale=.75)
trees((-6, 15, 6), (7.5, 17, 7), (-11, 12, 6))
for bed in ((50, 315, 160, 70), (480, 325, 90, 50)):
    flower_bed(cam, bed, "e04828", 11)
grade(contrast=1.1)
cam.focus(3.6, 1.2)
for small in (crucible, nuggets, planks):
    crisp(small)

door = part(ruin, "oven door")
shadowless(door)
room.patch("e413abierto.png", move(door, turn=-180), feather=1)
in_bag = items.as_in_bag("maderac", .6)


def in_the_oven(image):
    """The bundle lies back in the oven, under its roof, so that the fire that the game lights on it shows as fire and
    not as sunlit wood: it goes dim, most of all at the top, which the roof shades. The daylight that comes in at the
    door still falls on the middle of its face, low down, where the heart of the fire will burn white on it."""
    image = in_bag(image)
    rows, columns = np.mgrid[0:image.height, 0:image.width].astype(np.float32) + 0.5
    down, across = rows / image.height, columns / image.width
    dim = (105 + 45 * down) / 255
    shade = dim + (0.8 - dim) * np.exp(-((across - 0.535) / 0.2) ** 2 - ((down - 0.62) / 0.22) ** 2)
    colour = np.asarray(image.convert("RGB"), np.float32) * shade[..., None]
    dimmed = Image.fromarray(np.clip(colour + 0.5, 0, 255).astype(np.uint8))
    dimmed.putalpha(image.getchannel("A"))
    return dimmed


room.cutout("e413madera.png", planks, over="e413abierto.png", shadow=0, retouch=in_the_oven)
room.cutout("e413crisol.png", crucible, shadow=.4, retouch=items.as_in_bag("crisol"))
room.cutout("e413oro.png", nuggets, over="e413crisol.png", shadow=0)
room.cutout("e413fundido.png", molten, over="e413crisol.png", shadow=0, retouch=deepened(.8, 1.3, 2.5))
