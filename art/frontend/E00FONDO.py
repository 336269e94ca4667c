"""Behind the choice of language: the line runs away under the stars, past a signal lamp."""
from frontend.figures import crow
from frontend.night import night
from kit.studio import *

cam = Camera(height=1.5, horizon=218)
line = [(215, 370), (240, 270), (268, 234), (310, 222)]
night(cam, moon=(66, 70, 24), mesas=((50, 100, 70), (128, 12, 58), (440, 120, 56)), clouds=2, paths=[line],
      path_width=3, swell=0)
props.rails([cam.on(x, y) for x, y in line], 1.4)
props.telegraph_line([cam.on(x, y) for x, y in ((-50, 285), (130, 245), (205, 231), (250, 225))], 5)
with group(cam.on(420, 300), -12):
    props.signpost((("MALASUERTE", -1),))
    crow(at=(0, 0, 2.3), turn=190, scale=1.2)
    props.lantern(18, at=(-.5, -.45, 0), scale=1.2)
    lamp((-.5, -.8, 1.4), power=14)
nature.plant(nature.prickly_pear, cam.on(486, 325), 1.1)
props.steer_skull(at=cam.on(70, 320), turn=20)
