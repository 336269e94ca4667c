"""What is left of the goldsmith's foundry: a brick furnace among the stumps of its walls."""
from kit import buildings, props
from kit.core import *
from kit.nature import all as nature

MOUTH = (0, 0, .52)             # the middle of the oven's door
SEAT = (.095, .28, .83)           # the ring that holds the crucible
LEFT, RIGHT = -.58, .72


def _bricks(width, bottom, top, depth, at, holes=(), tones=("54281e", "b86c48")):
    """A block of brickwork, `at` the middle of its front."""
    mat = stone(*tones, 1.5)
    with group(at):
        buildings.wall(-width / 2, width / 2, bottom, top, "brick", holes=holes, mat=mat, pitch=.085)
        for side in (-1, 1):
            with group((side * (width / 2 + .002), depth / 2, 0), side * 90):
                buildings.wall(-depth / 2, depth / 2, bottom, top, "brick", mat=mat, pitch=.085)
        box((width - .04, .05, top - bottom), (0, depth - .03, (top + bottom) / 2), mat)


def _oven():
    cast, soot = metal("48525c", .5, "7a4424", .22, 3, .35), material("0c0a0a", "241c18")
    x, _, z = MOUTH
    boxes([((.04, .6, .45), (side * .27, .36, z)) for side in (-1, 1)] + [((.56, .04, .45), (0, .55, z))] +
          [((.56, .6, .03), (0, .35, z + side * .2)) for side in (-1, 1)], soot)
    boxes([((.02, .45, .02), (i * .06, .22, z - .17)) for i in range(-3, 4)], iron())
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    extrude([(a * .29, b * .215) for a, b in corners], .04, (x, -.005, z), cast,
            holes=[[(a * .225, b * .16) for a, b in corners]])
    with group((-.245, -.045, z), name="oven door") as door:
        rounded((.47, .025, .335), (.245, 0, 0), cast, .012)
        for y in (-.014, .014):
            tube([(.245 + a * .2, y, b * .135) for a, b in corners], .007, brass(), steps=1, closed=True)
        flame = spline([(0, -.1), (.07, -.06), (.075, .02), (.045, 0), (.03, .06), (-.005, .115), (-.02, .04),
                        (-.045, .06), (-.075, -.03)], 4, True)
        extrude(flame, .045, (.235, 0, 0), metal("f0a038", .4, amount=.05, metallic=.3))
        for height in (-.1, .1):
            cylinder(.016, .07, (0, 0, height - .035), brass())
        tube([(.41, -.01, .06), (.41, -.05, .04), (.41, -.05, -.04), (.41, -.01, -.06)], .011, brass())
    crisp(door)
    box((.5, .03, .12), (0, -.005, .17), soot)
    boxes([((.02, .02, .13), (i * .07, -.025, .17)) for i in range(-3, 4)], cast)


def _hob():
    """A slate slab, in which a black hole and three claws wait for something round."""
    x, y, z = SEAT
    extrude([(LEFT - .06, -.04), (RIGHT + .06, -.04), (RIGHT + .06, .8), (LEFT - .06, .8)], .07, (0, 0, z - .045),
            stone("40464c", "747c80", 1.5), (-90, 0, 0), [circle(.2, 24, (x, y))], .012)
    with group(SEAT) as seat:
        lathe([(.27, -.012), (.26, .004), (.19, .004), (.18, -.14), (0, -.14)], (0, 0, 0), plain("201c1e", .6))
        ring(.215, .016, (0, 0, .004), brass())
        for a, b in circle(1, 3, start=90, end=450):
            tube([(a * .29, b * .29, 0), (a * .26, b * .26, .06), (a * .2, b * .2, .06)], .017, iron(.1))
    crisp(seat)


@model
def furnace():
    middle = (LEFT + RIGHT) / 2
    _bricks(RIGHT - LEFT, 0, .76, 1.4, (middle, 0, 0),
            [(-.25 - middle, .25 - middle, MOUTH[2] - .18, MOUTH[2] + .18)])
    _oven()
    _hob()
    for width, bottom, top in ((1.2, .76, 1.7), (.98, 1.7, 1.96), (.76, 1.96, 3), (.64, 3, 4.1), (.78, 4.1, 4.3)):
        depth = min(width, .7)
        _bricks(width, bottom, top, depth, (middle, 1.1 - depth / 2, 0))
        box((width + .05, depth + .05, .045), (middle, 1.1, top), stone("6c5c4c", "b8a484") if top < 2 else iron(.6))
    with group((SEAT[0], .735, 1.32)):
        rounded((.46, .03, .42), (0, 0, 0), enamel("20383c", .12), .015)
        pot = [(-.16, .02), *spline([(-.105, -.02), (-.07, -.105), (.07, -.105), (.115, .02)], 4)]
        crisp(extrude(pot, .02, (0, -.02, .06), plain("f0d8a0")))
        ring(.035, .009, (.135, -.02, .035), plain("f0d8a0"), (90, 0, 0))
        for x, z in ((-.04, .105), (.045, .105), (0, .15)):
            ball((.04, .015, .03), (x, -.02, z), plain("f8b830"))
        extrude([(-.02, .05), (-.02, 0), (-.06, 0), (0, -.06), (.06, 0), (.02, 0), (.02, .05)], .02, (0, -.02, -.125),
                plain("e05030"))


def _stump(skyline, arch=None):
    """A wall of loose-laid stones under a broken skyline of (x, z), and an arch at (x, radius, springing) in it."""
    stones, left, right = [], skyline[0][0], skyline[-1][0]

    def height(x):
        return next(a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
                    for a, b in zip(skyline, skyline[1:]) if b[0] >= x)

    for row in range(16):
        x, z = left + U(0, .15), .1 + row * .2
        while x < right - .2:
            long = U(.24, .46)
            mid = min(x + long / 2, right)
            in_arch = arch and math.hypot(mid - arch[0], max(0, z - arch[2])) < arch[1] + .2
            if z < height(mid) + U(-.1, .1) and not in_arch:
                askew = (U(-3, 3), U(-3, 3), U(-4, 4))
                stones.append(((long - .008, U(.32, .38), .195), (mid, U(-.02, .02), z), askew))
            x += long
    roughen(boxes(stones, stone("84745c", "dcc8a0", 1.2), bevel=.035), .018, 7)
    if arch:
        x, radius, spring = arch
        out = radius + .17
        boxes([((.36, .44, .17), (x + a * out, 0, spring + b * out), (0, -math.degrees(math.atan2(b, a)), 0))
               for a, b in circle(1, 14, start=0, end=180)] +
              [((U(.34, .42), .44, .185), (x + side * out, 0, spring - i * .19)) for side in (-1, 1)
               for i in range(1, int(spring / .19) + 1)], stone("803c24", "c8805a", 1.5), bevel=.02)


@model
def foundry():
    """The origin is under the oven's door."""
    with seeded("foundry"):
        furnace()
        with group((-.5, 1.55, 0), 14):
            _stump([(-2.9, .5), (-2.5, 1.7), (-2, 2.5), (-1, 2.7), (-.3, 2.1), (.3, 2.3)], (-1.35, .58, 1.35))
            nature.vines((-2.3, -.25, 2.2), (-1.7, -.25, 2.45), 1.2, 12)
        with group((.6, 1.5, 0), -32):
            _stump([(0, 2.3), (.6, 1.8), (1.1, 1.1), (1.7, .9), (2.4, .3)])
            nature.vines((.2, -.22, 2), (.9, -.22, 1.4), .9, 9)
        with group((-3.2, .9, 0), -70):
            _stump([(0, .9), (.7, .55), (1.5, .25)])
        charred = wood(None, "181210", "5c4430")
        beam((1.5, -.1, .05), (1.3, .85, 1.2), .14, charred)
        boxes([((.22, .11, .075), (x + U(-.4, .4), y + U(-.3, .3), U(.03, .1)), (U(-25, 25), U(-25, 25), U(0, 180)))
               for x, y in ((-1, .7), (1.25, .1), (-2.3, .4)) for _ in range(14)], stone("70301e", "c8764a", 1.5))
        beam((-2.5, .75, .1), (-1.2, 1.3, 1.6), .13, charred)
        beam((-1.1, 1, .1), (-2.35, 1.05, 1.25), .12, charred)
        nature.outcrop((-1.85, 1.3, 0), .8, colours="5c5040 84745c dcc8a0")
        nature.plant(nature.sagebrush, (-1.9, 2.1, 0), 1.2)
        props.anvil(at=(-1.45, -.05, 0), turn=25, scale=.85)
