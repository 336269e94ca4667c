"""The paymaster's house, behind what is left of its garden."""
from camp.places.adobe_house import adobe_house
from camp.places.clerk_house import DOOR, clerk_house
from camp.places.diggings import diggings
from camp.places.houses import LOTS
from camp.places.parlour import far_wall
from camp.places.rigger_house import rigger_house
from kit.studio import *

DEPTH = 7.5
door = room.box("e216abierto.jpg")
cam = Camera(height=1.8, horizon=door.y - (1.8 - (DOOR[2] + DOOR[3]) / 2) * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
diggings(cam, (.5, .8, -.33), 5, clear=[(254, 290, 330, 130)], paths=[[(250, 356), (254, 295)]],
         scorched=[(250, 366, 600, 36)], mesas=[(470, 110, 60)])
# Its door opens on the parlour.
house = clerk_house(far_wall, at=foot)
adobe_house(at=foot + Vector((8, 3, 0)), turn=-14)
# The rigger's house beyond the annex, where it stands in the street.
rigger_house(at=foot + Vector(LOTS["rigger"][1]) - Vector(LOTS["clerk"][1]), turn=LOTS["rigger"][2])
props.fence(2.2, "picket", "d8ccb0", at=cam.on(36, 340), turn=(0, 3, 10), scale=.7)
props.fence(2.2, "picket", "d8ccb0", at=cam.on(472, 340), turn=(-12, 0, -14), scale=.7)
props.street_lamp(25, at=cam.on(446, 300))
nature.plant(nature.dead_tree, cam.on(-8, 285), 5)
for x in (176, 334):
    pot = cam.on(x, 314)
    props.clay_pot(at=pot)
    nature.plant(nature.agave, pot + Vector((0, 0, .4)), .35)
nature.smoke(cam, 440, 230, 200, 12, drift=.2, density=.5)

room.patch("e216abierto.jpg", move(part(house, "door"), turn=82))
