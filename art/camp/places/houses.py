"""The street of the three houses, as one model."""
from kit import buildings
from kit.core import *

from .adobe_house import adobe_house
from .clerk_house import clerk_house
from .rigger_house import rigger_house

# Each house with its foot and its turn.
LOTS = {"rigger": (rigger_house, (-7.5, -.6, 0), 14), "clerk": (clerk_house, (-.3, 1, 0), 0),
        "adobe": (adobe_house, (6.7, -.7, 0), -14)}


@model
def houses():
    """About 21 m from end to end and 7.5 m high, facing -Y."""
    for house, foot, turn in LOTS.values():
        house(at=foot, turn=turn)


@model
def street_arch():
    """The way in from the camp's yard: 6.6 m wide and 4.9 m high."""
    timber = wood(None, "3c2818", "a88050")
    for side in (-1, 1):
        beam((side * 3.25, 0, -.1), (side * 3.2, 0, 4.7), .22, timber)
        beam((side * 3.2, 0, 3.6), (side * 2.3, 0, 4.5), .13, timber)
    beam((-3.5, 0, 4.5), (3.5, 0, 4.55), .22, timber)
    buildings.sign("CASAS", 3, .85, "e8d8b0", "40200c", at=(0, -.18, 4.5))
