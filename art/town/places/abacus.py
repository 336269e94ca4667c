"""The hotel's abacus, and the keys and tassels that tell how to set it. It is laid out in its close-up's canvas px."""
from ink import clues, emblems

from kit import game
from kit.core import *

PX = 1 / 500
FOOT = 344  # the canvas y of its underside
ROWS = (48.25, 86.25, 133, 178.25, 223.75, 268.75)
COLOURS = ["%02x%02x%02x" % colour for colour in clues.ABACUS_COLOURS]
INK = (38, 22, 14)


def spot_at(x, y, out=0):
    return Vector((x - 240, -out, FOOT - y)) * PX


@model
def bead(row):
    """Lacquered, and threaded along X."""
    half = [(3, 9.9), (8, 9.9), (13, 7.6), (16, 4), (17, 0)]
    profile = [(r, -z) for r, z in half] + half[-2::-1]
    lacquer = material(shade(COLOURS[row], .78), shade(COLOURS[row], .92), 14, .24, bump=.02, vary=0, stain=0, rub=0)
    crisp(lathe([(r * PX, z * PX) for r, z in profile], (0, 0, 0), lacquer, (0, 90, 0), 28, 70))


@model
def tassel(row):
    """Hangs 0.2 below its origin."""
    silk = cloth(COLOURS[row], 12)
    rod((0, 0, 0), (0, 0, -.04), .006, silk)
    crisp(ball(.034, (0, 0, -.06), silk))
    ring(.022, .008, (0, 0, -.094), gold())
    for x, y in circle(1, 16):
        crisp(tube([(x * .012, y * .012, -.09), (x * .034, y * .03, -.13), (x * .046, y * .036, -.2)], .01, silk))


@model
def room_key():
    """Of black iron, lying level, 0.2 long."""
    mat = metal("2c2420", .5, amount=.05, metallic=.3)
    crisp([ring(.03, .0105, (-.06, 0, 0), mat, (90, 0, 0), 18), rod((-.03, 0, 0), (.1, 0, 0), .0105, mat),
           boxes([((.017, .01, .04), (x, 0, -.02)) for x in (.056, .086)], mat)])


@model
def key_badge(radius):
    """The emblem that the abacus shares with its clues. The origin is behind its middle."""
    cylinder(radius, radius * .12, (0, 0, 0), enamel("ecc860", 0), (90, 0, 0), 36)
    ring(radius, radius * .09, (0, -radius * .1, 0), brass(), (90, 0, 0), 36)
    decal(emblems.key(256, INK, rough=0), radius * 1.5, (0, -radius * .13, 0))


def _frame(timber):
    for side in (-1, 1):
        x = 240 + side * 105
        box((30 * PX, 44 * PX, 290 * PX), spot_at(x, 152, -6), timber, bevel=4 * PX)
        box((3 * PX, 2 * PX, 268 * PX), spot_at(x + side * 9, 158, 16), brass())
        for row, y in enumerate(ROWS):
            ball((7 * PX, 3 * PX, 7 * PX), spot_at(x - side * 2, y, 16), enamel(COLOURS[row], 0))
            ring(7.5 * PX, 1.3 * PX, spot_at(x - side * 2, y, 16.5), brass(), (90, 0, 0))
    box((256 * PX, 52 * PX, 22 * PX), spot_at(240, 13, -6), timber, bevel=4 * PX)
    crest = spline([(-118, 0), (-92, 12), (-60, 8), (-30, 24), (0, 32), (30, 24), (60, 8), (92, 12), (118, 0)], 4)
    extrude([(x * PX, z * PX) for x, z in crest], 16 * PX, spot_at(240, 4, 4), timber)
    box((190 * PX, 4 * PX, 280 * PX), spot_at(240, 155, -24), plain("3a2c24"))
    for y in ROWS:
        crisp(rod(spot_at(146, y), spot_at(334, y), 2.2 * PX, metal("f0cc78", .4, amount=.05, metallic=.5)))
    key_badge(17 * PX, at=spot_at(240, 11, 21.5), scale=(1, 1, .98))


def _drawer(timber):
    with group(spot_at(240, 318, 36), name="drawer"):
        box((196 * PX, 7 * PX, 36 * PX), (0, 0, 0), timber, bevel=2 * PX)
        for x in (-55, 55):
            ball(7 * PX, (x * PX, -8 * PX, 0), brass())
        sides = [((5 * PX, 150 * PX, 30 * PX), (x * PX, 76 * PX, -PX)) for x in (-92, 92)]
        boxes(sides, wood(None, "8a6038", "c89c68"))
        box((184 * PX, 150 * PX, 4 * PX), (0, 76 * PX, -13 * PX), cloth("701820", 10))


@model
def abacus(beads=True):
    """0.55 wide and 0.75 high, on a plinth with a secret drawer. Parts: "drawer", "bead ROW PLACE"."""
    with seeded("abacus"):
        timber = polished("2c180c", "84502c", 3)
        _frame(timber)
        boxes([((272 * PX, 164 * PX, 10 * PX), spot_at(240, y, -42)) for y in (295, 340)] +
              [((32 * PX, 154 * PX, 40 * PX), spot_at(x, 318, -42)) for x in (125, 355)], timber)
        _drawer(timber)
        for row, y in enumerate(ROWS if beads else ()):
            for place_ in range(5):
                with group(spot_at(160 + 20 * place_, y), name=f"bead {row} {place_}"):
                    bead(row)


def beads_to_the_right(root):
    """Those that the answer pushes across, by 80 px."""
    return [part(root, f"bead {row} {n}") for row, left in enumerate(game.answers()["abacus"]) for n in range(left, 5)]


@model
def luggage_tag():
    """The left suitcase's number, 0.24 wide."""
    corners = [(32, 3), (88, 3), (116, 28), (116, 147), (4, 147), (4, 28)]
    extrude([((x - 60) * .00212, (75 - y) * .0021) for x, y in corners], .002, (0, .002, 0), paper("e0c890"))
    decal(clues.luggage_tag(720, INK, side="left", washes=True), .24, (0, 0, 0))
    ring(.006, .002, (.07, -.001, .112), brass(), (90, 0, 0))
    string = [(.07, -.002, .112), (.11, -.008, .14), (.16, .01, .11), (.17, .02, .03), (.2, .03, -.01)]
    tube(string, .0025, cloth("c8a870"))
