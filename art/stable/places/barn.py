"""Hattie Roan's stable: a gambrel-roofed barn with its stalls, its loft and the pump."""
from kit import buildings, props
from kit.buildings import Door, Window, wall
from kit.core import *

from .pump import hand_pump

HALF, DEPTH, EAVES = 3.7, 9, 3.3
PROFILE = [(-HALF, EAVES), (-2.4, 5.35), (0, 6.4), (2.4, 5.35), (HALF, EAVES)]
DOOR = (-1.38, 1.38, .04, 2.62)
PUMP, PUMP_TURN = Vector((-.6, 4, .4)), 24
WINDOWS = (-2.6, .2, 2.2)
RED, WHITE = "9c4434", "ece4d0"


def timber():
    return wood(None, "4a3220", "b08858")


def _roof():
    for side in (-1, 1):
        for (x0, z0), (x1, z1), over in ((PROFILE[0], PROFILE[1], .45), (PROFILE[1], PROFILE[2], .15)):
            pitch = math.atan2(z1 - z0, x1 - x0)
            x, z = side * (over * math.cos(pitch) - x0), z0 - over * math.sin(pitch)
            buildings.roof(DEPTH + 1, math.hypot(x1 - x0, z1 - z0) + over, "shingle", "6c8878",
                           at=(x, DEPTH / 2, z + .14), turn=(math.degrees(pitch), 0, side * 90))
            beam((x, -.52 + over / 50, z + .06), (-side * x1, -.52, z1 + .06), .24, wood(WHITE), .06)
            beam((-side * x0, -.04 - over / 50, z0), (-side * x1, -.04, z1 - .05), .42, wood(WHITE), .05)
    with group((0, 1.6, 6.3)):
        for turn in range(0, 360, 90):
            with group(turn=turn):
                buildings.leaf(.8, .85, "shutter", WHITE, at=(-.4, -.4, 0))
        lathe([(.85, .82), (.4, 1.1), (0, 1.6)], (0, 0, 0), copper(1), 45, 4, False)


def _loft_door():
    with group((0, 0, 3.85)):
        for side in (-1, 1):
            buildings.leaf(.62, 1.3, "barn", "d8ceb4", False, at=(side * .72, -.09, 0), turn=-side * 14,
                           scale=(side, 1, 1))
        props.hay_pile(.62, at=(0, .22, -.02))
        props.hay_bale(at=(.15, .6, .4), turn=20)
        beam((0, .3, 1.95), (0, -1.3, 1.95), .16, timber())
        props.rope([(0, -1.15, 1.9), (.02, -1.15, 1.2), (0, -1.15, .75)], .02)
        ring(.09, .018, (0, -1.15, .67), iron(), (90, 0, 0))


def _lean_to():
    with group((HALF, .6, 0)):
        buildings.roof(5, 2.7, "shingle", "6c8878", at=(2.4, 2, 2.1), turn=(20, 0, 90))
        for y in (0, 4):
            buildings.post(2.15, None, False, (-1,), at=(2.1, y, 0))
        props.hay_stack(2, at=(1.1, .4, 0))
        props.hay_pile(1.3, at=(1, 2.2, 0))


def _stall(name):
    """Its gate faces -Y, between x = 0 and 1.7."""
    wall(.08, 1.62, .1, 1.15, "planks", "7c9478", backed=False, ruin=0, wear=.5)
    for a, b in (((.1, .2), (1.6, 1.1)), ((1.6, .2), (.1, 1.1)),
                 ((.05, 1.17), (1.65, 1.17)), ((.05, .14), (1.65, .14))):
        beam((a[0], -.025 - U(0, .01), a[1]), (b[0], -.025, b[1]), .1, wood("d8ceb4"), .05)
    box((.17, .17, 2.75), (0, 0, 1.375), timber())
    for side in (-1, 1):
        beam((0, 0, 2.1), (side * .55, 0, 2.7), .1, timber())
    with group(turn=90):
        wall(0, 1.9, 0, 1.25, "boards", mat=timber(), backed=False)
    buildings.sign(name, .55, .16, "3a2c22", at=(.85, -.06, .98))


@model
def _well_head():
    """A ring of stones under a plank lid, with the drain that the bucket stands on."""
    for row in range(3):
        for i in range(11):
            with group(turn=(i + row / 2) * 360 / 11):
                roughen(rounded((.26, .16, .115), (0, -.43 + U(-.01, .01), -.11 - row * .115),
                                stone("6c6458", "c0b49c", 2), .03), .012, 8)
    cylinder(.46, .34, (0, 0, -.4), plain("2c241c"))
    for i in range(7):
        x = (i - 3) * .155
        box((.149, 2 * math.sqrt(.56 ** 2 - x * x), .05), (x, 0, -.027), wood(None, "3c2c20", "947450", scale=2))
    with group((.135, -.01, 0), scale=.85):
        cylinder(.15, .002, (0, 0, 0), plain("0c1014"))
        ring(.155, .014, (0, 0, 0), brass())
        boxes([((.016, 2 * math.sqrt(.15 ** 2 - x * x), .008), (x, 0, .002)) for x in (-.1, -.05, 0, .05, .1)], brass())


def _inside():
    buildings.floor(-HALF, HALF, .1, DEPTH, .03, "stone", "b8a484", pitch=.42)
    for i, name in enumerate(("DUKE", "LOLA", "PEPA")):
        with group((1.8, 5.6 + 1.7 * i, 0), -90):
            _stall(name)
        beam((-HALF, 5.6 + 1.7 * i, 2.85), (HALF, 5.6 + 1.7 * i, 2.85), .2, timber())
    beam((1.8, 2, 2.7), (1.8, DEPTH, 2.7), .16, timber())
    buildings.floor(-HALF, HALF, 7.2, DEPTH, 3, "planks", mat=timber())
    props.hay_pile(1.1, at=(-1, 7.9, 2.95))
    props.hay_stack(2, at=(.8, 7.6, 3))
    props.hay_stack(3, at=(-1.3, 8.2, .03))
    props.hay_pile(.8, at=(.6, 8.1, .03))
    props.straw(6, 6, 300, at=(0, 5, .05))
    with group(PUMP):
        _well_head(at=(.06, -.1, 0), turn=-PUMP_TURN)
        hand_pump(turn=-PUMP_TURN)
        props.pipe_run([(-3.1, 0, .42), (-.5, 0, .42), (-.5, 0, .22), (-.08, 0, .22)], .036, "copper")
        box((.09, .12, .78), (-.95, 0, 0), timber())


@model
def barn(furnished=False):
    """The origin is under the middle of its door, whose leaves are the parts "door" and "door2"."""
    with seeded("barn"):
        windows = [Window(x, WHITE, (2, 2), 0, size=(.75, .8), sill=1.45) for x in (-2.6, 2.6)]
        wall(-HALF, HALF, 0, EAVES, "batten", RED, skyline=PROFILE, ruin=.1, wear=.42,
             holes=[Door(DOOR, "barn", "d8c49c", WHITE, double=True, frame=.15), *windows,
                    Door((-.6, .6, 3.85, 5.15), None, trim=WHITE, name="loft")])
        for side in (-1, 1):
            wall(*sorted((side * 1.55, side * (HALF + .08))), 0, .7, "stone", "c8c0ac", y=-.1, pitch=.22)
            box((.2, .2, EAVES), (side * HALF, .03, EAVES / 2), wood(WHITE))
            with group((side * HALF, DEPTH / 2, 0), side * 90):
                wall(-DEPTH / 2, DEPTH / 2, 0, EAVES, "batten", RED, ruin=.1,
                     holes=[Window(x, WHITE, (2, 2), glazed=side < 0, size=(.9, .85), sill=1.6) for x in WINDOWS])
            with group((side * (HALF - .2), DEPTH / 2, 0), -side * 90):
                wall(-DEPTH / 2, DEPTH / 2, 0, 1.45, "boards", "c8bca0", backed=False)
                wall(-DEPTH / 2, DEPTH / 2, 1.45, EAVES, "planks", mat=timber(), y=.02, backed=False, ruin=0,
                     holes=[(-x - .55, -x + .55, 1.5, 2.6) for x in WINDOWS])
        wall(-HALF, HALF, 0, EAVES, "planks", "b8a888", y=DEPTH, skyline=PROFILE, wear=.45, ruin=0,
             holes=[Window(-1.4, WHITE, (3, 2), glazed=False, size=(1.1, .8), sill=1.6)])
        buildings.sign("H. ROAN", 2.7, .52, "2c4840", at=(0, -.05, 3.28))
        props.horseshoe(at=(0, -.07, 5.62), scale=3)
        props.lantern(5, .1, at=(1.85, -.3, 2.7))
        rod((1.85, 0, 2.7), (1.85, -.34, 2.7), .015, iron())
        _roof()
        _loft_door()
        _lean_to()
        if furnished:
            _inside()
