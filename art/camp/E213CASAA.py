"""The rigger's house: the door is nailed up, and the hook takes a rope to the loft."""
from camp.places.clerk_house import clerk_house
from camp.places.diggings import SLATE, diggings, smokestack, vent
from camp.places.rigger_house import rigger_house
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

depth = foot.y - .4
hook = cam.fit(items.gancho(), (289, 101, 52, 42), depth, fill=1, stretch=True)
with group() as rope:
    props.rope([cam.at(x, y, depth) for x, y in ((289, 114), (290, 160), (288, 215), (290, 252), (296, 267))], .05)
    for x, y in ((289.6, 140), (289.6, 174), (288.2, 208), (289.2, 242)):
        lump((.1, .1, .08), cam.at(x, y, depth), cloth("d8b878"), smooth=True)
room.sprite("e213gancho.png", [hook, rope], box=(289, 175.37, 57, 192))
