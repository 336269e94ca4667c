"""A niche of the back bar, close to. All three shelves use it, each with six bottles of its own."""
from PIL import Image, ImageDraw, ImageFilter

from kit.studio import *
from town.places.bottles import UNIT, bottle
from town.places.saloon_bar import NICHES, medallion, niche

FOCAL, FOOT, HORIZON, STAND = 1100, 276, 150, .06
SLOT = Box(248.75, 153, 60, 258)
cam = Camera(height=(FOOT - HORIZON) * UNIT, horizon=HORIZON, focal=FOCAL, centre=SLOT.x, at=(0, STAND - FOCAL * UNIT))
moods.close_up("town", indoors=True, towards=(.4, .85, -.3), power=2.2)
grade(vignette=.6, floor=.03, contrast=1.08)
room.samples = 10
for x in NICHES:
    niche(at=(x, 0, 0))
medallion(.03, at=(0, -.034, -.052))
box((3, .1, .4), (0, .07, -.3), polished())
lamp((0, .02, .46), "ffd8a0", 2, .03)
spot((-.3, -1.2, .7), (0, 0, .15), "ffc888", 30, 42, 1)
props.cobweb(.6, at=(-.36, .03, .47), scale=.25)


def grounded(picture):
    """A soft shadow under the foot, which travels with the bottle."""
    shadow = Image.new("RGBA", picture.size, (16, 6, 4, 0))
    ImageDraw.Draw(shadow).ellipse((12, 497, 110, 510), (16, 6, 4, 190))
    return Image.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(3)), picture)


for shelf, letter in (("left", "v"), ("middle", "b"), ("right", "n")):
    for number in range(1, 7):
        room.sprite(f"e120{letter}{number}.png", bottle(shelf, number, at=(0, STAND, 0)), box=SLOT, retouch=grounded)
