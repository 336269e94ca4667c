"""The station's green door, with the signal board beside it and two suitcases behind it."""
from kit.studio import *
from town.places.station import DECK, DOOR, door_opened, station

DEPTH = 4.1
door = room.box("e104puerta.png")
cam = Camera(height=DECK + 1.5, horizon=door.y - (DECK + 1.5 - (DOOR[2] + DOOR[3]) / 2) * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
nature.desert(cam, "town", growth=.3, clear=[(240, 160, 540, 384)], mood=dict(towards=(.8, .48, -.34), clouds=2))
depot = station(at=foot)
props.straw(3.5, .7, 30, at=foot + Vector((0, -.6, DECK)))

# The background has the door open; the shut one is a picture of its own that fades away.
leaves = [part(depot, "door"), part(depot, "door2")]
with inside(leaves[0].parent):
    shut = [copy(leaf, leaf.location) for leaf in leaves]
for change in door_opened(depot):
    change.keep()

room.cutout("e104puerta.png", shut, shadow=0)
room.patch("e104ma.jpg", *(move(part(depot, f"{side} lid"), turn=(-100, 0, 0)) for side in ("left", "right")))
