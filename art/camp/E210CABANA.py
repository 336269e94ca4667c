"""The foreman's cabin, its door boarded over."""
from camp.places.diggings import SLATE, SOOT, diggings, smokestack, vent
from camp.places.log_cabin import PLAN, log_cabin
from kit.studio import *

cam = PLAN.camera(horizon=160, focal=520, centre=30)
diggings(cam, (.72, .56, -.36), 3, clear=[(300, 220, 380, 190)], mesas=[(-10, 70, 60)],
         paths=[[(200, 356), (300, 322), (330, 300)]])
cabin = log_cabin()
smokestack(at=cam.on(30, 169))
nature.smoke(cam, 30, 86, 110, 89, colours=SOOT)
nature.plant(nature.dead_tree, cam.on(-12, 250), 4.2)
props.barrel(top="water", at=cam.on(100, 280))
props.wheelbarrow(at=cam.on(490, 330), turn=200)
nature.outcrop(cam.on(-20, 365), 1, colours=SLATE)
vent(cam, 46, 214, .6, 50)

# The planks stand off the door on their nails, and the low sun throws their shadows across it.
room.cutout("e210maderos.png", part(cabin, "planks"), shadow=2.6)
