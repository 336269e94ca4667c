"""The musician's house, locked after its last party."""
from camp.places.adobe_house import DOOR, PAPERS, adobe_house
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
clerk_house(at=foot + Vector((-8.6, 3.5, 0)), turn=14)
props.bunting([foot + Vector(point) for point in ((-2.9, -.4, 3), (0, -.5, 3.1))], .3, PAPERS)
props.bunting([foot + Vector((2.9, -.3, 3.1)), cam.at(560, 0, 4.5)], .3, PAPERS)
props.hat("sombrero", at=foot + Vector((-1, -.5, .52)), turn=(22, 0, 0))
nature.plant(nature.saguaro, cam.on(492, 250), 3.3)
nature.plant(nature.agave, cam.on(470, 345), .7)
vent(cam, 120, 316, .3, 70)

room.patch("e219abierto.jpg", move(part(house, "door"), turn=84))
