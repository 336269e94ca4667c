"""The railway station, and the junction of streets that it stands in."""
from ink import clues

from kit import buildings, props
from kit.buildings import Door, Window, building
from kit.core import *
from kit.states import move

from .bank import bank
from .church import church
from .suitcases import suitcase

DECK = .45
DOOR = (-.75, .75, DECK, DECK + 2.4)
SIGN = Vector((1.47, -.05, DECK + 1.72))
RED, GREEN, CREAM, SLATE = "8e3e2e", "3c7854", "e0cfa8", "2a3836"


def _clock(at):
    """Stopped when the last train left."""
    with group(at, (90, 0, 0)):
        lathe([(.36, 0), (.36, .07), (.31, .1), (.28, .06)], (0, 0, 0), wood(SLATE))
        cylinder(.29, .06, (0, 0, 0), paper("f0e4c4"))
        crisp(boxes([((.022, .06, .01), (x, y, .06), i * 30 + 90) for i, (x, y) in enumerate(circle(.23, 12))] +
                    [((.03, .2, .01), (.05, -.07, .07), 35), ((.022, .26, .01), (-.08, .08, .075), 45)],
                    plain("20160e")))


def _belfry(at):
    with group(at):
        box((.9, .9, .5), (0, 0, .1), wood(RED))
        box((1.02, 1.02, .07), (0, 0, .37), wood(CREAM))
        boxes([((.09, .09, .72), (x, y, .74)) for x in (-.38, .38) for y in (-.38, .38)], wood(CREAM))
        props.bell(at=(0, 0, 1.08), scale=.85)
        lathe([(0, 1.08), (.86, 1.08), (.86, 1.12), (.42, 1.36), (.14, 1.72), (0, 1.8)], (0, 0, 0), copper(1), 45, 4,
              False)
        cylinder(.015, .5, (0, 0, 1.75), iron(), sides=6)
        extrude([(-.34, .07), (-.18, .012), (.2, .012), (.2, .06), (.36, 0), (.2, -.06), (.2, -.012), (-.18, -.012),
                 (-.34, -.07), (-.29, 0)], .015, (0, 0, 2.08), iron())


@model
def signal_board():
    """The enamel plate by the door: the clue to the gate's bolts. Its origin is behind its middle."""
    buildings.sign("", .82, 1.02, SLATE, trim=GREEN)
    rounded((.7, .012, .9), (0, -.046, 0), metal("efe0b8", .55, "8a5028", .1, 1.3, 0), .005)
    decal(clues.signal_post((780, 1020), (38, 22, 14), washes=True), .62, (0, -.054, 0))
    for x in (-.32, .32):
        for z in (-.42, .42):
            ball((.014, .008, .014), (x, -.054, z), brass(), sides=10)


def _waiting_room():
    """What the open door shows: two suitcases on a porter's truck."""
    buildings.wall(-2.5, 2.5, DECK, 3.7, "planks", "7c9484", y=2.5, ruin=0)
    buildings.wall(-2.5, 2.5, DECK, DECK + 1, "planks", y=2.46, ruin=0, mat=polished(), pitch=.12, backed=False)
    box((5, .08, .06), (0, 2.44, DECK + 1), polished())
    props.poster("map", .8, at=(-.42, 2.47, DECK + 1.72))
    props.wall_clock(at=(.55, 2.47, DECK + 1.9))
    props.lantern(power=55, hang=.75, at=(0, .9, 3.6))
    lamp((-.3, .35, DECK + 1.3), "ffd0a0", 34, .15)
    with group((0, 1.25, DECK)):
        buildings.floor(-.85, .85, -.42, .42, .25, "boards", backed=False)
        box((1.7, .05, .08), (0, -.42, .21), enamel("a03424"))
        for x in (-.62, .62):
            props.wagon_wheel(.12, 0, paint="a03424", at=(x, -.46, 0))
        suitcase("left", at=(-.375, 0, .25))
        suitcase("right", at=(.375, 0, .25))


@model
def station(furnished=True):
    """Its origin is on the ground under the door. Parts: "door", "door2", "left lid", "right lid"."""
    with seeded("station"):
        holes = [Door(DOOR, "panel", GREEN, CREAM, double=True, frame=.13, wear=.3),
                 Window((-2.05, -1.3, DECK + .95, DECK + 2.25), CREAM, curtains="d8c8a0", broken=.15)]
        building(5.2, 7, 3.75, paint=RED, trim=CREAM, top="gable", holes=holes, deck=0, ruin=.06, rise=1.75)
        buildings.floor(-2.5, 2.5, 0, 2.6, DECK)
        for left, right in ((-2.5, -.88), (.88, 2.5)):
            buildings.wall(left, right, DECK, DECK + .72, "planks", SLATE, y=-.035, ruin=0, pitch=.13, backed=False)
            box((right - left, .09, .05), ((left + right) / 2, -.045, DECK + .73), wood(CREAM))
        buildings.sign("MALASUERTE", 3.7, .6, SLATE, "f0d894", at=(0, -.05, 3.55), turn=(0, -.8, 0))
        _clock((0, -.02, 4.42))
        for side in (-1, 1):
            beam((side * 2.55, -.02, 3.1), (side * 2.55, -.42, 3.62), .09, wood(CREAM))
            for i in range(15):
                x = side * (.12 + i * .2)
                extrude([(-.09, .1), *circle(.09, 7, (0, -.1), 180, 360), (.09, .1)], .025,
                        (x, -.44, 5.36 - abs(x) * 1.75 / 2.6), wood(CREAM), holes=[circle(.028, 8, (0, -.09))])
        _belfry((0, 1, 5.5))
        signal_board(at=SIGN)
        buildings.boardwalk(6.6, 1.9, DECK)
        buildings.steps(2.3, DECK, 2, at=(0, -1.92, 0))
        props.lantern(power=5, hang=.06, colour="2a3836", at=(-1.08, -.4, DECK + 2.5))
        beam((-1.08, 0, DECK + 2.52), (-1.08, -.44, DECK + 2.52), .025, iron())
        props.bench(1.25, at=(-1.75, -.42, DECK))
        props.milk_can(at=(1.3, -.4, DECK), turn=20)
        props.crate(label="EL PASO", at=(2.05, -.5, DECK), turn=-8)
        props.sack(at=(2.85, -.7, DECK))
        props.poster("cuervo", .4, at=(2.24, -.04, DECK + 1.5), turn=(0, 4, 0))
        props.crow(at=(1.5, -.4, 4.68))
        if furnished:
            _waiting_room()


def door_opened(root, angle=74):
    """The changes that show a station with its door open: both leaves pushed in, clear of the truck."""
    return move(part(root, "door"), turn=angle), move(part(root, "door2"), turn=-angle)


@model
def junction():
    """The two streets that fork at the station, about the station's origin."""
    with seeded("junction"):
        # Long shut: its name is gone from the board, and planks are nailed over the door and the windows.
        building(6.2, 7, 5.2, paint="4a5a58", porch=dict(cover="iron"), ruin=.45,
                 holes=[Door(0, "panel", "3a2c22", boarded=True, sill=.25)] +
                       [Window(x, boarded=True, sill=1.05) for x in (-1.9, 1.9)],
                 at=(-9.7, -.6, 0), turn=58)
        building(5, 6, 4.6, "batten", top="peaked", words="VARGAS", porch=True, at=(-11.6, 9.5, 0), turn=48)
        building(5.5, 5, 3.6, "adobe", top="parapet", deck=0, at=(-13.2, 20, 0), turn=35)
        church(at=(-15.4, 40, 0), turn=12)
        building(6.2, 7, 6.7, paint="c89c50", top="arched", words="EMPORIO", storeys=2, at=(10, -.2, 0), turn=-56,
                 porch=dict(cover="balcony", rails=True))
        building(5.4, 6, 4.8, paint="8a94a4", top="flat", words="TABACO", porch=True, at=(12.6, 10.5, 0), turn=-46)
        bank(furnished=False, at=(11.6, 21, 0), turn=-22)
        # Drawn up in the street before the bank, and tall enough to hide its door from the station.
        props.covered_wagon(paint="5c5040", at=(9.35, 14.2, 0), turn=-20)
        props.water_tower(at=(6.4, 22, 0), legs=7)
        props.telegraph_line([(-3.5, 2.2, 0), (-4.6, 14, 0), (-6, 30, 0)], 6.2)
        props.bunting([(-8.1, 2, 5), (-2.7, 0, 3.7)], .55)
        props.bunting([(2.7, 0, 3.7), (8.3, 2.3, 5.6)], .6)
        props.street_lamp(power=6, at=(2.95, -2.2, 0))
        props.barrel(at=(-3.2, -2.2, 0))
        props.hitching_rail(at=(7.2, -2.6, 0), turn=-56)
