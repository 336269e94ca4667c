"""The desk's lock: four dials to set like the painting's quills, and a keyhole for the rusty key."""
from camp.places.pay_desk import KEYHOLE, PLAN, dial, pay_desk
from kit.studio import *

cam = PLAN.camera(130, focal=1200)
moods.close_up("camp", indoors=True, towards=(.6, .5, -.62), power=2)
hide(part(pay_desk(), "dials")).keep()
spot(cam.at(-60, -160, 1.9), PLAN.at(240, 120), "ffe0b0", 60, 44, .9, .15)
buildings.floor(-1.5, 1.5, -1, 1)

# The rusty key, seated in the keyhole: its bit and most of its shank are inside, and its bow stands on edge above and
# below the shank, as the bit does, so that it turns about the shank as the game turns its picture.
SIZE, INSIDE = 1.6, .072  # a gaoler's key for this lock; how much of it, before it is made larger, enters the hole
key = items.llavemetal(turn=(90, 90, 0), scale=SIZE, at=PLAN.at(*KEYHOLE, -.024 + INSIDE * SIZE))
turning = crisp(dial(at=PLAN.at(240, 130, -.05)))

room.sprite("e221dial.png", turning, box=(240, 130, 50, 52))
room.cutout("e221llave.png", key, shadow=0)
