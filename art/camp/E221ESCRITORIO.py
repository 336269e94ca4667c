"""The desk's lock: four dials to set like the painting's quills, and a keyhole for the rusty key."""
from camp.places.pay_desk import KEYHOLE, PLAN, dial, pay_desk
from kit.studio import *

cam = PLAN.camera(130, focal=1200)
moods.close_up("camp", indoors=True, towards=(.6, .5, -.62), power=2)
hide(part(pay_desk(), "dials")).keep()
spot(cam.at(-60, -160, 1.9), PLAN.at(240, 120), "ffe0b0", 60, 44, .9, .15)
buildings.floor(-1.5, 1.5, -1, 1)

# The rusty key, seated in the keyhole to its collar: its bit and shank are inside, and its bow stands upright over the
# round of the keyhole, about which the game turns its picture. Seen straight along the shank a bow is only its edge, so
# the key leans a little about the bow's upright, enough to open the ring's eye to the light from the left, with the
# bow's middle kept on the shank's line so that the ring turns about its own centre.
SIZE, INSIDE, LEAN = 1.15, .085, 21  # a gaoler's key for this lock; how much of it enters the hole; degrees
EYE = .114  # the middle of the bow, up from the key's foot
with group(PLAN.at(*KEYHOLE, -.024 + (INSIDE - EYE) * SIZE), (0, 0, LEAN)) as key:
    items.llavemetal(turn=(90, 90, 0), scale=SIZE, at=(0, EYE * SIZE, 0))
turning = crisp(dial(at=PLAN.at(240, 130, -.05)))

room.sprite("e221dial.png", turning, box=(240, 130, 50, 52))
room.cutout("e221llave.png", key, shadow=.4)
