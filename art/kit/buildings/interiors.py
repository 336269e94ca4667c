"""The inside of a room: floor, three seen walls with their trim, and a ceiling."""
import functools
import types

from PIL import Image, ImageDraw

from ..core import *
from . import walls


@functools.cache
def wallpaper(ground="5a7462", figure="a8b088", pattern="damask", repeat=.42):
    """Patterns: damask, stripes, diamonds."""
    tile = Image.new("RGB", (256, 256), "#" + ground)
    draw, ink = ImageDraw.Draw(tile), "#" + figure

    def flower(x, y, size):
        for lean, length in ((0, 1), (38, .8), (-38, .8), (85, .6), (-85, .6), (145, .45), (-145, .45), (180, .75)):
            s, c = math.sin(math.radians(lean)), math.cos(math.radians(lean))
            petal = spline([(0, .12), (.16, .65), (0, 1), (-.16, .65)], 4, closed=True)
            draw.polygon([(x + (u * c + v * s) * size * length, y + (u * s - v * c) * size * length) for u, v in petal],
                         ink)

    if pattern == "stripes":
        draw.rectangle((0, 0, 100, 256), "#" + shade(ground, .8))
        for x in (4, 96, 112, 244):
            draw.line((x, 0, x, 256), ink, 5)
        for y in (64, 192):
            flower(178, y, 30)
    else:
        for x, y in ((128, 128), (0, 0), (256, 0), (0, 256), (256, 256)):
            flower(x, y + 6, 68 if pattern == "damask" else 28)
        if pattern == "diamonds":
            draw.line((128, 0, 256, 128, 128, 256, 0, 128, 128, 0), ink, 4)
    return printed(tile, repeat=repeat)


def _spans(left, right, z, holes):
    """The stretches of a moulding at that height, between the openings."""
    rects = [getattr(hole, "rect", hole) for hole in holes]
    return walls.without(left, right, [(a - .1, b + .1) for a, b, low, high in rects if low - .1 < z < high + .1])


def _dressed_wall(left, right, height, holes, wainscot, trim, skyline=None, **options):
    walls.wall(left, right, 0, height, holes=holes, skyline=skyline, **options)
    mouldings = [(.08, .16, .06), (height - .06, .12, .09)] if trim else []
    if wainscot:
        rects = [getattr(hole, "rect", hole) for hole in holes]
        walls.wall(left, right, 0, wainscot, "planks", holes=rects, y=-.035, pitch=.13, mat=trim, ruin=0, backed=False)
        mouldings += [(wainscot, .05, .085), (wainscot - .06, .07, .055)]
    boxes([((b - a, out, tall), ((a + b) / 2, -out / 2, z)) for z, tall, out in mouldings
           for a, b in _spans(left, right, z, holes)], trim)


def shell(left=-3, right=3, back=5, height=3.1, style="planks", paint=None, holes=(), left_holes=(), right_holes=(),
          wainscot=0, trim=None, floor="planks", floor_holes=(), ceiling="beams", front=-1, front_wall=True,
          **options):
    """A closed room around the camera. Returns its `.back`, `.left`, `.right`, `.floor` and `.ceiling`.

    `style`, `paint` and the rest are a wall's; `mat=wallpaper()` papers it. The side walls' holes are measured in world
    Y. `wainscot` is a height and `trim` a material. `floor` is a wall style or None. `ceiling` is "beams", "rafters"
    (pitched, with gaps that let the sun in) or None. `front_wall=False` leaves out the wall behind the camera, for a room
    that is seen from another through a doorway in it.
    """
    trim = trim or (polished() if wainscot else None)
    timber, middle, rise = wood(None, "30221a", "86664a"), (left + right) / 2, (right - left) * .27
    if "mat" in options and options["mat"].name.startswith("printed"):
        style = "sheet"
    options = dict(wainscot=wainscot, trim=trim, style=style, paint=paint, **{"ruin": .08, **options})
    gable = [(left, height), (middle, height + rise), (right, height)] if ceiling == "rafters" else None
    made = types.SimpleNamespace()
    with group((0, back, 0)) as made.back:
        _dressed_wall(left, right, height, holes, skyline=gable, **options)
    with group((left, 0, 0), 90) as made.left:
        _dressed_wall(front, back + .1, height, left_holes, **options)
    with group((right, 0, 0), 90, (1, -1, 1)) as made.right:
        _dressed_wall(front, back + .1, height, right_holes, **options)
    if front_wall:
        box((right - left + .4, .1, height + rise), (middle, front, (height + rise) / 2), plain("6a5644"))
    made.floor = floor and walls.floor(left - .1, right + .1, front, back + .1, 0, floor, holes=floor_holes)
    with group() as made.ceiling:
        ys = [back - .12 - i * 1.25 for i in range(int((back - front) / 1.25) + 1)] if ceiling else []
        for y in ys:
            beam((left, y, height - .11), (right, y, height - .11), .22, timber, .17)
        if ceiling == "beams":
            with group((0, 0, height), (-90, 0, 0), (1, -1, 1)):
                walls.wall(left - .2, right + .2, front, back + .2, "planks", mat=timber, ruin=0, pitch=.26)
        for x in (left, right) if gable else ():
            run, pitch = math.hypot(middle - x, rise), math.degrees(math.atan2(rise, middle - x))
            with group((x, 0, height + .12), (0, -pitch, 0)):
                walls.floor(-.3, run + .05, front, back + .3, mat=timber, ruin=.5, pitch=.28, backed=False)
            for y in ys:
                beam((x, y, height), (middle, y, height + rise), .16, timber, .12)
                beam((middle, y, height), ((x + middle) / 2, y, height + rise / 2), .1, timber)
    return made
