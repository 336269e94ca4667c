"""The rigger's house: the door is nailed up, and the hook takes a rope to the loft."""
import bpy

from camp.places.clerk_house import clerk_house
from camp.places.diggings import SLATE, diggings, smokestack, vent
from camp.places.rigger_house import BAR, rigger_house
from kit.scene import points
from kit.studio import *

cam = Camera(height=1.9, horizon=199)
foot = cam.on(289, 298)
diggings(cam, (.62, .68, -.38), 4, clear=[(290, 300, 400, 90)], scorched=[(260, 356, 600, 44)], mesas=[(10, 150, 70)])
rigger_house(at=foot)
clerk_house(at=foot + Vector((8.6, 1.5, 0)), turn=-14)
smokestack(at=cam.on(76, 210))
nature.smoke(cam, 76, 130, 150, 74, drift=-.5)
props.headframe(at=cam.on(8, 226), turn=160)
props.drum(at=cam.on(102, 300))
vent(cam, 26, 280, .5, 70)
nature.outcrop(cam.on(-25, 352), .9, colours=SLATE)

# The grapple hangs from the bar below the loft's sill by two of its prongs, their points down behind the bar; the
# third points out. Tilted so that the bar is above its weight.
bar = foot + Vector((0, -.3, BAR))
with group(turn=(17, 0, 0)) as tilt:
    hook = items.gancho(turn=(0, 0, 36), scale=2.6)
bpy.context.view_layer.update()
cloud = points(hook)
prong = Vector(cloud[cloud[:, 2].argmax()])
tilt.location = bar + Vector((0, 0, .028 + 2 * .034)) - prong  # The bar's radius, and the prong's thickness over it.
cloud = points(hook)
tail = Vector(cloud[cloud[:, 2].argmin()])
tilt.location.x += (289 - cam.project(tail)[0]) * (tail - cam.eye).y / cam.focal
cloud = points(hook)
tail = Vector(cloud[cloud[:, 2].argmin()])
depth = cam.depth(tail)
with group() as rope:
    props.rope([tail + Vector((0, 0, .06))] + [cam.at(x, y, depth) for x, y in ((290, 160), (288, 215), (290, 252),
                                                                              (296, 267))], .05)
    for x, y in ((289.6, 140), (289.6, 174), (288.2, 208), (289.2, 242)):
        lump((.1, .1, .08), cam.at(x, y, depth), cloth("d8b878"), smooth=True)
room.cutout("e213gancho.png", [hook, rope], shadow=.5, box=(289, 175.37, 57, 192))
