"""The far end of the left street: the warehouse, with the church behind it, between the jail and the mines."""
from camp.places import scrap, stamp_mill
from camp.places.diggings import smokestack, trestle
from camp.places.ironwork import COMPANY
from grotto.places import mouth
from kit import buildings, props
from kit.buildings import Door, Window, building
from kit.core import *
from kit.nature import all as nature

from .church import church
from .jail import jail, last_gate

BRICK, GREEN, CREAM = "b06440", "4c6c50", "e0cfa8"
MINE = Vector((13.6, 24, 0))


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
def _camp_gate():
    """The camp as it is first seen: the tramway over the road, and the slag and the smelter's stack beyond."""
    trestle((-11, -8.2, -5.6, -3.1, 3.5, 6, 8.6, 11.2, 14), 4.9)
    buildings.sign(COMPANY, 5.2, .95, "243038", "e8c060", at=(.2, -.75, 4.45))
    for x in (-2.6, -4.2):
        props.ore_cart(at=(x, 0, 5.04), scale=1.1)
    scrap.scrap_heap(at=(-4.6, -2.4, 0))
    stamp_mill.stamp_mill(at=(5, -3, 0))
    smokestack(at=(1, 16, 0))
    for x, y, radius in ((-13, 14, 8), (14, 16, 10)):
        lump((radius, radius, radius * .85), (x, y, 0), stone("242834", "686060"), .4, 4)


@model
def west_end():
    """Everything that stands about the warehouse, from its origin."""
    warehouse()
    church(at=(-5.2, 19, 0))
    jail(at=(-10.6, 11.5, 0), turn=22)
    last_gate(at=(-9.4, 19, 0), turn=15)
    with seeded("mines"):
        _camp_gate(at=MINE, turn=-14)


def grotto_rocks(cam, foot):
    """The stopped grotto from afar, with the saddle, the needle and the cliff that stand to its right."""
    mouth.bluff(cam, foot)
    lump((1.5, .6, 1.6), foot + Vector((0, -.1, 1.35)), stone("403a48", "887c84"), .12, 3)
    for back, outline in ((6, ((4, -1), (5, 3), (8, 3.9), (12, 3.6), (13, -1))),
                          (12, ((7.6, 0), (8.2, 7), (9.2, 8), (9, 11.4), (11, 11.6), (10.8, 8), (11.8, 5), (12, 0))),
                          (0, ((10, -1), (10.4, 2), (11.4, 2.6), (11.8, 5.4), (12.8, 7),
                               (15, 7.6), (18, 6), (20, -1)))):
        row = [tuple(map(float, cam.project(foot + Vector((x, back, z))))) for x, z in outline]
        nature.crag(cam, row, foot.y + back, 3, block=1.2, colours=mouth.ROCK)


def mine_smoke(cam, origin, height):
    """The plumes over the mining camp, for a west end that stands unturned at `origin`."""
    for offset, share in (((4.8, 15.3, 14), .7), ((-3, 20, 1), 1), ((8, 22, 2), 1.25), ((17, 20, 2), 1.1)):
        foot = origin + MINE + Vector(offset)
        nature.smoke(cam, *cam.project(foot), height * share, cam.depth(foot), drift=.3,
                     colours="24202a 544c54 a08c78", density=.92)
