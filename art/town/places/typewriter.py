"""The sheriff's typewriter, and the desk whose drawer it unlocks."""
from ink import emblems

from kit.core import *

ROWS = ("qwertyuiop", "asdfghjkl", "zxcvbnm")
ROW_LEVELS = (.09, .07, .052)
KEY_TILT = 36
DESK_TOP = .78


def star_badge(width, at, turn=0):
    """The lock's emblem on a brass boss, facing -Y."""
    with group(at, turn) as root:
        cylinder(width * .54, width * .06, (0, 0, 0), brass(), (90, 0, 0), 36)
        cylinder(width * .47, width * .07, (0, 0, 0), plain("f0d488"), (90, 0, 0), 36)
        decal(emblems.badge(256, (34, 20, 12), emblem=emblems.sheriff_star), width, (0, -width * .075, 0))
    return root


def _key(letter, at):
    with group(at, (KEY_TILT, 0, 0)):
        crisp(lathe([(.004, -.012), (.0185, -.008), (.0192, 0), (.018, .002), (.0162, 0)], (0, 0, 0), brass(9)))
        crisp(cylinder(.0165, .002, (0, 0, -.002), material("dcc89c", "f6ecd0", 14, bump=0, stain=0)))
        lettering(letter.upper(), .0175, (0, 0, .0004), plain("160e0a"), (-90, 0, 0), "sans", .023, .0004)
    tube([at + Vector((0, .004, -.008)), (at.x, at.y + .012, at.z - .026), (at.x, .085, .045)], .0022, steel(), steps=1)


def _basket(body):
    """The fan of type bars, between the ribbon's spools."""
    with group((0, .118, .128), (-48, 0, 0)):
        with group(scale=(1, 1, .52)):
            extrude(circle(.108, 24, start=180, end=360), .004, (0, .006, 0), plain("0c0a0a"))
            for (x, z), (u, v) in zip(circle(.1, 27, start=186, end=354), circle(.03, 27, start=186, end=354)):
                rod((x, -.004, z), (u, 0, v), .0024, steel(), 6)
            tube([(x, -.006, z) for x, z in circle(.108, 14, start=180, end=360)], .005, brass())
            extrude(circle(.033, 12, start=180, end=360), .006, (0, -.004, 0), brass())
    for side in (-1, 1):
        rounded((.125, .075, .09), (side * .172, .112, .066), body, .014)
        with group((side * .165, .104, .112), (14, 0, 0)):
            cylinder(.029, .012, (0, 0, 0), cloth("a02018"))
            extrude(circle(.034), .003, (0, 0, .014), brass(), (-90, 0, 0),
                    [circle(.007, 10, centre) for centre in circle(.02, 6)])
            ball(.006, (0, 0, .016), steel())
        beam((side * .15, .122, .125), (0, .114, .138), .007, cloth("a02018"), .002)


def _carriage(body):
    with group((.012, .15, .138)):
        rod((-.21, 0, 0), (.21, 0, 0), .023, plain("1c1816", .5), 24)
        rod((-.25, -.02, .019), (.25, -.02, .019), .0025, steel())
        box((.47, .04, .02), (0, .02, -.02), body)
        for side in (-1, 1):
            rod((side * .21, 0, 0), (side * .228, 0, 0), .029, brass(), 24)
            lathe([(.006, 0), (.006, .018), (.022, .022), (.024, .036), (0, .042)], (side * .228, 0, 0), polished(),
                  (0, side * 90, 0))
            rod((side * .07, -.02, .019), (side * .09, -.02, .019), .005, brass())
        tube([(-.22, 0, .025), (-.26, -.02, .04), (-.275, -.07, .03), (-.27, -.1, .02)], [.004, .004, .005, .008],
             steel())
        rod((-.132, 0, 0), (.108, 0, 0), .0238, paper(), 24)
        sheet(lambda u, v: ((u - .55) * .24, .012 + .05 * v + .04 * v ** 4, .018 + .15 * v), paper())
        lettering("SHERIFF  TULL", .013, (-.012, .017, .045), plain("3a281c"), (-18, 0, 0), thick=.0004)
        decal(emblems.sheriff_star(256, (58, 40, 28)), .06, (-.012, .042, .118), (-24, 0, 0))


@model
def typewriter(keys=None, corners=None):
    """0.48 wide, its origin under the middle row. `keys` gives the places of the 26 key tops, row by row. `corners`,
    a left and a right x inside the sides (.229), cuts the front corners back on a slant to there, as on the close-up."""
    body, line = metal("1c2a26", .28, "5a4028", .1, 6, 0), plain("d8a848", .4, .5)
    keys = keys or [Vector((.042 * i - .189 + (0, .011, .031)[row], .043 * (1 - row), ROW_LEVELS[row]))
                    for row, letters in enumerate(ROWS) for i in range(len(letters))]
    for letter, at in zip("".join(ROWS), keys):
        _key(letter, at)
    back = .04  # where the cuts begin, beside the top row
    left, right = corners or (-.229, .229)
    well = [(-.22, .16), (.22, .16), (.22, back), (right - .009, -.1), (left + .009, -.1), (-.22, back)]
    extrude(well, .01, (0, 0, .017), plain("100c0a"), (-90, 0, 0))
    rounded((.44, .1, .085), (0, .13, .05), body, .01)
    for side, edge in ((-1, left), (1, right)):
        beam((side * .1 - .02, -.08, .03), (side * .1 - .02, .05, .02), .004, steel())
        if not corners:
            extrude([(-.125, 0), (.19, 0), (.19, .11), (.08, .11), *spline([(.06, .085), (0, .055), (-.125, .036)])],
                    .02, (side * .229, 0, 0), body, 90)
            tube([(side * .229, y, z) for y, z in ((.06, .086), (0, .056), (-.12, .037))], .0014, line)
            continue
        # The plate runs straight back from the top row and slants in towards the front.
        profile = [(back, 0), (.19, 0), (.19, .11), (.08, .11), (.06, .085), (back, .077)]
        slant = Vector((edge - side * .229, -.125 - back, 0))
        with group((side * .229, back, 0), (0, 0, math.degrees(math.atan2(slant.x, -slant.y)))):
            extrude([(-slant.length, 0), (0, 0), (0, .077), (-slant.length, .036)], .02, (0, 0, 0), body, 90)
            tube([(0, y, z) for y, z in ((0, .078), (-slant.length, .037))], .0014, line)
        extrude(profile, .02, (side * .229, 0, 0), body, 90)
        tube([(side * .229, y, z) for y, z in ((.06, .086), (back, .078))], .0014, line)
    rounded((.27, .017, .01), (-.02, -.079, .036), polished("4a2410", "b06c34", 5), .004)
    left, right = left - .011, right + .011
    rounded((right - left, .04, .036), ((right + left) / 2, -.122, .018), body, .009)
    for y in (-.108, -.136):
        box((right - left - .05, .0016, .001), ((right + left) / 2, y, .0362), line)
    lettering("MALASUERTE", .015, ((right + left) / 2, -.122, .0364), line, (-90, 0, 0), thick=.0004, spacing=1.25)
    cylinder(.02, .04, (.168, -.052, 0), body)
    star_badge(.058, (.168, -.056, .044), (KEY_TILT - 90, 0, 0))
    _basket(body)
    _carriage(body)


def _drawer(oak):
    """Shallow and lined with baize; its origin is the middle of the top of its front."""
    box((.96, .025, .105), (0, 0, -.052), oak)
    box((.9, .008, .07), (0, -.014, -.052), polished("4a2410", "b0703a"))
    box((.92, .5, .01), (0, .26, -.045), cloth("5a1c20"))
    boxes([((.018, .5, .09), (x, .26, -.048)) for x in (-.46, .46)], wood(None, "8a6038", "d8b078"))
    star_badge(.082, (0, -.018, -.052))
    for x in (-.3, .3):
        tube([(x - .05, -.02, -.04), (x - .04, -.035, -.065), (x + .04, -.035, -.065), (x + .05, -.02, -.04)], .006,
             brass())


@model
def desk():
    """1.9 x 0.85, its origin on the floor under the middle of its front edge. Part: "drawer"."""
    oak = polished("34190c", "8e5428")
    box((1.9, .85, .035), (0, .425, DESK_TOP - .0175), oak)
    box((1.62, .66, .004), (0, .42, DESK_TOP), cloth("3c5c48"))
    box((1.8, .04, .6), (0, .78, .45), oak)
    with group((0, .025, DESK_TOP - .04), name="drawer"):
        _drawer(oak)
    for x in (-.7, .7):
        box((.42, .78, .7), (x, .43, .4), oak)
        box((.46, .82, .08), (x, .43, .04), oak)
        box((.32, .02, .56), (x, .035, .42), polished())
        box((.22, .02, .46), (x, .025, .42), oak)
