"""The musician's house, locked after its last party."""
from camp.places.adobe_house import DOOR, adobe_house, adobe_yard
from camp.places.clerk_house import clerk_house
from camp.places.diggings import diggings, vent
from kit.studio import *

DEPTH = 6.3
door = room.box("e219abierto.jpg")
cam = Camera(height=1.6, horizon=door.y - (1.6 - (DOOR[2] + DOOR[3]) / 2) * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d() - Vector(((DOOR[0] + DOOR[1]) / 2, 0, 0))
diggings(cam, (.66, .6, -.44), 6, clear=[(250, 270, 420, 70), (320, 310, 140, 90)], paths=[[(280, 356), (334, 275)]],
         scorched=[(110, 346, 330, 60)], mesas=[(505, 110, 76)])
house = adobe_house(at=foot)
# A timber lintel lines the head of the doorway through the wall's thickness, a finger's breadth below the casing, so
# that the crumbling mud above it never shows: the leaf shuts against it, and open, the doorway has a clean top.
box((DOOR[1] - DOOR[0] + .1, .32, .12), foot + Vector(((DOOR[0] + DOOR[1]) / 2, .155, DOOR[3] + .01)),
    wood(None, "3c2818", "8c6848"))
clerk_house(at=foot + Vector((-8.6, 3.5, 0)), turn=14)
adobe_yard(at=foot)
nature.plant(nature.agave, cam.on(470, 345), .7)
vent(cam, 120, 316, .3, 70)

# The leaf swings in on its left hinge no further than the camera still sees its face, within the opening.
room.patch("e219abierto.jpg", move(part(house, "door"), turn=62))
