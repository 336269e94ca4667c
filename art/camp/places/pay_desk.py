"""The paymaster's desk. Its lock is laid out in the canvas pixels of its close-up."""
from ink import emblems
from ink.pen import drawing
from kit import game, props
from kit.core import *

from .plan import Plan

PLAN = Plan(420, 386)
HALF, FRONT, BACK, DEPTH = .8, .99, 1.03, .44
KEYHOLE = (243.75, 68.6)
WELL = .9  # the top of the baize in the well
INSIDE, WELL_FRONT, WELL_BACK = HALF - .075, .04, DEPTH - .05  # the well's inner faces: either side, front and back
FACING = (90, 0, 0)


def _gilt():
    return metal("e0b050", .32, "6e5426", .25, 9, .8)


def _outline(left, top, right, bottom, radius, mat, back=0):
    corners = [PLAN.at(x, y, back) for x, y in ((left, top), (right, top), (right, bottom), (left, bottom))]
    for start, end in zip(corners, corners[1:] + corners):
        rod(start, end, radius, mat)
        ball(radius * 1.5, start, mat)


@model
def dial():
    """A blued bar, the same at both ends, on an ivory face."""
    lathe([(.058, 0), (.058, .01), (.052, .013), (.05, .009), (0, .009)], (0, 0, 0), plain("f0e0b8", .5), FACING, 48)
    ring(.055, .0035, (0, -.012, 0), _gilt(), FACING, 48)
    extrude([(0, .055), (.011, .036), (.011, -.036), (0, -.055), (-.011, -.036), (-.011, .036)], .016, (0, -.02, 0),
            plain("0c1428", .8), bevel=.003)
    ball(.007, (0, -.029, 0), _gilt())


def _bezel(x, y):
    with group(PLAN.at(x, y, -.012)) as bezel:
        lathe([(.088, 0), (.086, .007), (.064, .009), (.061, 0)], (0, 0, 0), _gilt(), FACING, 48)
        for dx, dz in circle(.075, 8):
            rod((dx * .9, -.009, dz * .9), (dx * 1.1, -.008, dz * 1.1), .003, plain("20140c"))
    crisp(bezel)


def _scroll(x, y, side, up):
    turns = [(x + side * (7 + 15 * (1 - t) * math.cos(t * 11)), y + up * 15 * (1 - t) * math.sin(t * 11))
             for t in (i / 24 for i in range(22))]
    stem = [(x + side * 72, y + up * 4), (x + side * 52, y - up * 9), (x + side * 32, y - up * 10)]
    tube([PLAN.at(*point, -.012) for point in stem + turns], .003, _gilt(), steps=2)


@model
def _escutcheon():
    """Its two arrows say that a key is to be turned here."""
    half = spline([(0, .128), (.018, .1), (.05, .084), (.076, .045), (.084, 0), (.076, -.045), (.05, -.084),
                   (.018, -.1), (0, -.118)], 4)
    outline, engraved = half + [(-x, z) for x, z in half[-2:0:-1]], plain("20140c")
    extrude(outline, .008, (0, 0, 0), _gilt(), bevel=.003)
    extrude([(x * .88, z * .88) for x, z in outline], .002, (0, -.0055, 0), plain("e0d0a8", .5))
    for start in (40, 220):
        with group((0, -.007, 0), (0, 80 - start, 0)):
            tube([(x, 0, z) for x, z in circle(.056, 9, start=80, end=20)], .0028, engraved)
            extrude([(.0425, .017), (.0635, .024), (.059, -.002)], .002, (0, -.001, 0), engraved)
    stain = [(x * U(.019, .022), z * (.03 if z > 0 else U(.055, .08))) for x, z in circle(1, 26)]
    extrude(stain, .001, (0, -.0075, 0), material("3c1c0c", "7c4018", 30))
    # The key's shank goes into the round of the keyhole, about which it turns.
    extrude(circle(.018, 16, (0, 0), -58, 238) + [(-.016, -.053), (.016, -.053)], .001, (0, -.009, 0),
            plain("080404"))


def _lock():
    box((.66, .02, .63), PLAN.at(240, 129), material("183838", "285450", 14, .5, bump=.3, cracks=.3))
    _outline(100, -4, 380, 262, .012, polished("4c2410", "b06c34", 2), -.012)
    _outline(110, 6, 370, 252, .003, _gilt(), -.012)
    crisp(_escutcheon(at=PLAN.at(*KEYHOLE, -.014)))
    with group(PLAN.at(236, 178, -.012)):
        decal(emblems.quill(256, (244, 208, 120)), .13, (0, -.001, 0))
    for side in (-1, 1):
        _scroll(240 + side * 8, 124, side, 1)
    centres = [(one["x"], one["y"]) for one in game.layout("E221ESCRITORIO")["pictures"] if "dial" in one["file"]]
    for centre in centres:
        _bezel(*centre)
    with group(name="dials"):
        for centre in centres:
            dial(at=PLAN.at(*centre, -.012))


def _drawer(left, top, right, bottom, walnut):
    middle = PLAN.at((left + right) / 2, (top + bottom) / 2)
    box(((right - left) / PLAN.scale, .03, (bottom - top) / PLAN.scale), middle, walnut, bevel=.008)
    _outline(left + 10, top + 10, right - 10, bottom - 10, .002, plain("d0a060"), -.015)
    box((.11, .006, .035), middle + Vector((0, -.017, .015)), _gilt())
    tube([middle + Vector((x, -.028, z + .015)) for x, z in circle(.04, 7, start=180, end=360)], .005, _gilt())


def _well():
    """The planked hollow under the lid, its floor lined with green baize."""
    planks = wood(None, "140c08", "3c2814")
    boxes([((HALF * 2 - .1, .02, .066), (0, DEPTH - .04, BACK - .05 - i * .07)) for i in range(5)] +
          [((.03, DEPTH - .06, .3), (side * (HALF - .06), DEPTH / 2, .84)) for side in (-1, 1)] +
          [((HALF * 2 - .1, DEPTH - .06, .02), (0, DEPTH / 2, WELL - .012))], planks)
    box((HALF * 2 - .16, DEPTH - .1, .004), (0, DEPTH / 2 + .01, WELL - .002), cloth("2e4a36"))


@drawing(500, 200, washes=True)
def _stains(pen):
    """Where the baize was rubbed by pay bags, and ink was spilt on it."""
    for x, y, radius in ((250, 120, 34), (90, 60, 18), (420, 150, 22), (330, 30, 12), (170, 170, 16), (60, 150, 10)):
        pen.wash([(x + u * U(.7, 1.3), y + v * U(.5, .9)) for u, v in circle(radius, 22)], (18, 26, 18), .16, 5)


@drawing(200, 200, washes=True)
def _blots(pen):
    """A blotter's page: the mirrored ghosts of signatures, and the dabs of a pen wiped on it."""
    for y in range(30, 190, 26):
        x = U(20, 60)
        pen.line([(x + k * 11, y + 5 * math.sin(k * U(1.1, 1.7))) for k in range(int(U(6, 13)))], U(1.2, 2))
    for x, y, radius in ((150, 60, 10), (60, 150, 7), (130, 160, 5), (170, 120, 4)):
        pen.wash([(x + u * U(.7, 1.3), y + v * U(.7, 1.3)) for u, v in circle(radius, 14)], (30, 34, 70), .5, 2)


def fittings(inside=INSIDE, front=WELL_FRONT, back=WELL_BACK):
    """The well's stained baize between walnut compartments, where nothing may pass for a thing to take: the pay rolls
    lie dark in the left one's shade, and the right ones are lined, the far one in leather and the near one with the
    blotter, flat and bare. The arguments are the well's inner faces, its sides at either hand and its front and back
    boards, for a desk that is drawn narrower or deeper than it is."""
    decal(_stains((1500, 600), (24, 34, 24)), inside * 2, (0, (front + back) / 2, WELL + .001), (-90, 0, 0),
          height=back - front)
    walnut, gilt = polished("2c160c", "8c5830", 2), plain("d0a060", .4)
    left, right, cross = -.68 * inside, .645 * inside, front + .585 * (back - front)
    for size, centre in (((.018, back - front, .05), (left, 0, 0)), ((.018, back - front, .05), (right, 0, 0)),
                         ((inside - right, .016, .04), ((inside + right) / 2, cross, 0))):
        x, y = centre[0], centre[1] or (front + back) / 2
        box(size, (x, y, WELL + size[2] / 2), walnut, bevel=.004)
        box((size[0] + .002, size[1], .003), (x, y, WELL + size[2] + .001), gilt)

    with group(((left - inside) / 2, 0, WELL)):
        for i, (x, z) in enumerate(((-.04, .019), (0, .019), (.04, .019), (-.02, .054), (.02, .054))):
            length = U(.15, .19)
            end = back - .004 - U(0, .012)
            rod((x, end - length, z), (x, end, z), .019, paper(("3c3628", "36301f", "403a2c")[i % 3]))
            for band in (.25, .75):
                y = end - length * band
                rod((x, y - .006, z), (x, y + .006, z), .0196, paper("241c16"))

    middle, wide = (inside + right) / 2, inside - right - .02
    box((wide, back - cross - .03, .003), (middle, (cross + back) / 2, WELL + .0015),
        material("1c0c08", "3c2014", 12, .8))
    long = cross - front - .02
    box((wide, long, .003), (middle, (cross + front) / 2, WELL + .0015), paper("5c4440"))
    decal(_blots((400, 400), (28, 30, 56)), wide - .02, (middle, (cross + front) / 2, WELL + .0032), (-90, 0, 0),
          height=long - .02)
    props.cobweb(.6, "left", at=(-inside + .002, back - .002, WELL + .09), turn=(90, 0, 180), scale=.15)


@model
def pay_desk():
    """Its parts are the "dials" and the "lid", which is hinged at the back and lined with red baize."""
    with seeded("desk"):
        walnut, dark = polished("2c160c", "8c5830", 2), polished()
        box((HALF * 2, .03, FRONT - .1), (0, .025, FRONT / 2 + .05), dark)
        for side in (-1, 1):
            extrude([(0, .1), (DEPTH, .1), (DEPTH, BACK), (0, FRONT)], .045,
                    (side * (HALF - .02), .005, 0), walnut, 90)
            lathe([(.03, 0), (.06, .04), (.035, .08), (.05, .11)], (side * (HALF - .07), .06, 0), dark)
            for top in (-6, 86, 178):
                _drawer(240 + side * 236 - 82, top, 240 + side * 236 + 82, top + 86, walnut)
        _drawer(-78, 274, 558, 330, walnut)
        boxes([((HALF * 2 + .02, .07, .035), (0, .01, z)) for z in (.11, FRONT - .02)], walnut)
        _lock()
        _well()
        slope = math.degrees(math.atan2(BACK - FRONT, DEPTH))
        with group((0, DEPTH, BACK), (slope, 0, 0), name="lid"):
            box((HALF * 2 - .04, DEPTH - .02, .02), (0, .01 - DEPTH / 2, 0), walnut)
            box((HALF * 2 - .22, DEPTH - .14, .004), (0, -DEPTH / 2, .011), leather("38685c"))
            box((HALF * 2 - .14, DEPTH - .1, .004), (0, -DEPTH / 2, -.011), cloth("c83828"))
            for x in (-.55, 0, .55):
                box((.09, .14, .006), (x, -.07 if x else .09 - DEPTH, -.015), _gilt())


@model
def pigeonholes():
    """A rack of pay rolls. Its origin is the middle of its bottom edge, against the wall."""
    boxes([((HALF * 2, .24, .025), (0, -.12, z)) for z in (0, .19, .38)] +
          [((.02, .22, .38), (HALF * (i / 3.5 - 1) * .98, -.12, .19)) for i in range(8)] +
          [((HALF * 2, .02, .38), (0, -.01, .19))], polished("2c160c", "8c5830", 2))
    for i in range(7):
        for z in (.04, .23):
            for k in range(rnd.randrange(4)):
                x = HALF * ((i + .5) / 3.5 - 1) + (k - 1) * .055
                rod((x, -U(.23, .27), z), (x, -.03, z), .026, paper())
