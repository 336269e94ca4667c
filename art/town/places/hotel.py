"""Hotel La Fortuna from outside: a blue house with a veranda, and the door in a tower at its right end."""
from kit import buildings, props
from kit.buildings import Door, Window, building, wallpaper
from kit.core import *
from kit.states import move

from .clockwork import clockwork_lock

DECK = .45
DOOR = (-.76, .76, DECK, DECK + 2.3)
LOCK = Vector((0, .02, DECK + 1.15))
BLUE, CREAM, WINE, GILT = "587c9c", "e4d4b0", "7c2430", "f0d080"


@model
def awning(width=1.3, drop=.55, out=.6):
    """Striped canvas with a scalloped hem; the origin is the middle of its top, on the wall."""
    count = round(width / .19) | 1
    for i in range(count):
        x, half, mat = ((i + .5) / count - .5) * width, width / count / 2, cloth(CREAM if i % 2 else "a03038")
        sheet(lambda u, v: (x + (2 * u - 1) * half, -out * math.sin(v * 1.3), -drop * v ** 1.6), mat, steps=(1, 5))
        extrude([(-half, 0), *circle(half, 7, (0, -U(.05, .09)), 180, 360), (half, 0)], .008,
                (x, -out * math.sin(1.3), -drop), mat)


def _tower(furnished, hands):
    door = Door(DOOR, "panel", "68262c", CREAM, double=True, frame=.15, wear=.12, handle=False)
    upper = [Window(0, CREAM, (2, 2), curtains="d8c8a0", sill=sill, size=(1, 1.3), broken=0) for sill in (4.5, 6.9)]
    building(3.3, 7, 9, paint=BLUE, top="flat", holes=[door, *upper], deck=0, ruin=.06, trim=CREAM, sides=([], []))
    for side in (-1, 1):
        with group((side * 1.65, 1.65, 0), side * 90):
            buildings.wall(-1.65, 1.65, 7, 9, paint=BLUE, y=-.03)
            buildings.cornice(-1.65, 1.65, 9, CREAM)
    dome = spline([(2.5, 9), (1.9, 9.4), (1.5, 10.3), (1.15, 11.1)], 3) + [(1.3, 11.15), (1.3, 11.25), (0, 11.5)]
    lathe(dome, (0, 1.6, 0), stone("5c2830", "98484a"), 45, 4, False)
    lathe([(.12, 11.4), (.04, 11.8), (.16, 12), (.03, 12.2), (0, 12.9)], (0, 1.6, 0), brass(), sides=10)
    ring(.33, .07, (0, .3, 10), wood(CREAM), (80, 0, 0))
    ball((.32, .06, .32), (0, .32, 10), plain("20242c"))
    lock = clockwork_lock(hands, at=LOCK)
    lock.parent, lock.location = door.leaves[0], LOCK - door.leaves[0].location
    awning(2.3, .42, .55, at=(0, -.04, 3.52))
    buildings.sign("HOTEL", 2.3, .56, WINE, GILT, at=(0, -.05, 3.9))
    for side in (-1, 1):
        props.lantern(power=5, hang=.05, colour="2a3836", at=(side * 1.27, -.3, 2.62))
        beam((side * 1.27, 0, 2.64), (side * 1.27, -.34, 2.64), .03, iron())
    buildings.steps(2.4, DECK, 2, at=(0, -1.82, 0))
    if furnished:
        buildings.floor(-1.55, 1.55, 0, 3, DECK)
        buildings.wall(-1.55, 1.55, DECK, 3.6, "sheet", mat=wallpaper("843438", "b87058"), y=2.9)
        props.counter(1.6, at=(-.9, 2.4, DECK))
        props.oil_lamp(30, at=(-.5, 2.4, DECK + 1.05))
        props.painting("lady", at=(.45, 2.88, DECK + 1.75))
        lamp((0, 1, 2.7), "ffd890", 240, .15)


def _wing():
    xs = (-2.2, 0, 2.2)
    holes = [Window(x, CREAM, curtains="b04040", sill=1.25, size=(1.1, 1.55), broken=.12, boarded=x < -1) for x in xs]
    holes += [Window(x, CREAM, (2, 2), curtains="d8c8a0", shutters=WINE, sill=4.3, size=(.85, 1.4)) for x in xs]
    sides = [[Window(x, CREAM, sill=sill, shutters=WINE) for x in (-1.6, 1.6) for sill in (1.3, 4.3)], []]
    building(6.8, 6.6, 7.6, paint=BLUE, trim=CREAM, top="arched", holes=holes, sides=sides, deck=0, ruin=.14)
    buildings.sign("HOTEL", 5, 1.05, WINE, GILT, at=(0, -.3, 6.85))
    buildings.porch(6.7, 1.9, 3.3, 0, CREAM, "balcony", posts=[-3.25, -1.1, 1.1, 3.25])
    for a, b in ((-3.25, -1.1), (1.1, 3.25)):
        buildings.railing((a, -1.9, DECK), (b, -1.9, DECK), .8, CREAM)
    buildings.sign("LA FORTUNA", 3.3, .56, "24383c", GILT, at=(0, -2, 3.85), turn=(0, 5, 0))
    buildings.chimney(2.2, at=(-1.8, 3, 6.6))
    props.rocking_chair(at=(-.3, -.9, DECK), turn=25)
    props.torn_cloth(.9, 1.3, at=(-2.5, -2, 4.42))


@model
def hotel(furnished=False, hands=True):
    """The origin is on the ground under the door. It spans x -8.5 to 1.7 and is 13 high. Parts: "door", "door2"."""
    with seeded("hotel"):
        with group((-5.05, .4, 0)):
            _wing()
        buildings.boardwalk(10.4, 2.2, DECK, at=(-3.35, .4, 0))
        _tower(furnished, hands)


def door_opened(root, angle=72):
    return move(part(root, "door"), turn=angle), move(part(root, "door2"), turn=-angle)
