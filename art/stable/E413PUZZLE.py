"""The pedlar's chest from close by. The game lays the tiles in its frame."""
from kit.studio import *
from stable.places.horse_cart import PANEL, horse_cart
from stable.places.staging import view_of
from stable.places.yard import trees

cam, stage = view_of(PANEL, (262, 158.75), 1.6, PANEL[2], focal=600, centre=262)
nature.desert(cam, "stable", mood=dict(towards=(-.62, .68, -.3), clouds=5, power=4.2))
with inside(stage):
    remove(part(horse_cart(), "panel"))
    box((.82, .01, .62), Vector(PANEL) + Vector((0, .025, 0)), polished())
trees((-9, 20, 7), (10, 22, 7))
grade(contrast=1.1, exposure=-.25)
cam.focus(1.6, 3)
