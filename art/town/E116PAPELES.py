"""The manager's pad: a pen has dented its top sheet with the safe's numbers, which coal brings out."""
import numpy as np
from PIL import Image, ImageChops, ImageFilter

from ink import emblems, marks, paper as papers
from ink.paths import arc
from ink.pen import Pen
from kit.studio import *
from town.places.office import blotter

STOPS = dict(zip("abcd", ((182, 62), (304, 112), (186, 166), (304, 218))))
SIZE = (960, 640)


def pen_marks(place):
    """A mask of the whole canvas: one reading, the way to turn to it, and the arrow that comes from the last."""
    pen, (x, y) = Pen(SIZE, (480, 320)), list(STOPS.values())[place]
    with pen.at(x, y, flip=place % 2 == 1):
        marks.arrow(pen, arc(0, 0, 33, -105, 52), 2.8, 13)
        pen.dashes(arc(0, 0, 33, 88, 248), 1.1, 2.5, 3)
        if place:
            marks.arrow(pen, [(68, -29), (48, -20)], 1.8, 8)
    marks.number(pen, game.answers()["safe"][place], x, y + 1, 19)
    return pen.image().getchannel("A")


def rubbing(place, box):
    """Strokes of coal, which miss the dents."""
    pen, (x, y) = Pen(SIZE, (480, 320)), list(STOPS.values())[place]
    patches = [(x, y, 45, 44)] + [(x + (-56 if place % 2 else 56), y - 23, 25, 16)] * (place > 0)
    for u, v, wide, tall in patches:
        for t in np.arange(-.96, .97, 2 / wide):
            reach = math.sqrt(1 - t * t) * U(.9, 1.1)
            pen.line([(u + wide * (t * .87 + s * .5), v + tall * (t * .5 - s * .87)) for s in (-reach, reach)], U(2, 4))
    coal = np.asarray(pen.image().getchannel("A").filter(ImageFilter.GaussianBlur(1.6))) / 255
    coal *= (.9 + .07 * papers.noise(SIZE, 2, place) + .04 * papers.noise(SIZE, 30, place)).clip(0, 1)
    for dented in range(4):
        coal *= 1 - np.asarray(pen_marks(dented)) / 255
    picture = Image.new("RGBA", SIZE, (30, 24, 26))
    picture.putalpha(papers.to_image(coal * 255))
    left, top = round(box.left * 2), round(box.top * 2)
    return picture.crop((left, top, left + round(box.width * 2), top + round(box.height * 2)))


cam = Camera(height=1, pitch=90, focal=700)
moods.close_up("town", indoors=True, towards=(.7, -.42, -.58), power=3)
spot((-.45, .35, .8), (0, 0, 0), "ffd8a0", 22, 48, 1)
grade(vignette=.55)
buildings.floor(-.6, .6, -.5, .5, -.012, "boards", mat=polished("28180c", "7c5430", 3), pitch=.5)
rounded((.56, .5, .012), cam.on(244, 150, -.012), blotter(), .004)
for x, y in ((-.262, 0), (.274, 0)):
    box((.003, .5, .002), (x, y, -.006), gold())
for turn, level, colour in ((7, -.004, "c8b080"), (-4, -.002, "dcc89c"), (.6, 0, "eee0bc")):
    box((.385, .425, .001), cam.on(244, 146, level), paper(colour), turn)
decal(emblems.badge(256, emblem=emblems.dollar, washes=True), .066, cam.on(338, 36, .001), (-90, 0, 0))
lettering("HOTEL\nLA FORTUNA", .011, cam.on(172, 262, .001), plain("7c2c28"), (-90, 0, 0), thick=.0002)
props.inkwell(at=cam.on(462, 66, .022), turn=(92, 0, 14), scale=.9)
for x, y, radius in ((462, 128, .034), (444, 150, .02), (478, 158, .012), (428, 172, .006)):
    lump((radius, radius * .85, .001), cam.on(x, y, -.005), plain("0c1028", .15), smooth=True)
props.ledger(at=cam.on(-62, 50, -.012), turn=14, scale=.72)
with group(cam.on(46, 166, .004), 18):
    for side in (-1, 1):
        ring(.02, .0016, (side * .027, 0, 0), gold())
        tube([(side * .047, 0, 0), (side * .046, .012, 0), (-side * .03, .03 + side * .006, -.004)], .0012, gold())
    tube([(-.008, 0, 0), (0, .005, .003), (.008, 0, 0)], .0014, gold())


@room.overpaint
def dents(sheet, at):
    """Enough of the pen's track to be noticed, and too little to be read."""
    track = sum(np.asarray(pen_marks(place), "f4") for place in range(4))
    rows, columns = np.mgrid[:SIZE[1], :SIZE[0]] / 2
    for x, y in STOPS.values():
        track *= np.where(np.hypot(columns - x, rows - y) < 26, (papers.noise(SIZE, 9, x) - .35).clip(0, .8), 1)
    track = papers.to_image(track).filter(ImageFilter.GaussianBlur(1))
    (left, top), (right, bottom) = at(0, 0), at(480, 320)
    for colour, shift in (((110, 76, 40), 2), ((255, 250, 230), -2)):
        edge = Image.new("RGBA", SIZE, colour)
        edge.putalpha(ImageChops.subtract(track, ImageChops.offset(track, shift), 2.2))
        sheet.alpha_composite(edge.resize((round(right - left), round(bottom - top))), (round(left), round(top)))


for place_, letter in enumerate(STOPS):
    room.flat(f"e116numero{letter}.png", rubbing(place_, room.box(f"e116numero{letter}.png")))
