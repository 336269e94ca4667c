"""The barber's front. Its blue door swings open on his chair."""
from kit.studio import *
from town.places.barber_shop import barber_chair, chequered_floor, mirror_stand, shop_paper
from town.places.central_street import BARBER_AT, BARBER_DOOR, BARBER_TURN, DECK, central_street

DEPTH, EYE = 4.86, DECK + 1.6
door, turn = room.box("e118abierto.jpg"), math.radians(BARBER_TURN)
cam = Camera(height=EYE, horizon=door.y - (EYE - sum(BARBER_DOOR[2:]) / 2) * 430 / DEPTH, centre=door.x,
             yaw=BARBER_TURN, at=BARBER_AT.xy + Vector((math.sin(turn), -math.cos(turn))) * DEPTH)
nature.desert(cam, "town", growth=.5, clear=[(290, 180, 500, 384)], mesas=[(-10, 110, 90)],
              mood=dict(towards=(.52, .78, -.34), clouds=5))
shop = part(central_street(), "barber's")
with inside(shop):
    chequered_floor(-2.04, 2.04, .5, 3.48, DECK + .02)
    wall(-2.1, 2.1, DECK, 3, "sheet", mat=shop_paper(), y=3.48)
    mirror_stand(at=(.6, 3.46, DECK))
    barber_chair(at=(.1, 2.2, DECK), turn=-32)
    lamp((-.5, 1.3, 2.4), "ffc890", 130, .2)
    props.broom(at=(-.72, -.34, DECK), turn=6)
    props.hat(at=(-1.2, -.42, DECK + .47), turn=20, colour="30302c")
    props.clay_pot(at=(1.62, -.6, DECK))
    nature.plant(nature.agave, (1.62, -.6, DECK + .38), .5)
    props.tub(at=(2.45, -1.3, 0), turn=-20)
    buildings.steps(1.3, DECK, 1, at=(0, -1.22, 0))
props.fence(5, "picket", at=(-12.2, -.5, 0), turn=12)
room.patch("e118abierto.jpg", move(part(shop, "door"), turn=88))
