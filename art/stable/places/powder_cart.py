"""The teamster's blasting cart. Its locker's door runs up behind the name board, on the rake of the tail."""
from kit import buildings, props
from kit.core import *

LINTEL, SILL, HALF, RAKE = 2, 1.13, .35, .102
LENGTH, WIDTH, TOP = 1.75, 1.15, 2.52


def _raked(x, z, y=0):
    return Vector((x + (LINTEL - z) * RAKE, y, z))


def _plank(left, right, low, high, y, mat, thick=.035):
    corners = [_raked(x, z).xz for x, z in ((left, low), (right, low), (right, high), (left, high))]
    return extrude(corners, thick, (0, y, 0), mat)


def _burst(radius, rays):
    return [(x * (.5 if i % 2 else 1), z * (.5 if i % 2 else 1)) for i, (x, z) in enumerate(circle(radius, rays * 2))]


def _door():
    paint = wood("b83c28", wear=.3)
    for i in range(5):
        left = -HALF + i * HALF * .4
        _plank(left, left + HALF * .4 - .003, SILL, LINTEL + .035, -.01, paint)
    _plank(-HALF, HALF, SILL, LINTEL + .035, .012, plain("20120c"), .01)
    for z in (SILL, LINTEL - .17):
        _plank(-HALF, HALF, z, z + .075, -.032, iron(.45), .012)
        for i in range(6):
            ball(.012, _raked(-.3 + i * .12, z + .038, -.04), steel(), sides=8)
    for radius, y, colour in ((.2, -.03, "f4e0a8"), (.11, -.033, "e8902c")):
        extrude(_burst(radius, 11), .002, _raked(0, 1.6, y), material(shade(colour, .8), colour, 5), bevel=0)
    tube([_raked(x, z, y) for x, z, y in ((-.1, 1.38, -.03), (-.09, 1.33, -.08), (.09, 1.33, -.08), (.1, 1.38, -.03))],
         .014, brass())
    extrude([(-.07, 0), (-.04, .05), (-.01, .035), (.02, .085), (.04, .04), (.07, 0)], .004,
            _raked(0, SILL, -.041), plain("100a08"), bevel=0)


def _body():
    paint, trim, lining = wood("48705c", wear=.35), wood("e0b858", wear=.3), wood(None, "281c14", "60442c")
    for i in range(6):
        low = .95 + i * .18
        for left, right in ((-.55, LENGTH),) if i == 0 else ((-.55, -HALF), (HALF, LENGTH)):
            _plank(left, right, low, low + .174, .02, paint)
    box((LENGTH + .4, WIDTH, .08), (LENGTH / 2 - .2, WIDTH / 2 + .04, SILL - .045), lining)
    buildings.wall(-.5, LENGTH, .95, TOP, "planks", mat=lining, y=.42, ruin=0)
    for x in (-.48, .5, LENGTH):
        box((.04, WIDTH, TOP - .95), (x, WIDTH / 2 + .04, (TOP + .95) / 2), lining if x == .5 else paint)
    props.straw(.7, .3, 900, at=(.08, .22, SILL))
    for x in (-.56, 1.02, LENGTH):
        _plank(x - .04, x + .04, .9, LINTEL, -.015, trim, .06)
    _plank(-.58, LENGTH + .04, .9, 1, -.025, trim, .07)
    for side, name in ((-1, "left runner"), (1, "right runner")):
        with group(name=name):
            _plank(*sorted((side * HALF, side * (HALF + .055))), SILL - .06, LINTEL, -.02, iron(.6), .05)
            for i in range(5):
                ball(.012, _raked(side * (HALF + .028), SILL + .06 + i * .18, -.047), steel(), sides=8)
    buildings.sign("ROAN & Co.", LENGTH + .62, .42, "243c38", "f0d890", "e0b858",
                   at=(LENGTH / 2 - .31, -.03, LINTEL + .235))
    for x in (.75, 1.43):
        extrude([(-.2, 0), (0, .3), (.2, 0), (0, -.3)], .012, (x, -.003, 1.62), trim,
                holes=[[(-.16, 0), (0, .24), (.16, 0), (0, -.24)]])
        extrude(_burst(.1, 8), .01, (x, -.003, 1.62), trim)


def _hood():
    """Canvas over hoops, reaching out above the driver, with a scalloped edge."""
    canvas, half, start, length = cloth("ece0c4"), WIDTH / 2 + .16, -.75, LENGTH + 1.45

    def arch(u, v):
        return (start + u * length, WIDTH / 2 - math.cos(v * math.pi) * half,
                TOP + .03 + .3 * math.sin(v * math.pi) * (1 - .1 * abs(math.sin(u * 5 * math.pi))))

    sheet(arch, canvas, steps=(40, 16), thick=.02)
    extrude([arch(0, i / 12)[1:] for i in range(13)], .02, (start + .2, 0, 0), canvas, 90)
    for y in (WIDTH / 2 - half - .015, WIDTH / 2 + half):
        rod((start, y, TOP + .04), (start + length, y, TOP + .04), .018, wood("b83c28"))
        for i in range(20):
            tongue = [(.08, 0), (-.08, 0), *circle(.08, 7, (0, -.03), 180, 360)]
            extrude(tongue, .004, (start + (i + .5) * length / 20, y, TOP + .03), cloth("b8402c") if i % 2 else canvas,
                    (U(-12, 4), 0, 0))
    for y in (.03, WIDTH - .03):
        tube([(LENGTH + .05, y, 1.9), (LENGTH + .2, y, 2.35), (LENGTH + .65, y - .1, TOP + .03)], .012, iron())


@model
def powder_cart():
    """Its side faces -Y, the door (the part "door") over the origin, and its shafts point along +X."""
    with seeded("powder cart"):
        _body()
        _hood()
        with group(name="door"):
            _door()
        for y in (-.2, WIDTH + .25):
            props.wagon_wheel(.68, 0, paint="d8a040", at=(1.2, y, -.03))
        props.wagon_wheel(.45, 0, paint="d8a040", at=(-.2, WIDTH + .25, -.03))
        for x, z in ((1.2, .68), (-.2, .45)):
            beam((x, -.25, z), (x, WIDTH + .25, z), .09, wood())
            box((.14, WIDTH, .95 - z), (x, WIDTH / 2, (.95 + z) / 2), wood())
        for i in range(3):
            box((.5 - i * .06, .3, .135), (-.2, -.02, .07 + i * .135), wood(None, "38281c", "8c7050"), U(-24, 24))
        for y in (.1, WIDTH - .1):
            tube([(LENGTH - .3, y, .9), (LENGTH + .8, y, .8), (LENGTH + 1.7, y, .4), (LENGTH + 2.5, y, .04)], .04,
                 wood("b83c28"))
        box((.7, WIDTH, .05), (LENGTH + .4, WIDTH / 2, .95), wood())
        box((.42, WIDTH, .42), (LENGTH + .3, WIDTH / 2, 1.18), wood("48705c"))
        rounded((.46, WIDTH, .11), (LENGTH + .32, WIDTH / 2, 1.44), leather(), .05)
        props.lantern(4, .25, at=(LENGTH + .5, -.05, TOP - .05))
