"""The far end of the left street: the warehouse, with the church behind it, between the jail and the mines."""
from kit import buildings, props
from kit.buildings import Door, Window, building
from kit.core import *
from kit.nature import all as nature

from .church import church
from .jail import jail, last_gate

BRICK, GREEN, CREAM = "b06440", "4c6c50", "e0cfa8"
MINE = Vector((17.5, 34, 0))


@model
def warehouse():
    """Its origin is on the ground under the open doors."""
    with seeded("warehouse"):
        building(5.2, 7, 4.9, "brick", BRICK, CREAM, "gable", "iron", deck=0, rise=1.8,
                 holes=[Door((-1.15, 1.15, .4, 3.2), None, trim=CREAM, frame=.16),
                        Door((-.5, .5, 4.45, 5.7), "barn", GREEN, CREAM, handle=False)],
                 sides=[[Window(x, CREAM, sill=1.8) for x in (-1.6, 1.6)] for _ in range(2)])
        for side in (-1, 1):
            buildings.leaf(1.1, 2.8, "barn", GREEN, at=(side * 1.3, -.12, .42), scale=(side, 1, 1), turn=-side * 14)
        buildings.sign("BODEGA", 3.7, .66, "2a3430", "f0d894", at=(0, -.05, 3.93))
        buildings.boardwalk(5.4, 1.3, .4)
        buildings.steps(2.3, .4, 2, at=(0, -1.3, 0))
        buildings.floor(-2.5, 2.5, 0, 6.8, .4)
        beam((0, .2, 6.1), (0, -1.3, 6.1), .18, wood())
        props.rope([(0, -1.15, 6), (0, -1.15, 5.3)], .025)
        props.sack(at=(0, -1.15, 4.6), scale=1.1)
        props.barrel(at=(-2.1, -.85, .4))
        props.sack_pile(2, at=(2, -.85, .4))
        props.freight(at=(1, 3.2, .4))
        props.crate(at=(-1.05, 1.6, .4), turn=15)
        props.shelves(2.4, 2.6, at=(-.3, 4.6, .4))
        props.lantern(power=190, hang=1.1, at=(.35, 1.6, 4))


@model
def west_end():
    """Everything that stands about the warehouse, from its origin."""
    warehouse()
    church(at=(-5.2, 19, 0))
    jail(at=(-10.6, 11.5, 0), turn=22)
    last_gate(at=(-9.4, 19, 0), turn=15)
    with seeded("mines"):
        props.headframe(7, at=MINE, turn=12, scale=1.55)
        for x, y, radius in ((-6, 6, 6), (9, 8, 8), (2, 16, 9)):
            lump((radius, radius, radius * .55), MINE + Vector((x, y, 0)), stone("201c24", "4c4040"), .25, 4)
        building(4.5, 5, 3, "iron", top="shed", roof="iron", deck=0, at=MINE + Vector((6.5, -3, 0)), turn=-20)
        cylinder(.55, 11, MINE + Vector((8, 1, 0)), iron(.6), top=.4)


def mine_smoke(cam, origin, height):
    """The plumes over the mining camp, for a west end that stands unturned at `origin`."""
    for offset, share in (((8, 1, 11), .8), ((-5, 9, 1), 1), ((2, 12, 2), 1.25), ((11, 14, 2), 1.1)):
        foot = origin + MINE + Vector(offset)
        nature.smoke(cam, *cam.project(foot), height * share, cam.depth(foot), drift=.3,
                     colours="24202a 544c54 a08c78", density=.92)
