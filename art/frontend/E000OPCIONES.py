"""Behind the options: the hunter's camp for the night, kept to the right of the controls."""
from frontend.figures import hat, rifle
from frontend.night import night
from kit.studio import *

cam = Camera(height=1.3, horizon=222)
night(cam, moon=(428, 46, 17), mesas=((20, 120, 52), (110, 12, 44), (470, 80, 66)), clouds=5)
hearth = cam.on(424, 296)
props.campfire(at=hearth, scale=.9)
nature.smoke(cam, 424, 258, 170, hearth.y + .4, 60, .15, "302848 585078 907080", .4)
nature.boulder(cam.on(492, 296), (1.2, 1, 1))
hat(at=cam.hit(478, 240) or cam.on(470, 320), turn=(14, -12, 20), scale=1.2)
rifle(at=cam.on(462, 306) + Vector((0, 0, .4)), turn=(0, 192, 0))
props.bedroll(at=cam.on(455, 334), turn=25)
nature.plant(nature.saguaro, cam.on(482, 262), 5, arms=3)
nature.plant(nature.agave, cam.on(10, 340), .7)
nature.plant(nature.yucca, cam.on(-5, 280), 2.4)
