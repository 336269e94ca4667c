"""The crossroads of the wagon camp: the teamster's wagon, the road to the houses, and the potter's cabin."""
from kit.studio import *
from stable.places.potter_cabin import potter_cabin
from stable.places.schooner import schooner
from stable.places.yard import rails, trees

cam = Camera(height=2, horizon=120)
land = nature.desert(cam, "stable", mesas=[(190, 110, 44), (330, 60, 56)],
                     clear=[(250, 140, 500, 110), (400, 262, 130, 70)],
                     ruts=[[(215, 356), (232, 250), (262, 190), (250, 150), (250, 126)]],
                     paths=[[(228, 262), (160, 225), (112, 200)], [(245, 240), (330, 208), (380, 192)]],
                     path_width=1.6, mood=dict(towards=(-.6, .72, -.33), clouds=6))
schooner(at=cam.on(112, 192), turn=42)
potter_cabin(at=cam.on(388, 188), turn=-42)
trees((-9.5, 20, 8.5), (10, 22, 9), (7, 1.5, 7))
rails((-2.6, 19), (-2.4, 25), (-2.6, 31))
rails((3.3, 20), (3.6, 26), (3.6, 32))
props.campfire(False, at=cam.on(392, 292), scale=.8)
rod(cam.on(445, 250, .16), cam.on(540, 275, .16), .17, wood(None, "40301f", "9c7c54"))
props.coffee_pot(at=cam.on(338, 300), scale=1.2)
props.laundry([cam.at(-50, 112, 8.5), cam.at(22, 118, 13)])
nature.scatter(land, nature.flowers, 26, region=(60, 300, 200, 90))
