"""The abandoned wagon: its door is forced with the bar, and coal lies inside."""
from kit.studio import *
from town.places.boxcar import DEPTH, DOOR, FLOOR, boxcar, door_forced

DISTANCE = 4.62
door = room.box("e102abierto.jpg")
cam = Camera(height=2.15, horizon=door.y - (2.15 - (DOOR[2] + DOOR[3]) / 2) * 430 / DISTANCE)
foot = cam.at(door.x, 0, DISTANCE).xy.to_3d()
nature.desert(cam, "town", clear=[(190, 200, 470, 330)], mesas=[(492, 52, 66)],
              mood=dict(towards=(.6, .72, -.34), clouds=2))
wagon = boxcar(at=foot)
props.rails([foot + Vector((x, DEPTH / 2, 0)) for x in (-8, 0, 10)], 1.4)
props.telegraph_line([cam.on(505, 205), cam.on(440, 172), cam.on(380, 160)])
nature.plant(nature.saguaro, cam.on(462, 216), 3.4)
nature.plant(nature.prickly_pear, cam.on(492, 372), 1.05)
nature.plant(nature.sagebrush, cam.on(-25, 385), .6)
props.crow("caw", at=foot + Vector((1.7, -.06, 3.2)), scale=.85)
props.poster("cuervo", .34, at=foot + Vector((1.5, -.012, FLOOR + .8)), turn=(0, 4, 0))  # clear of the back arrow

coal = items.carbon(at=foot + Vector((-.02, .42, FLOOR)), scale=6)
room.cover("e102puerta.png", [part(wagon, "door"), part(wagon, "door2")])
room.patch("e102abierto.jpg", *door_forced(wagon))
room.cutout("e102carbon.png", coal, over="e102abierto.jpg")
