"""The abandoned wagon: its door is forced with the bar, and a heap of coal lies inside on the straw."""
import numpy as np
from ink.paper import noise as mottle
from PIL import Image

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



def coal_dust(size=256):
    """Black grit trodden into the straw round the heap, thinning out in blotches."""
    y, x = (np.indices((size, size)) + .5) / size * 2 - 1
    away = np.hypot(x, y * 1.15) + .22 * mottle((size, size), 40, 3)
    grit = (mottle((size, size), 5, 4) > .25) * .35
    alpha = ((1 - away) * 1.8).clip(0, 1) ** 1.2 * (.7 + grit)
    return Image.fromarray(np.dstack([np.full((size, size), c, "f4") for c in (16, 14, 14)] + [alpha.clip(0, 1) * 255])
                           .astype("u1"))


heap = foot + Vector((-.06, .5, FLOOR))
coal = items.carbon(at=heap, scale=1.8, turn=18)
for obj in family(coal):  # brushed like the straw it lies on
    obj["crisp"] = 0.0
with group() as grit:
    decal(coal_dust(), 1.35, heap + Vector((0, 0, .004)), (-90, 0, 0))
    for _ in range(22):
        angle, far = U(0, 2 * math.pi), U(.38, .62)
        lump((U(.008, .018),) * 3, heap + Vector((far * math.cos(angle), far * math.sin(angle) * .8, .006)),
             plain("101014", .4), rugged=.3, detail=1)
room.cover("e102puerta.png", [part(wagon, "door"), part(wagon, "door2")])
room.patch("e102abierto.jpg", *door_forced(wagon))
room.cutout("e102carbon.png", [coal, grit], over="e102abierto.jpg")
