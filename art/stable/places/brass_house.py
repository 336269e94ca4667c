"""The goldsmith's house, which he plated from sill to cornice as an advertisement."""
from kit import buildings, props
from kit.buildings import Door, Window
from kit.core import *

TEAL, PLUM = "235a5c", "6e2230"
HALF, DEPTH, DECK, EAVES = 2.6, 5, .36, 3.75
DOORWAY = (-1.04, -.16, DECK, DECK + 2.1)


def plating():
    return metal("dca040", .48, "6c5428", .3, 1.1, .7)


def verdigris():
    return metal("5aa894", .55, "8c6038", .22, .6, .15)


def _plated_wall(left, right, holes):
    """Pressed plates, each with a raised diamond between four rivets."""
    buildings.wall(left, right, 0, EAVES, "sheet", holes=holes, mat=plain("4a3418"))
    rects = [hole.rect for hole in holes]
    buildings.wall(left, right, 0, .95, "planks", TEAL, rects, y=-.04, ruin=0, backed=False, wear=.2)
    boxes([((b - a, .12, .07), ((a + b) / 2, -.04, .96))
           for a, b in buildings.walls.without(left, right, [r[:2] for r in rects if r[2] < .9])], plating())
    plates, heads, size = [], [], .4
    for z in (1.2 + row * size for row in range(6)):
        cuts = [r[:2] for r in rects if r[2] - .1 < z < r[3] + .1]
        for a, b in buildings.walls.without(left, right, cuts):
            across = max(1, round((b - a) / size))
            wide = (b - a) / across
            for x in (a + (i + .5) * wide for i in range(across)):
                plates.append(((wide - .012, .03, size - .012), (x, -.01, z), (U(-1.5, 1.5), 0, U(-1.5, 1.5))))
                lathe([(.155, 0), (.14, .012), (.115, .004), (0, .05)], (x, -.025, z), plating(), (90, 0, 0), 4, False)
                heads += [(x + i * (wide / 2 - .045), -.031, z + k * .155) for i in (-1, 1) for k in (-1, 1)]
    boxes(plates, plating())
    buildings.nails(heads, .012)
    buildings.cornice(left, right, EAVES, TEAL)


def _mansard():
    """Fish-scales of green copper under an iron cresting."""
    middle, rise, lean = DEPTH / 2, 1.35, .6
    loft([[(x * (HALF - step), middle + y * (middle - step), z) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
          for step, z in ((0, EAVES), (lean, EAVES + rise))], verdigris(), smooth=False)
    scale = [(.125, .12), (-.125, .12), *circle(.125, 7, (0, -.04), 180, 360)]
    scales = [extrude(scale, .015, (0, 1, 1), mat) for mat in (verdigris(), plating())]
    for turn, half, out in ((0, HALF, middle), (-90, middle, HALF), (90, middle, HALF)):
        with group((0, middle, EAVES), turn):
            for row in range(7):
                inset = lean * (row + .7) / 7
                count = int((half - inset) / .13)
                for i in range(-count + (count + row) % 2, count + 1, 2):
                    copy(scales[row == 3], (i * .13, inset - out - .04, rise * (row + .7) / 7), (-32, 0, 0))
            box((2 * (half - lean) + .24, .2, .1), (0, lean - out, rise), wood(TEAL))
            for i in range(-6, 7):
                x = i * (half - lean) / 6
                ring(.13, .014, (x, lean - out, rise + .18), iron(), (90, 0, 0), 12)
                cylinder(.025, .45, (x, lean - out, rise), plating(), sides=6, top=.004)
    remove(scales)
    with group((-.6, .05, EAVES + .68)):
        cylinder(.42, .7, (0, .7, 0), plating(), (90, 0, 0))
        cylinder(.33, .02, (0, 0, 0), plain("28405c", .2), (90, 0, 0))
        ring(.38, .06, (0, -.02, 0), plating(), (90, 0, 0))
        boxes([((.7, .03, .035), (0, -.03, 0), (0, angle, 0)) for angle in (0, 90)], wood("e8dcc0"))
    buildings.chimney(1.5, .5, at=(-1.6, 2, EAVES + .9))


@model
def _turret():
    """An eight-sided show window that rises to an onion dome."""
    radius = .95
    flat = radius * math.cos(math.pi / 8)

    def course(profile, mat):
        lathe([(r * radius, z) for r, z in profile], (0, 0, 0), mat, 22.5, 8, False)

    course([(1.04, 0), (1.04, .95), (.9, .96)], wood(TEAL, wear=.2))
    course([(1, .9), (1.12, .95), (1.12, 1.02), (1, 1.05), (1, 1.2), (0, 1.2)], plating())
    course([(0, 2.7), (1, 2.7), (1, 4.7), (1.2, 4.85), (0, 4.9)], plating())
    for z in (2.72, 3.62, 4.62):
        course([(1, z), (1.1, z + .06), (1.16, z + .17), (1, z + .2)], wood(TEAL, wear=.2))
    cylinder(.58, 1.6, (0, 0, 1.2), cloth(PLUM))
    for turn in range(-135, 136, 45):
        with group(turn=turn), group((0, -flat, 0)):
            for x in (-.34, .34):
                box((.08, .07, 1.55), (x, 0, 1.95), wood(TEAL, wear=.2))
            box((.66, .04, .04), (0, 0, 2.3), wood(TEAL))
            box((.62, .02, .42), (0, .025, 2.5), plain("1c3044", .2))
            for i, colour in enumerate(("c84838", "e8b848", "3c88a8")):
                box((.15, .012, .15), ((i - 1) * .21, 0, 2.5), glow(colour, .8), (0, 45, 0))
            lathe([(.25, 0), (.22, .02), (.18, .005), (0, .07)], (0, 0, 3.27), plating(), (90, 0, 0), 4, False)
            extrude([(-.15, 0), (.15, 0), *circle(.15, 7, (0, .42), 0, 180)], .03, (0, 0, 3.95), plain("28405c", .2))
            box((.6, .26, .025), (0, .2, 1.72), polished())
            for x, z in ((0, 1.2), (-.15, 1.73), (.15, 1.73)):
                goblet(plating(), at=(x, .15, z), scale=U(1.2, 1.7) if x else 2.2)
            buildings.nails([(x * .1, -.002, z) for x in range(-3, 4) for z in (2.98, 3.56, 3.88, 4.56)], .014)
    dome = spline([(.8, 4.85), (1.02, 5.25), (.8, 5.7), (.3, 6.05), (.06, 6.5)], 4)
    lathe(dome, (0, 0, 0), plating())
    for x, y in circle(1, 12):
        tube([(x * r, y * r, z) for r, z in dome], .022, verdigris(), steps=1)
    ball(.11, (0, 0, 6.55), gold())


@model
def goblet(mat=None):
    lathe([(0, 0), (.05, 0), (.045, .01), (.01, .025), (.02, .06), (.008, .08), (.02, .1), (.05, .13), (.056, .2),
           (.05, .2), (0, .12)], (0, 0, 0), mat or brass())


@model
def _ring_sign():
    """A jeweller's ring the size of a wheel, on a bracket that reaches along -Y."""
    rod((0, 0, 0), (0, -.95, 0), .018, iron())
    tube([(0, 0, .5), (0, -.2, .2), (0, -.55, .06), (0, -.7, .16), (0, -.6, .22)], .014, iron())
    with group((0, -.62, -.62), -20):
        rod((0, 0, .4), (0, 0, .62), .008, iron())
        ring(.22, .045, (0, 0, 0), gold(), (90, 0, 0))
        lathe([(.04, .22), (.17, .39), (.1, .47), (0, .47)], (0, 0, 0), plain("d82840", .15), sides=8, smooth=False)


@model
def brass_house():
    """Its part "door" is hinged on the left."""
    with seeded("brass house"):
        door = Door(DOORWAY, "panel", PLUM, TEAL, wear=.12, handle=False)
        _plated_wall(-HALF, HALF, [door, Window(-1.9, TEAL, broken=0, curtains="e8dcc0", size=(.72, 1.3), sill=1.3)])
        for side in (-1, 1):
            with group((side * HALF, DEPTH / 2, 0), side * 90):
                _plated_wall(-DEPTH / 2, DEPTH / 2, [Window(0, TEAL, broken=0, curtains="e8dcc0", sill=1.3)])
            box((.2, .2, EAVES), (side * (HALF - .04), .02, EAVES / 2), wood(TEAL, wear=.2))
        box((2 * HALF, .1, EAVES), (0, DEPTH, EAVES / 2), plating())
        buildings.floor(-HALF + .1, HALF - .1, .1, DEPTH, DECK, pitch=.3)
        with inside(door.leaves[0]), group((.74, -.035, 1)) as lock:
            extrude(spline([(0, -.2), (.075, -.12), (.06, 0), (.075, .12), (0, .2), (-.075, .12), (-.06, 0),
                            (-.075, -.12)], 3, True), .02, (0, 0, 0), plating())
            ball(.045, (0, -.05, .09), gold())
            extrude(circle(.026, 10, start=-55, end=235) + [(-.026, -.08), (.026, -.08)], .004, (0, -.012, -.04),
                    plain("0c0806"))
            ring(.07, .012, (-.3, -.02, .55), plating(), (80, 0, 0))
            ball(.035, (-.3, -.01, .62), plating())
        crisp(lock)
        buildings.sign("A. VIDAL", 1.9, .46, "1c3438", "f0cc70", wear=.05, at=(-.6, -.09, 3))
        _mansard()
        _turret(at=(1.7, -.15, 0))
        _ring_sign(at=(-2.5, -.08, 3.35))
        props.bell(at=(.28, -.22, 2.35), scale=.5)
        for step in range(2):
            box((1.7 + step * .5, .5 + step * .35, .18), (-.6, -.25 - step * .17, DECK - .1 - step * .18), stone())
