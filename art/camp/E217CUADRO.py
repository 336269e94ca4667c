"""The painting of the four quills, and the small key on its cushion below."""
from camp.places.parlour import BACK, CUSHION, PAINTING, parlour
from kit.studio import *

parlour()
cam = Camera(height=PAINTING.z, horizon=118, focal=610, at=(PAINTING.x, BACK - 3.75))
cam.data.clip_start = 2.75  # The armchair stands in the way.
key = cam.fit(items.llavep(turn=(-20, -90, 0)), room.box("e217llavep.png"), cam.depth(CUSHION) - .15, fill=.94)
spot(cam.at(240, 160, 2.9), CUSHION, "fff0d0", 14, 24)

room.cutout("e217llavep.png", key, occluded=False)
