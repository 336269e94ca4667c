"""The safe's dial, its pointer and the two buttons that turn it."""
from kit.studio import *
from town.places.safe import DIAL, DIAL_PX, safe

FOCAL = 1100
dial = room.box("e111dial.png")
cam = Camera(height=DIAL.z, horizon=dial.y, centre=dial.x, focal=FOCAL, at=(0, DIAL.y - .014 - FOCAL * DIAL_PX))
daylight = moods.close_up("town", indoors=True, towards=(.5, .7, -.5), power=2.2)
grade(vignette=.6)
pool = spot((-.7, -1.3, 2), DIAL, "ffe0b0", 110, 27, 1, .2)
wall(-2, 2, 0, 3, "sheet", mat=wallpaper("a87c44", "d0ac68", "stripes"), y=1.2)
strongbox = safe()
face, pointer = part(strongbox, "dial"), part(strongbox, "pointer")
# The dial is lit from straight ahead, so that no shadow turns with it.
room.sprite("e111dial.png", face, hide(daylight, pool), show(sun((0, 1, 0), "ffe0b4", 3.3, 40)))
room.sprite("e111punta.png", pointer)
