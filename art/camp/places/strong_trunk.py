"""The iron-bound trunk that the rigger walled up, and its padlock."""
from kit import buildings, props
from kit.core import *
from kit.props import artwork

WIDTH, DEPTH, BODY, BED = 1.2, .62, .44, .3
STAPLE = Vector((0, -DEPTH / 2 - .04, BODY - .075))
BANDS = (-.57, -.27, .27, .57)


def _arch(grow=0):
    """The lid's section, from its front edge over to the hinge."""
    return [(-DEPTH - grow, 0), *((-DEPTH / 2 + x * (DEPTH / 2 + grow), .07 + z * (.17 + grow))
                                  for x, z in circle(1, 13, start=180, end=0)), (grow, 0)]


def _vault(left, right, grow, mat):
    rings = [[(x, y, z) for y, z in _arch(grow)] for x in (left, right)]
    count = len(rings[0])
    mesh(rings[0] + rings[1], [(i, count + i, count + i + 1, i + 1) for i in range(count - 1)], mat, smooth=50,
         along=0).modifiers.new("thickness", "SOLIDIFY").thickness = .008


def _lid(paint, bands, lining):
    section = _arch()
    for (y0, z0), (y1, z1) in zip(section, section[1:]):
        box((WIDTH, math.hypot(y1 - y0, z1 - z0), .02), (0, (y0 + y1) / 2, (z0 + z1) / 2), paint,
            (math.degrees(math.atan2(z1 - z0, y1 - y0)), 0, 0), .003)
    _vault(-.58, .58, -.022, lining)
    for side in (-1, 1):
        extrude(section, .024, (side * (WIDTH / 2 - .012), 0, 0), paint, 90)
    for x in BANDS:
        _vault(x - .036, x + .036, .018, bands)
        for y, z in _arch(.02)[1::2]:
            ball(.012, (x, y, z), brass(), sides=10)
    box((WIDTH + .03, .03, .04), (0, -DEPTH - .006, .02), bands)
    extrude([(-.05, .09), (.05, .09), (.036, -.02), *circle(.042, 8, (0, -.08), 0, -180), (-.036, -.02)], .012,
            (0, -DEPTH - .03, 0), brass(), holes=[circle(.02, 10, (0, -.075))])


def _rumpled(left, right, level):
    def surface(u, v):
        x, y = left + (right - left) * u, (v - .5) * .555
        tuck = .04 * (abs(2 * u - 1) ** 14 + abs(2 * v - 1) ** 14)
        return x, y, level - tuck - .045 * abs(noise.noise((x * 7 + y * 4, y * 3.5, level * 50)))
    return surface


def _linen():
    sheet(_rumpled(-.555, .555, BED - .02), cloth("28405c", 8), steps=(90, 50))
    sheet(_rumpled(-.07, .38, BED), cloth("b8b49c", 12), steps=(60, 70), turn=-2, thick=.006)
    for i, colour in enumerate(("3c6858", "943828")):
        folded = printed(artwork.plaid(colour, across=False), repeat=.12)
        sheet(_rumpled(-.555, -.27 - i * .05, BED + .015 + i * .025), folded, steps=(40, 60), turn=2 - i * 3,
              thick=.012)
    props.bedroll("8c5430", at=(.46, 0, BED - .08), turn=90, scale=.75)


@model
def strong_trunk():
    """Its part "lid" turns about X."""
    with seeded("trunk"):
        paint, bands = wood("34686c", wear=.3, scale=2), metal("4c4848", .45, "744428", .35, 3, .5)
        lining = buildings.wallpaper("c8ac7c", "8c4438", "stripes", .14)
        for turn, length, out in ((0, WIDTH, DEPTH), (180, WIDTH, DEPTH), (90, DEPTH, WIDTH), (-90, DEPTH, WIDTH)):
            with group(turn=turn):
                y = -out / 2
                boxes([((length - .062 * (length == DEPTH), .03, .108), (0, y + .015, .055 + i * .11))
                       for i in range(4)], paint, bevel=.004)
                box((length - .06, .006, BODY - .02), (0, y + .034, BODY / 2), lining)
                xs = BANDS if length == WIDTH else (-.28, .28)
                boxes([((.072, .016, BODY), (x, y - .005, BODY / 2)) for x in xs] +
                      [((length + .018, .02, .04), (0, y, z + length * .002)) for z in (.02, BODY - .02)], bands)
                for x in xs:
                    for z in (.11, .2, .29, .38):
                        ball(.012, (x, y - .013, z), brass(), sides=10)
                for side in (-1, 1):
                    rounded((.11, .04, .09), (side * (length / 2 - .04), y, .045), brass(), .015)
                if length == DEPTH:
                    box((.2, .016, .08), (0, y - .005, .33), brass())
                    ring(.085, .015, (0, y - .03, .26), brass(), (80, 0, 0))
        box((WIDTH, DEPTH, .03), (0, 0, .03), lining)
        _linen()
        rounded((.15, .014, .13), (0, -DEPTH / 2 - .004, STAPLE.z - .01), bands, .006)
        ring(.022, .007, STAPLE, steel(), (0, 90, 0))
        for x, letter in ((-.42, "R"), (.42, "O")):
            lettering(letter, .13, (x, -DEPTH / 2 - .002, .23), cloth("e0c888"))
        with group((0, DEPTH / 2, BODY + .004), name="lid"):
            _lid(paint, bands, lining)


@model
def trunk_lid(open=0):
    """The lid alone, raised by `open` degrees about its hinge, which is its origin."""
    with seeded("trunk"):
        paint, bands = wood("34686c", wear=.3, scale=2), metal("4c4848", .45, "744428", .35, 3, .5)
        with group(turn=(-open, 0, 0)):
            _lid(paint, bands, buildings.wallpaper("c8ac7c", "8c4438", "stripes", .14))


@model
def padlock():
    """Hangs from its origin, 0.26 long."""
    tube([(-.046, 0, -.12), *((x, 0, z) for x, z in circle(.046, 7, (0, -.052), 180, 0)), (.046, 0, -.12)], .012,
         steel())
    half = [(.06, -.105), (.08, -.125), (.078, -.19), (.045, -.24), (0, -.262)]
    outline = spline(half + [(-x, z) for x, z in half[-2::-1]], 3)
    body = metal("f0bc50", .4, "8c6428", .15, 8, .5)
    extrude(outline, .04, (0, 0, 0), body, bevel=.006)
    tube([(x * .84, -.024, -.178 + (z + .178) * .84) for x, z in outline], .004, brass(), steps=1, closed=True)
    extrude(circle(.017, 12, (0, -.16), -55, 235) + [(-.015, -.21), (.015, -.21)], .004, (0, -.027, 0), plain("0c0806"))
