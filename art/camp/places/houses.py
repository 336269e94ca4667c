"""The street of the three houses, as one model."""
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
