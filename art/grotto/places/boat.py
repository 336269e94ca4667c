"""The gang's skiff."""
import numpy as np

from kit import props
from kit.core import *

LENGTH, BEAM, STRAKES = 2.5, .5, 5


def _hull(along, up, side, proud=0):
    """`along` runs from the transom to the stem, and `up` from the keel to the gunwale."""
    breadth = BEAM * (1 - abs((along - .38) / .62) ** 2.4) * (.3 + .7 * up ** .55)
    sheer = .44 + .75 * (along - .35) ** 2
    return Vector((LENGTH * (along - .5) + .26 * up * along ** 3, side * (breadth + proud), up * sheer))


@model
def skiff():
    """Clinker built, its bow towards +X, with its oars shipped and a lantern on the stem."""
    timber, row = wood(None, "6c4428", "d8ac70"), np.linspace(0, 1, 16)
    for side in (-1, 1):
        for strake, paint in enumerate(("803020", "a03c28", "b04830", "a03c28", "e8d8b0")):
            sheet(lambda u, v: _hull(u, (strake + v) / STRAKES, side, .035 - .025 * v), wood(paint, wear=.3),
                  steps=(24, 2), thick=.012)
        sheet(lambda u, v: _hull(u * .98, v, side, -.012), wood(None, "40281c", "906840"), steps=(24, 6))
        tube([_hull(u, 1, side, .01) for u in row], .028, timber)
        for u in row[1:-2]:
            tube([_hull(u, v, side, -.03) for v in (.2, .45, .7, .97)], .015, timber)
    extrude([_hull(0, v, side).yz for side in (-1, 1) for v in (0, .2, .5, 1)[::side]], .04, (-LENGTH / 2, 0, 0),
            timber, 90)
    for u in (.08, .38, .68):
        edge = _hull(u, .8, 1)
        box((.22, edge.y * 2, .035), (edge.x, 0, edge.z), timber)
    boxes([((1.6, .11, .02), (-.35, y, .17)) for y in (-.24, -.12, 0, .12, .24)], wood())
    stem = _hull(1, 1.2, 0)
    beam(_hull(1, 0, 0), stem, .07, timber)
    props.lantern(3, at=stem, scale=.8)
    for grip, tip in (((.55, .15, .42), (-1.6, .3, .66)), ((.3, .1, .62), (-.75, -1.1, .1))):
        rod(grip, tip, .022, timber)
        beam(Vector(tip).lerp(grip, .26), tip, .13, timber, thick=.025)
