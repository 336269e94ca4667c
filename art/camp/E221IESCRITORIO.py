"""The paymaster's desk opened: the well under its raised lid, where the rope and the flute were left.

Seen from above its front board, so that its walnut rim, its sides and its depth show. The paymaster's leftovers keep to
walnut compartments at either hand, and the baize between them holds only the two things to take.

The game shows it over the trough's picture, so it is a picture of its own that covers the whole frame."""
from camp.places.pay_desk import BACK, DEPTH, INSIDE as SIDES, WELL, WELL_BACK, WELL_FRONT, fittings, pay_desk
from kit.studio import *

FLOOR = WELL
WIDE, DEEP = .62, 1.3  # the close-up's desk is narrowed and deepened, for its well to fill the frame
INSIDE, FRONT_IN, BACK_IN = SIDES * WIDE, WELL_FRONT * DEEP, WELL_BACK * DEEP  # the well's inner faces
room.background("e221cajon.jpg")
cam = Camera(height=1.62, pitch=67, focal=480, at=(0, -.1))
moods.close_up("camp", indoors=True, towards=(-.7, .3, -.55), power=.4)
grade(vignette=.4, contrast=1.12, saturation=.95)
slope = math.degrees(math.atan2(BACK - .99, DEPTH))
desk = pay_desk(scale=(WIDE, DEEP, 1))
move(part(desk, "lid"), turn=(slope - 118, 0, 0)).keep()
buildings.floor(-2, 2, -1, 2, 0, mat=wood(None, "1c1410", "4c3a2c"))

# The baize is stained, and the paymaster kept other things beside the pay, in walnut compartments.
fittings(INSIDE, FRONT_IN, BACK_IN)
# The well's front board stands over the lock, with a brass lip inside.
walnut, gilt = polished("2c160c", "8c5830", 2), plain("d0a060", .4)
box((INSIDE * 2 + .12, FRONT_IN + .105, .995), (0, (FRONT_IN - .105) / 2, .4975), walnut, bevel=.006)
box((INSIDE * 2 + .12, .004, .006), (0, -.106, .98), gilt)
box((INSIDE * 2, .008, .004), (0, FRONT_IN - .004, .997), gilt)

# The lamp on the rack, off to the right, rakes across the well.
spot((1.2, .4, 1.5), (-.05, .25, FLOOR), "ffd098", 230, 50, .6, .06)
rope = cam.fit(items.soga(turn=(-88, 0, -35)), room.box("e221soga.png"), on=FLOOR, fill=.88)
flute = cam.fit(items.flauta(turn=(-88, 0, -33), scale=(1.15, 1.15, 1)), room.box("e215flauta.png"), on=FLOOR,
                fill=1)
room.cutout("e221soga.png", rope)
room.cutout("e215flauta.png", flute)
