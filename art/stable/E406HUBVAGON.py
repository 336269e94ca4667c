"""The crossroads of the wagon camp: the teamster's wagon, the road to the houses, and the potter's cabin."""
from kit.studio import *
from stable.places.house_street import house_street
from stable.places.potter_cabin import potter_cabin
from stable.places.schooner import schooner
from stable.places.yard import rails, trees

cam = Camera(height=2, horizon=120)
land = nature.desert(cam, "stable", mesas=[(190, 110, 44), (330, 60, 56)],
                     clear=[(250, 140, 500, 110), (400, 262, 130, 70)],
                     ruts=[[(215, 356), (232, 250), (262, 190), (252, 158), (252, 146)]],
                     paths=[[(228, 262), (160, 225), (112, 200)], [(245, 240), (330, 208), (380, 192)]],
                     path_width=1.6, mood=dict(towards=(-.5, .82, -.28), power=5.8, ambient=.72, clouds=6))
grade(contrast=1.08)
schooner(at=cam.on(112, 192), turn=42)
potter_cabin(at=cam.on(388, 188), turn=-42)
trees((-9.5, 20, 8.5), (10, 22, 9), (5.6, -4.8, 4.2))
with group((1.7, 17.5, 0)):
    house_street()
rails((-4.2, 17), (-1.9, 18.5))
props.campfire(False, at=cam.on(392, 292), scale=.8)
for x, y, size in ((476, 236, 1.4), (452, 243, .9), (500, 246, 1.1)):
    props.clay_pot(at=cam.on(x, y), scale=size)
props.laundry([cam.at(-50, 112, 8.5), cam.at(22, 118, 13)])
nature.scatter(land, nature.flowers, 10, region=(40, 320, 160, 60))
