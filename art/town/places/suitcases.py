"""The two suitcases left at the station: a traveller's of tan leather, and a sailor's of teal canvas."""
from PIL import Image, ImageDraw

from kit.buildings import wallpaper
from kit.core import *

WIDTH, DEPTH, HEIGHT, LID = .7, .68, .22, .1
COVERS = {"left": "94562c", "right": "3a6a6c"}
LININGS = {"left": ("5c1f28", "8a4440", "damask", .13), "right": ("2c3c5c", "6c7c94", "stripes", .11)}


def _tray(height, side):
    """An open box on z = 0: covered outside, lined inside, and bound with brass."""
    cover, lining = leather(COVERS[side]), wallpaper(*LININGS[side])
    box((WIDTH - .01, DEPTH - .01, .02), (0, 0, .01), cover)
    box((WIDTH - .03, DEPTH - .03, .01), (0, 0, .024), lining)
    for turn, length, out in ((0, WIDTH, DEPTH), (180, WIDTH, DEPTH), (90, DEPTH, WIDTH), (270, DEPTH, WIDTH)):
        with group(turn=turn):
            y = .012 - out / 2
            rounded((length, .024, height), (0, y, height / 2), cover, .011)
            box((length - .04, .006, height - .02), (0, y + .014, height / 2), lining)
            rod((-length / 2 + .01, y, height), (length / 2 - .01, y, height), .013, leather("3c2214"))
            for end in (-1, 1):
                rounded((.065, .034, height + .02), (end * (length / 2 - .028), y - .001, height / 2 + .007), brass(),
                        .012)
            for i in range(15):
                ball(.005, ((i / 14 - .5) * (length - .18), y - .002, height + .012), brass(), sides=8)
    for x in (-.23, .23):
        box((.05, DEPTH + .012, .01), (x, 0, 0), leather("40241a"))
        box((.05, .008, height), (x, -DEPTH / 2 - .003, height / 2), leather("40241a"))


def _label(colour):
    label = Image.new("RGBA", (192, 128))
    draw = ImageDraw.Draw(label)
    draw.ellipse((2, 2, 190, 126), "#e8d8b0")
    draw.ellipse((14, 14, 178, 114), colour)
    draw.ellipse((72, 34, 120, 82), "#f0c860")
    draw.polygon([(34, 92), (52, 62), (78, 62), (88, 80), (122, 80), (130, 68), (146, 68), (158, 92), (96, 108)],
                 "#3a241c")
    return label


@model
def suitcase(side="left", opened=0):
    """Lies flat with its lock to the front. Its part "left lid" or "right lid" opens by turn=(-angle, 0, 0)."""
    _tray(HEIGHT, side)
    with group((0, DEPTH / 2, HEIGHT + .012), (-opened, 0, 0), name=f"{side} lid"):
        with group((0, -DEPTH / 2, LID + .012), (0, 180, 0)):
            _tray(LID, side)
        decal(_label("#b04028"), .2, (.04, -DEPTH / 2 - .1, LID + .014), (-90, 0, 14), wear=.4)
    with group((0, -DEPTH / 2 - .004, HEIGHT * .66)):
        box((.15, .014, .085), (0, 0, 0), brass())
        for x in (-.04, 0, .04):
            cylinder(.026, .024, (x - .012, .006, 0), paper(), (0, 90, 0), 10)
        tube([(-.11, 0, -.03), (-.09, -.04, -.085), (.09, -.04, -.085), (.11, 0, -.03)], .013, leather("3c2214"))
        for x in (-.23, .23):
            extrude([(-.036, -.03), (.036, -.03), (.036, .03), (-.036, .03)], .01, (x, -.007, 0), brass(),
                    holes=[[(-.024, -.018), (.024, -.018), (.024, .018), (-.024, .018)]])
