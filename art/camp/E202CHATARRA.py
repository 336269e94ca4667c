"""The scrap heap. Each of the furnace's four doors hides one step of the levers' order."""
from PIL import Image, ImageFilter

from camp.places.diggings import diggings, smokestack
from camp.places.scrap import DOORS, PLAN, scrap_heap
from kit.studio import *

cam = PLAN.camera(horizon=150, focal=650)
diggings(cam, (.68, .56, -.44), 3, clear=[(240, 180, 480, 210)], mesas=[(0, 120, 100)])
heap = scrap_heap()
# Close up, the sun would lay the shadows of the doors and their hasps on the plate and the strap between them, where
# the pictures of the open doors do not reach: so the doors sit nearer the plate, and each hasp a hand in from its edge.
for name, (_, hinge, *_) in DOORS.items():
    door, inward = part(heap, name), 1 if hinge == "left" else -1
    hasp = next(obj for obj in family(door) if obj.type == "EMPTY" and abs(obj.location.y + .02) < 1e-6)
    move(hasp, by=(-inward * .1, 0, 0)).keep()
    move(door, by=(0, .028, 0)).keep()
smokestack(at=cam.at(470, 150, 70).xy.to_3d())
props.crow("caw", at=PLAN.at(352, 44, .1), scale=.62)
props.chain([cam.on(x, y) + Vector((0, 0, .04)) for x, y in ((290, 296), (335, 312), (390, 302), (450, 318))], .09)
props.corrugated(.5, .9, 84, at=cam.on(150, 345), turn=50)
props.pipe_run([cam.on(-50, 318, .06), cam.on(50, 300, .06), cam.on(70, 345, .06)], .055, "rust")
for x in (104, 380, 226):
    nature.plant(nature.grass, cam.on(x, 294), .17)


def feathered(piece):
    """The middle of a plate fades in together with the rest of it, so it must show no edge."""
    mask = Image.new("L", piece.size)
    mask.paste(255, (8, 8, piece.width - 8, piece.height - 8))
    piece.putalpha(mask.filter(ImageFilter.GaussianBlur(4)))


# The doors all stand open alike, just past square, so that the lower left one stays clear of the back arrow.
SWING = 100
for (name, (_, hinge, *_)), letter in zip(DOORS.items(), "abcd"):
    room.patch(f"e202{name}.jpg", move(part(heap, name), turn=-SWING if hinge == "left" else SWING), feather=6)
    room.cover(f"clave{letter}.png", over=f"e202{name}.jpg", retouch=feathered)
