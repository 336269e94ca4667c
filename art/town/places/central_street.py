"""The central street: the barber's, the saloon La Perla and its dance hall, round the end of the road."""
from kit import buildings, props
from kit.buildings import Door, Window, building
from kit.core import *

DECK = .3
SWING_DOORS, BARBER_DOOR = (-.72, .72, DECK, DECK + 2.3), (-.43, .43, DECK, DECK + 2.08)
BARBER_AT, BARBER_TURN = Vector((-7.3, -.75, 0)), 16
TEAL, WINE, CREAM, GILT, NAVY = "3f7276", "7c2428", "e2d0a6", "f0cc70", "34507c"


@model
def pearl_shell(radius=.5):
    """The house's badge: a gilt scallop holding a pearl. Its origin is its hinge."""
    for lean in range(-72, 73, 18):
        with group(turn=(0, lean, 0)):
            reach = radius * (1 - abs(lean) / 400)
            ball((radius * .135, radius * .07, reach * .5), (0, 0, reach * .52), gold(), sides=12)
    ball(radius * .23, (0, -radius * .14, radius * .2), plain("fff4ec", .25))


@model
def saloon():
    """Two storeys and a balcony, 9.4 wide. Its origin is on the ground under the swing doors."""
    with seeded("saloon"):
        holes = [Door(SWING_DOORS, "batwing", "a4482c", CREAM, frame=.15, wear=.25)]
        holes += [Window(x, CREAM, (3, 2), .12, curtains=WINE, size=(1.3, 1.5), sill=DECK + .8) for x in (-2.1, 2.1)]
        holes += [Window(x, CREAM, size=(.6, 1.5), sill=DECK + .8, boarded=x > 0) for x in (-3.85, 3.85)]
        holes += [Window(x, CREAM, (2, 2), curtains="d8a090", shutters=WINE, size=(.8, 1.25), sill=4.15)
                  for x in (-3.3, -1.15, 1.15, 3.3)]
        building(9.4, 8, 6.7, paint=TEAL, trim=CREAM, top="arched", holes=holes, deck=DECK, ruin=.1, sides=([], []),
                 porch=dict(cover="balcony", height=3.45, posts=[-4.6, -3.05, -1.35, 1.35, 3.05, 4.6]))
        buildings.sign("SALOON", 4.7, 1.05, WINE, GILT, at=(0, -.36, 6.25), turn=(0, .8, 0))
        pearl_shell(.62, at=(0, -.3, 6.85))
        buildings.sign("LA PERLA", 1.9, .36, WINE, GILT, at=(0, -.06, DECK + 2.79))
        buildings.steps(2.5, DECK, 1, at=(0, -1.92, 0))
        for side in (-1, 1):
            buildings.wall(*sorted((side * .88, side * 4.6)), DECK, DECK + .62, "planks", WINE, y=-.035, ruin=0,
                           pitch=.14, backed=False)
            props.lantern(power=5, hang=.05, colour="2a3836", at=(side * 1.12, -.3, DECK + 2.25))
            beam((side * 1.12, 0, DECK + 2.27), (side * 1.12, -.34, DECK + 2.27), .025, iron())
            for x in (2.2, 3.8):
                _fan((side * x, -1.78, 4.5))
        props.barrel(at=(2.5, -.55, DECK))
        props.rocking_chair(at=(-2.05, -.75, DECK), turn=24)


def _fan(at):
    """A half circle of pleated bunting, left from the last fiesta."""
    for inner, outer, colour in ((0, .24, NAVY), (.24, .45, CREAM), (.45, .68, "b03828")):
        def pleated(u, v):
            reach = inner + (outer - inner) * v
            return reach * math.cos(u * math.pi), -.06 * reach * math.sin(u * 50), -reach * math.sin(u * math.pi)
        sheet(pleated, cloth(colour), at, steps=(48, 1))


@model
def barber_pole(height=1.3, radius=.1):
    cylinder(radius, height, (0, 0, 0), enamel("f0e8d4", .12))
    for start, colour in ((0, "c02c24"), (math.pi, NAVY)):
        def wound(u, v):
            angle = start + v * height * 13 + u * 1.9
            return (radius + .003) * math.cos(angle), (radius + .003) * math.sin(angle), v * height
        sheet(wound, enamel(colour, .12), steps=(6, 70))
    for z, flip in ((height, 0), (0, 180)):
        lathe([(radius * 1.25, -.02), (radius * 1.25, .04), (radius * .5, .09), (0, .1)], (0, 0, z), brass(),
              (flip, 0, 0))
        ball(radius * .75, (0, 0, z + (-.15 if flip else .15)), brass())


def _awning(left, right, z, stripes=9):
    step = (right - left) / stripes
    for i in range(stripes):
        x, canvas = left + (i + .5) * step, cloth("e8dcc0" if i % 2 else "b43c30")
        sheet(lambda u, v: (x + (u - .5) * step, -.6 * v, z - .36 * v - .04 * math.sin(v * math.pi)), canvas,
              steps=(1, 5))
        extrude([(-step / 2, 0), *circle(step / 2, 7, (0, -.08), 180, 360), (step / 2, 0)], .006, (x, -.6, z - .36),
                canvas, (U(-8, 8), 0, 0))


@model
def barbers():
    """Whitewashed, 4.3 wide, its origin under the door. Part: "door"."""
    with seeded("barber's"):
        holes = [Door(BARBER_DOOR, "glazed", NAVY, CREAM, wear=.3),
                 Window((-1.85, -.95, DECK + .85, DECK + 2.05), NAVY, (2, 2), .1, curtains="d8c8a0"),
                 Window((1.05, 1.85, DECK + .85, DECK + 2.05), NAVY, (2, 2), .3, curtains="d8c8a0")]
        building(4.3, 5.5, 4.1, paint="d4c8ac", trim=NAVY, top="peaked", holes=holes, deck=DECK, ruin=.12,
                 sides=([], []))
        buildings.sign("BARBERÍA", 3.1, .56, NAVY, "f4e4b8", at=(0, -.05, 3.14), turn=(0, -1, 0))
        with group((0, -.08, 4.2)):  # the trade's sign: a waxed moustache
            curl = spline([(0, .06), (.16, .15), (.38, 0), (.56, 0), (.62, .18), (.66, -.02), (.45, -.17), (.16, -.12),
                           (0, -.03)], 4)
            for side in (-1, 1):
                extrude([(side * x, z) for x, z in curl], .05, (0, 0, 0), wood("2a1c18", wear=.1))
        _awning(-2.02, -.78, DECK + 2.42, 7)
        _awning(.92, 2.02, DECK + 2.42, 7)
        barber_pole(1.15, at=(.76, -.24, DECK + .75))
        for z in (.7, 1.95):
            beam((.76, 0, DECK + z), (.76, -.24, DECK + z), .03, iron())
        props.bench(1.2, at=(-1.42, -.4, DECK))


@model
def dance_hall():
    """The saloon's brick annexe, 4.4 wide, its doors standing open on lamplight."""
    with seeded("dance hall"):
        door = Door((-.85, .85, DECK, DECK + 2.45), "panel", WINE, CREAM, open=80, double=True, frame=.16)
        building(4.4, 8, 4.9, "brick", top="stepped", holes=[door], deck=DECK, sides=([], []))
        buildings.sign("SALÓN\nPERLA", 2.7, 1.15, "24383c", GILT, at=(0, -.08, 3.85))
        pearl_shell(.45, at=(0, -.12, 4.65))
        buildings.steps(2, DECK, 1, at=(0, -1.22, 0))
        buildings.wall(-2.1, 2.1, DECK, 3.4, "sheet", mat=hall_paper(), y=3)
        props.round_table(at=(.1, 1.9, DECK))
        props.chair(at=(.8, 1.5, DECK), turn=-50)
        lamp((0, 1.2, 2.4), "ffb868", 260, .2)
        for side in (-1, 1):
            drape(.8, 2.4, (side * .46, -.02, DECK + 2.45), cloth("a02428"), folds=4, gather=side)
            props.painting("lady", .55, at=(side * 1.52, -.05, 1.9))


def hall_paper():
    return buildings.wallpaper("3c6462", "b89c5c", "damask", .4)


@model
def central_street():
    """All three, about the saloon's origin. Part: "barber's"."""
    saloon()
    barbers(at=BARBER_AT, turn=BARBER_TURN)["part"] = "barber's"
    dance_hall(at=(7.45, -.7, 0), turn=-14)
