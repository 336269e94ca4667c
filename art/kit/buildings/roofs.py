"""Roofs that sag a little and have lost a few pieces."""
from ..core import *
from .walls import floor, wall


def _shingles(length, run, paint, ruin):
    pieces, rows = [], max(2, round(run / .24))
    for row in range(rows):
        x = -length / 2
        while x < length / 2 - .05:
            width, luck = min(U(.13, .28), length / 2 - x), rnd.random()
            y = (row + .62) * run / rows + U(-.03, .02) - (U(0, .12) if luck < ruin * .3 else 0)
            if luck > ruin * .15:
                pieces.append(((width - .012, run / rows * 1.35, .022), (x + width / 2, y, .05),
                               (U(-12, -6), U(-2, 2), U(-2, 2) * (5 if luck < ruin * .3 else 1))))
            x += width
    boxes(pieces, wood(paint, "382c28", "98806a", .55), bevel=.004)


def _tiles(length, run, paint):
    colour, count, rows = paint or "b8603a", round(length / .22), max(1, round(run / .4))
    tile = cylinder(.105, run / rows * 1.15, (0, 0, 0), stone(shade(colour, .65), colour, 1.5), sides=10, top=.075)
    for i in range(count):
        for row in range(rows):
            copy(tile, ((i + .5) * length / count - length / 2, row * run / rows + U(-.05, 0), .04), (-93, 0, U(-2, 2)))
    remove(tile)


@model
def roof(length=5, run=3, kind="shingle", paint=None, ruin=.25, sag=.07):
    """A slope of shingle, iron, planks or tile, lying flat with its eave on the X axis: tilt it about X."""
    with group() as root:
        if kind == "shingle":
            _shingles(length, run, paint, ruin)
        elif kind == "tile":
            _tiles(length, run, paint)
        else:
            floor(-length / 2, length / 2, -.04, run, .05, "batten" if kind == "planks" else kind, paint, backed=False,
                  ruin=ruin)
        rows, count = max(1, round(run / .3)), max(2, round(length / .6))
        boxes([((length / 4, run / rows, .02), ((i - 1.5) * length / 4, (row + .5) * run / rows + .02, -.01))
               for i in range(4) for row in range(rows)] +
              [((.07, run, .12), ((i / count - .5) * (length - .2), run / 2 + .03, -.08)) for i in range(count + 1)],
              wood(None, "33241a", "7c6046"))
    for obj in family(root) if kind == "shingle" else ():
        for vertex in obj.data.vertices if obj.type == "MESH" else ():
            vertex.co.z -= sag * math.cos(vertex.co.x / length * math.pi)


@model
def gable_roof(span=5, length=6, rise=1.8, kind="shingle", paint=None, trim="dccba6", overhang=.45, ruin=.25):
    """The ridge runs along Y, from 0 to `length`; the origin is level with the top of the walls."""
    pitch = math.atan2(rise, span / 2)
    reach = span / 2 + overhang
    drop = overhang * math.tan(pitch)
    for side in (-1, 1):
        roof(length + 2 * overhang, reach / math.cos(pitch), kind, paint, ruin,
             at=(side * reach, length / 2, .1 - drop),
             turn=(math.degrees(pitch), 0, side * 90))
        for y in (-overhang, length + overhang):
            beam((side * (reach + .03), y + side * .002, -drop), (0, y + side * .002, rise + .02), .22, wood(trim), .05)
    beam((0, -overhang, rise + .13), (0, length + overhang, rise + .13), .13, wood())


@model
def chimney(height=1.5, width=.6, style="brick"):
    """Of brick or stone; or "pipe", for a stove."""
    if style == "pipe":
        cylinder(.09, height, (0, 0, 0), iron(.6), sides=12)
        cylinder(.2, .15, (0, 0, height + .05), iron(.6), sides=12, top=.01)
        return
    for turn in range(0, 360, 90):
        with group(turn=turn):
            wall(-width / 2, width / 2, 0, height, style, y=-width / 2)
    box((width + .16, width + .16, .1), (0, 0, height + .03), stone())
    cylinder(.13, .3, (0, 0, height), stone("5a3424", "a8603c"), sides=12, top=.1)
