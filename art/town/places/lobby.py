"""The hotel's lobby, which is also seen behind the sign on its counter."""
from kit import buildings, game, moods, props
from kit.buildings import Door, Window, shell, wallpaper
from kit.core import *

from .abacus import PX, bead, key_badge, room_key, tassel

VIEW = dict(height=1.85, horizon=85)
BACK, COUNTER, CABINET = 5.3, 1.05, 4.95
DRAWER_YS = (181.25, 156.25, 131.25, 106.25, 81.25)
SIGN_SCALE = .86
SIGN = Vector((.52, 1.76, COUNTER + .215 * SIGN_SCALE))


def at(x, y, depth):
    """Where the lobby's own camera sees (x, y), whichever camera is in use."""
    return Vector(((x - 240) * depth / 430, depth, VIEW["height"] + (VIEW["horizon"] - y) * depth / 430))


@model
def drawer_front(width=.5, height=.265):
    box((width, .03, height), (0, 0, 0), polished("6a3818", "c08040"))
    box((width - .09, .02, height - .08), (0, -.012, 0), polished("7a4420", "d09450"))
    rounded((.17, .01, .06), (0, -.025, .015), brass(), .004)
    crisp(tube([(-.065, -.035, .015), (-.055, -.05, -.04), (.055, -.05, -.04), (.065, -.035, .015)], .011, iron(0)))


def _cabinet():
    top, dark = at(286, 68, CABINET), polished()
    box((.64, .34, top.z), (top.x, CABINET + .18, top.z / 2), dark)
    box((.72, .4, .12), (top.x, CABINET + .17, .4), dark)
    for y in DRAWER_YS:
        drawer_front(at=at(286, y, CABINET))


def _key_board():
    depth = BACK - .1
    with group(at(290, 35, depth)):
        box((1.8, .06, .8), (0, .05, 0), polished())
        box((1.7, .02, .71), (0, .02, 0), paper("f4e6c0"))
        key_badge(.125, at=(-.71, 0, 0))
        rod((-.56, -.02, .335), (.83, -.02, .335), .012, brass())
        for row, count in enumerate(game.answers()["abacus"]):
            x = -.44 + .233 * row
            shadowless(tassel(row, at=(x, -.03, .345), scale=(1.3, 1, 1.15)))
            for n in range(count):
                shadowless(room_key(at=(x, 0, .045 - .11 * n), scale=.96))


@model
def house_rule():
    """The sign on the counter: three keys, three beads to the left. The origin is its middle."""
    ink, row = plain("2a160e"), 3
    box((.44, .012, .32), (0, .008, 0), paper("e8d09c"))
    boxes([((.48, .03, .024), (0, 0, z)) for z in (-.168, .168)] +
          [((.024, .029, .34), (x, 0, 0)) for x in (-.228, .228)], polished("24100a", "6e3418", 4))
    for x in (-.17, .17):
        lathe([(.035, 0), (.03, .008), (.008, .016), (.012, .04)], (x, 0, -.215), brass())
    box((.432, .004, .06), (0, 0, .126), plain("581418"))
    lettering("HOTEL LA FORTUNA", .027, (0, -.003, .126), plain("f0d080"), width=.39, thick=.0005)
    tassel(row, at=(-.155, -.008, .09), scale=.42)
    for n in range(3):
        room_key(at=(-.157, -.003, -.025 - .045 * n), scale=.42)
    half = [(-.022, .006), (.004, .006), (.004, .017), (.026, 0)]
    crisp(extrude(half + [(x, -z) for x, z in half[-2::-1]], .002, (-.078, 0, -.07), ink))
    key_badge(.043, at=(.08, 0, .04))
    rod((-.035, -.012, -.07), (.195, -.012, -.07), .003, brass())
    boxes([((.012, .03, .085), (x, -.008, -.07)) for x in (-.035, .195)], polished(scale=4))
    for x in (-.016, .01, .036, .15, .176):
        bead(row, at=(x, -.012, -.07), scale=(.026 / 20 / PX, .5, .8))


@model
def desk_bell():
    lathe([(.125, 0), (.125, .015), (.11, .03), (.04, .035)], (0, 0, 0), polished("140a06", "3a2010"), sides=36)
    lathe(spline([(.108, .04), (.1, .08), (.065, .122), (.012, .138)], 4), (0, 0, 0), gold(), sides=36)
    lathe([(.007, .13), (.007, .165), (.024, .17), (.022, .18), (0, .184)], (0, 0, 0), steel())


@model
def palm(height=1.5):
    """A parlour palm in a brass pot, long unwatered."""
    lathe(spline([(.14, 0), (.12, .06), (.24, .25), (.2, .42), (.24, .46)], 3), (0, 0, 0), copper())
    for i in range(11):
        reach, rise, leaf = U(.4, .75), height * U(.55, 1), cloth(pick(("4c6a30", "6a7c34", "a08840")))
        stem = [Vector(p) for p in spline([(0, 0, .4), (reach * .25, 0, rise * .8), (reach * .65, 0, rise),
                                           (reach, 0, rise * .8)], 7)]
        with group(turn=i * 137):
            tube(stem, .007, leaf, steps=1, sides=5)
            for a, b in zip(stem[6:], stem[7:]):
                for side in (-1, 1):
                    mesh([a, b, b + Vector((.08, side * U(.14, .22), -U(.08, .16)))], [[0, 1, 2]], leaf)


def _counter():
    box((2.6, .66, .06), (.72, 1.9, COUNTER - .03), polished("3a1a0c", "96542a", 1.5), bevel=.02)
    box((2.5, .56, COUNTER - .06), (.72, 1.92, COUNTER / 2 - .03), polished())
    desk_bell(at=(-.255, 1.77, COUNTER), scale=1.05)
    props.ledger(at=(.08, 1.95, COUNTER), turn=-8, scale=.72)
    props.oil_lamp(9, "3c8058", at=(1.13, 2.08, COUNTER), scale=1.1)
    house_rule(at=SIGN, scale=SIGN_SCALE)


def _office_glimpse():
    buildings.floor(-3.6, 0, BACK, 8, 0)
    buildings.wall(-3.8, 0, 0, 3.2, "sheet", mat=office_paper(), y=7.7)
    box((4, 2.6, .1), (-1.8, 6.7, 3.1), plain("40301c"))
    props.desk(at=(-2, 7.1, 0))
    props.oil_lamp(40, "3c8058", at=(-2.3, 7, .78))
    props.painting("man", at=(-2, 7.68, 1.65))
    lamp((-1.6, 6.1, 2.2), "ffd8a0", 60, .2)


def office_paper():
    return wallpaper("3c5c50", "88a078", "stripes", .36)


def lobby(ambient=120):
    with seeded("lobby"):
        moods.interior("town", towards=(.8, .5, -.17), ambient=ambient)
        grade(shafts=.35)
        left, right = at(68, 235, BACK), at(154, 66, BACK)
        door = Door((left.x, right.x, 0, right.z), "panel", "5a3020", "d8c49c", open=62, hinge=1)
        shell(-2.8, 3.1, BACK, 3.4, mat=wallpaper("843438", "b87058"), wainscot=1, holes=[door],
              trim=polished("3a2010", "9a6034"),
              left_holes=[Window(3.3, size=(1.3, 1.7), sill=1.2, glazed=False, panes=(3, 3))])
        _office_glimpse()
        _cabinet()
        _key_board()
        _counter()
        props.painting("lady", .5, at=at(207, 98, BACK - .02))
        props.wall_lamp(14, at=at(198, 42, BACK))
        with group(at(368, 118, BACK - .1)):
            boxes([((1.12, .2, .025), (0, 0, z * .2 - .3)) for z in range(4)] + [((1.1, .02, .6), (0, .08, 0))] +
                  [((.025, .19, .6), (x * .22 - .55, 0, 0)) for x in range(6)], polished())
            boxes([((.13, .14, .008), (x * .22 - .44, -.02, z * .2 - .22), (0, pick((-50, 55, 62)), 0))
                   for x, z in ((0, 0), (1, 2), (2, 1), (2, 0), (4, 2), (3, 1))], paper())
        props.wall_clock(at=at(455, 52, BACK))
        palm(1.7, at=(2.45, 4.6, 0))
        props.coat_rack("3c4450", at=(-2.5, 4.6, 0))
        props.rug(2.6, 1.1, "2c5058", at=(-1.25, 3.9, 0), turn=100)
        spot((-.4, 2.4, 2.7), at(310, 90, BACK), "ffdcb0", 330, 66, size=.2)
        spot((-.9, .5, 2.4), (.3, 1.9, 1.1), "ffd098", 110, 60, size=.25)
