"""The hotel door's clockwork: two dials whose hands only rattle, and a slotted arbor that wants a turnscrew."""
from kit.studio import *
from town.places.clockwork import DIALS, MIDDLE, PX, SLOT, arbor, clock_hand, spot_at
from town.places.hotel import LOCK, hotel

FOCAL = 800
cam = Camera(height=LOCK.z, horizon=MIDDLE[1], centre=MIDDLE[0], focal=FOCAL, at=(0, LOCK.y - (FOCAL + 14) * PX))
moods.town(towards=(.62, .66, -.42), power=4.6)
grade(vignette=.55)
nature.Ground(cam)
hotel(hands=False)
fill(LOCK + Vector((-.9, -1.4, .7)), LOCK, "ffe8c8", 9, 1.2)

room.cover("e115vacio.jpg")
room.sprite("e115manecilla.png", clock_hand(at=LOCK + spot_at(*DIALS[1], 16)))
with group(LOCK + spot_at(*SLOT, 17), (-44, -20, 0), 1.5) as tool:
    items.herramienta(at=(0, 0, -.255))
room.sprite("e115llave.png", [tool, arbor(at=LOCK + spot_at(*SLOT, 12.5))])
