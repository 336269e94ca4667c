"""The plan of the street of houses, in metres from where the hunter comes in."""
from kit import buildings, props
from kit.core import *
from kit.nature import all as nature

from .brass_house import brass_house
from .furnace import foundry
from .horse_cart import horse_cart

HOUSE, HOUSE_TURN = Vector((-.8, 15.8, 0)), 14
FOUNDRY, FOUNDRY_TURN = Vector((5.1, 12.2, 0)), 6
CART, CART_TURN = Vector((-5.1, 11.85, 0)), -8


def house_street():
    """Builds it all and returns the house, the foundry and the cart."""
    with seeded("house street"):
        for x, y, turn, paint, top in ((-16, 30, 38, "d8a898", "gable"), (-8, 36, 20, "e8e0c8", "eaves"),
                                       (15.5, 29, -25, "9cb8c0", "gable"), (-19, 15, 60, "e0d0a0", "eaves")):
            buildings.building(4.6, 5, 3.1, paint=paint, top=top, at=(x, y, 0), turn=turn)
        for x, y, height in ((-7.5, 25, 8.5), (4.6, 27, 7.5), (13, 20, 7.5), (-15, 21, 8), (20, 25, 8), (-13, 34, 8)):
            nature.plant(nature.cottonwood, (x, y, 0), height, colours="2c5034 508040 90b454 d8e088")
        for x, y, turn in ((-5.6, 17.4, 8), (4, 19, -8), (8, 18.2, -14)):
            props.fence(4, "picket", "e8e0cc", at=(x, y, 0), turn=turn)
    return (brass_house(at=HOUSE, turn=HOUSE_TURN), foundry(at=FOUNDRY, turn=FOUNDRY_TURN),
            horse_cart(at=CART, turn=CART_TURN))


def flower_bed(cam, box, colour, count=16):
    """Flowers of one colour, strewn over a box of the canvas."""
    x, y, width, height = box
    for _ in range(count):
        foot = cam.on(x + U(-.5, .5) * width, y + U(-.5, .5) * height)
        nature.plant(nature.flowers, foot, U(.2, .38), colour=colour)
