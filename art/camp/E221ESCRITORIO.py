"""The desk's lock: four dials to set like the painting's quills, and a keyhole for the rusty key."""
from camp.places.pay_desk import KEYHOLE, PLAN, dial, pay_desk
from kit.studio import *

cam = PLAN.camera(130, focal=1200)
moods.close_up("camp", indoors=True, towards=(.6, .5, -.62), power=2)
hide(part(pay_desk(), "dials")).keep()
spot(cam.at(-60, -160, 1.9), PLAN.at(240, 120), "ffe0b0", 60, 44, .9, .15)
buildings.floor(-1.5, 1.5, -1, 1)

# The key is seen from behind its bow.
rust = material("54200c", "b85c24", 25, bump=1)
with group(PLAN.at(*KEYHOLE, -.05)) as key:
    tube([(x * .0115, 0, z * .06) for x, z in circle(1, 16)], .0062, rust, closed=True)
    ball((.012, .012, .016), (0, .008, 0), rust)
turning = crisp(dial(at=PLAN.at(240, 130, -.05)))

room.sprite("e221dial.png", turning, box=(240, 130, 50, 52))
room.sprite("e221llave.png", key)
