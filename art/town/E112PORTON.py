"""The cellar gate's five bolts, each free to slide either way, over the horseshoe of the station's signal board."""
from kit.studio import *
from town.places.bodega import BOLT_OUT, LOCK, PX, bodega, bolt

FOCAL = 800
middle = room.box("e112bloque.png", 2)
face = LOCK + Vector((0, .02 - BOLT_OUT, 0))
cam = Camera(height=LOCK.z, horizon=middle.y, focal=FOCAL, at=(0, face.y - FOCAL * PX))
moods.town(towards=(.6, .7, -.38), power=5)
grade(vignette=.5)
nature.Ground(cam)
bodega(bolts=False)
props.cobweb(.42, "right", at=(1, -.03, 2.12))
nature.vines((-1.45, -.16, 2.3), (-.85, -.16, 2.3), 1, 7)

room.sprite("e112bloque.png", bolt(at=face), box=middle)
