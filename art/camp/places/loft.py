"""The rigger's loft, whose flue has been bricked up round a trunk."""
import types

from kit import buildings, moods, props
from kit.buildings import Window
from kit.core import *

from . import canvas_work

BACK, FLUE, POST = 5.75, 5.15, Vector((-1.37, 4.25, 0))
HOLE = Box(236.4, 194, 84, 72)
DAUB = ((-.42, .3), (0, .35), (.4, .32), (.44, -.02), (.2, -.1), (.1, -.3), (-.4, -.3), (-.36, 0))
CRACKS = (((.1, .33), (-.02, .12), (.02, -.04), (-.14, -.29)), ((-.02, .12), (-.2, .1), (-.34, .2)),
          ((.02, -.02), (.18, .08), (.38, .06)))
EYE = POST + Vector((.02, -.17, .385))
TRUNK = dict(at=(-.076, 4.62, 0), turn=15)


def _flue(cam):
    """Returns the bricks that the mallet knocks out, under their cracked daub."""
    left, right, low, high = cam.rect(HOLE, FLUE)
    x0, z0, kept, loose = (left + right) / 2, (low + high) / 2, [], []
    for row in range(40):
        z = .05 + row * .1
        half = max(.45, min(.9, .9 - (z - 1.5) * .6))
        joints = [-half, *(x for x in ((i + row % 2 / 2) * .2 for i in range(-5, 6)) if abs(x) < half - .04), half]
        for a, b in zip(joints, joints[1:]):
            x = (a + b) / 2
            weak = abs(x / (right - x0)) ** 4 + abs((z - z0) / (high - z0)) ** 4 < 1
            (loose if weak else kept).append(((b - a - .008, .1, .092), (x0 + x, FLUE + .05 + U(-.008, .008), z)))
        for side in (-1, 1):
            kept.append(((.1, .55, .092), (x0 + side * (half - .06), FLUE + .37, z)))
    boxes(kept, stone("502c28", "985c44", 1.5), bevel=.008)
    buildings.wall(x0 - .85, x0 + .85, 0, 1.5, "brick", "584038", y=6.55)
    for side in (-1, 1):
        box((.02, 1, 1.5), (x0 + side * .8, 6.1, .75), plain("2c2020"))
    boxes([((1.6, 1.35, .1), (x0, 5.95, z)) for z in (low - .07, 1.3)], stone("3c2824", "6c4838"))
    with group() as infill:
        boxes(loose, stone("a08058", "d0b080", 1.5), bevel=.008)
        edge = [(x * U(.88, 1.05), z * U(.85, 1.05)) for x, z in spline(DAUB, 4, closed=True)]
        extrude(edge, .02, (x0, FLUE - .008, z0), plaster("dccca8"))
        for crack in CRACKS:
            points = [(x0 + x + U(-.02, .02), FLUE - .017, z0 + z + U(-.02, .02)) for x, z in spline(crack, 3)]
            tube(points, [.013 - .01 * i / len(points) for i in range(len(points))], plain("30201c"), steps=1)
    return infill, low


def _post():
    timber = wood(None, "6c4424", "d0a060")
    box((.27, .27, 3.4), POST + Vector((0, 0, 1.7)), timber, bevel=.02)
    beam(POST + Vector((0, 0, 1.85)), POST + Vector((.6, 0, 2.5)), .14, timber)
    beam((-3, POST.y, 2.58), (3, POST.y, 2.58), .2, wood())
    boxes([((.29, .29, .09), POST + Vector((0, 0, z))) for z in (.06, 1.62)], iron())
    for z in (.06, 1.62):
        for x in (-.07, .07):
            ball(.02, POST + Vector((x, -.148, z)), steel())


def _eye():
    """The iron that waits for a pulley, on a strap down the post."""
    black = metal("34343c", .5, amount=.2)
    box((.085, .02, 1.5), (EYE.x, POST.y - .14, .84), black)
    box((.29, .29, .3), (POST.x, POST.y, EYE.z), black, bevel=.008)
    for z in (.7, .95, 1.2, 1.45):
        ball(.018, (EYE.x, POST.y - .15, z), steel())
    ring(.07, .018, EYE, brass(), (90, 0, 0))
    ball(.035, EYE - Vector((.07, 0, 0)), brass())


def rigger_loft():
    """Builds and lights it. Returns its `cam`, the flue's `infill` and the height of the hollow's `ledge`."""
    with seeded("loft"):
        cam = Camera(height=1.5, horizon=120)
        moods.interior("camp", (.86, .26, -.44), 11, 90)
        grade(shafts=.06, contrast=1.16)
        buildings.shell(-2.9, 2.9, BACK, 2.1, "planks", "3c7480", [(-.84, .76, 0, 1.3)],
                        [Window(3.3, glazed=False, size=(1.3, 1), sill=.95)], ceiling=None, wear=.35)
        for side in (-1, 1):
            with group((side * 3, 0, 2.1), (0, side * 33, 0), (-side, 1, 1)):
                buildings.floor(0, 3.7, -1, BACK + .3, 0, "boards", ruin=.6, pitch=.3, backed=False)
            for y in (3.2, 4.4, 5.6):
                beam((side * 2.9, y, 2), (0, y, 3.9), .16, wood())
        buildings.wall(-2.9, 2.9, 2.1, 4.1, "planks", "3c7480", y=BACK, wear=.35)
        infill, ledge = _flue(cam)
        _post()
        props.lantern(55, .2, at=(.62, POST.y, 2.48))
        props.cot("8c4434", at=(-2.35, 4.7, 0), turn=90)
        canvas_work.net(1, 1.35, at=(-2.35, BACK - .05, 2.05))
        props.cobweb(.5, "right", at=(2.1, POST.y, 2.48))
        props.sack_pile(2, at=(2.45, 4.3, 0), turn=-70)
        props.barrel(at=(2.1, 3.3, 0), scale=.85)
        _eye()
        props.crate((.62, .5, .42), "OCHOA", at=(1.25, 2.85, 0), turn=-24, scale=.85)
        canvas_work.anchor(at=(2.5, 5.1, .05), turn=(-8, 4, -25))
        canvas_work.porthole(.24, at=(2.52, BACK - .05, 1.85))
        canvas_work.sail(2.3, 1, at=(.05, 3.2, 0), turn=-4)
        for ends in (((-2.7, 4.1, 2.3), (-1.37, 4.08, 2.46)), ((-1.37, 4.08, 2.5), (-.42, 4.12, 2.5))):
            props.bunting(ends, .2, ("c83828", "e6d8b4", "285890", "e0b030"))
        fill((1.2, 3, 2.1), (1.9, BACK, 1.2), "88c8e0", 26, .8)
        spot((-1.2, 2, 2.2), (-.1, 4.8, .5), "ffdca8", 110, 55, size=.2)
        spot((-1.25, 4.45, 3), (.3, 4.6, 0), "ffe4b0", 420, 30, .25, .03)
    return types.SimpleNamespace(cam=cam, infill=infill, ledge=ledge)
