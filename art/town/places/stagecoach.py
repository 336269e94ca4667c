"""The last stagecoach, left loaded outside the hotel."""
from kit import props
from kit.core import *


def _pane(left, right):
    return [(left, 1.62), (right, 1.62), *circle(.08, 4, (right - .08, 2.08), 0, 90),
            *circle(.08, 4, (left + .08, 2.08), 90, 180)]


@model
def stagecoach():
    """Runs along X with its pole towards -X: 3.6 long and 2.9 high."""
    red, yellow, hide = wood("8c2c22", wear=.25), "c89838", leather("3a281c")
    belly = spline([(-1.1, 1.6), (-.98, 1.15), (-.5, .86), (.5, .86), (.98, 1.15), (1.1, 1.6)], 4)
    outline = [(-1.06, 2.3), *belly, (1.06, 2.3)]
    panes = [_pane(-.9, -.45), _pane(-.25, .25), _pane(.45, .9)]
    extrude([(x * .99, z) for x, z in outline], 1.1, (0, 0, 0), hide)
    for side in (-1, 1):
        y = side * .63
        extrude(outline, .1, (0, side * .58, 0), red, holes=panes)
        for edge in (outline, *panes, [(-.34, .95), (.34, .95), (.34, 2.23), (-.34, 2.23)]):
            tube([(x, y, z) for x, z in edge], .018, wood(yellow), steps=1, closed=True)
        for x in (-.68, .68):
            drape(.42, .5, (x, side * .58, 2.15), cloth("c8b488"), folds=3, depth=.015, gather=x, ragged=.3)
        for x, radius in ((-1.15, .55), (1.05, .74)):
            props.wagon_wheel(radius, 0, paint=yellow, at=(x, side * .82, 0))
        tube([(-1.3, y * .8, 1), (-.6, y * .8, .78), (.6, y * .8, .78), (1.35, y * .8, 1.1)], .04, hide)
        tube([(-1, y, 2.35), (-.95, y, 2.56), (.95, y, 2.56), (1, y, 2.35)], .014, iron(), steps=1)
    lettering("SONORA", .11, (0, -.636, 1.36), plain("e8c870"), width=.56)
    rounded((2.36, 1.4, .09), (0, 0, 2.33), wood("2c2420"), .04)
    extrude([(-1.05, 1.45), (-1.7, 1.45), (-1.98, 1.75), (-1.92, 1.8), (-1.6, 1.62), (-1.55, 2.05), (-1.05, 2.05)],
            1.1, (0, 0, 0), red)
    rounded((.5, 1.15, .12), (-1.32, 0, 2.1), hide, .05)
    extrude([(1.05, 2.25), (1.05, 1.2), (1.7, 1.25), (1.65, 1.6)], 1.1, (0, 0, 0), hide, bevel=.04)
    for x, z in ((-1.15, .55), (1.05, .74)):
        rod((x, -.8, z), (x, .8, z), .05, iron())
    beam((1.05, 0, .7), (-1.2, 0, .58), .1, wood(yellow))
    beam((-1.2, 0, .58), (-3.3, -.2, .05), .08, wood(yellow))
    props.trunk("3c5c58", at=(.4, -.15, 2.37), scale=.9)
    props.bedroll(at=(-.5, -.3, 2.37), turn=20)
    props.lantern(0, at=(-1.18, -.68, 1.8), scale=.8)
