"""The notebook's first page: three scraps pasted in, for the map, the clue sketches and the hints."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from ink import animals, book, brands, emblems, land, landmarks, marks, paper
from ink.palette import GOLD, OCHRE, RED, SAGE, SEPIA, TEAL
from ink.paths import arc, box, oval, polar, polygon

BRIGHT_PAPER = (250, 239, 208)


def map_scrap(pen):
    pen.line(polygon((53, 26), (214, 21), (217, 151), (56, 155)), 0.6)
    pen.wash("60,110 100,96 150,110 208,100 210,146 62,150 z", OCHRE, 0.3, bleed=4)
    pen.wash("64,36 140,30 150,76 66,84 z", SAGE, 0.25, bleed=5)
    land.stipple(pen, 58, 30, 152, 118, 110)
    for x, y, width, height in ((80, 66, 40, 30), (128, 64, 36, 26), (104, 72, 48, 42)):
        land.peak(pen, x, y, width, height)
    land.mesa(pen, 187, 62, 48, 30)
    river = "150,26 152,50 142,76 150,100 140,126 146,151"
    pen.wash(river + "! 152,151! 146,126 156,100 148,76 157,50 154,26! z", TEAL, 0.8)
    pen.line(river, 0.6)
    landmarks.church(pen, 103, 139, 0.9)
    landmarks.storefront(pen, 76, 143, RED)
    land.cactus(pen, 68, 102, 18)
    land.compass(pen, 188, 127, 20)
    pen.dashes("118,143 130,128 114,100 124,86 150,88 172,80", 1.7, 4, 3.5)
    land.treasure_mark(pen, 184, 77, 19)


def sketch_scrap(pen):
    pen.place(emblems.horseshoe, 289, 109, 34, turn=-10)
    pen.place(brands.brand, 329, 103, 20, letter="u")
    pen.place(brands.brand, 358, 102, 20, letter="a")
    pen.place(emblems.treble_clef, 282, 178, 40)
    for y in (169, 176, 183, 190):
        pen.line([(294, y), (336, y + 1)], 0.6)
    for x, y in ((302, 183), (315, 176), (328, 190)):
        pen.solid(oval(x, y, 3.4, 2.5))
        pen.line([(x + 3, y), (x + 3, y - 13)], 0.9)
    marks.arrow(pen, "276,146 292,136 310,142", 1.4, 7)
    pen.place(animals.crow, 400, 118, 32, flip=True)
    with pen.at(354, 148, turn=-48):
        pen.shape("-4,36! 4,36! 6,66 5,76 0,79 -5,76 -6,66 z", 1.3, (120, 62, 30), 1)
        pen.hatch(box(1, 42, 4, 32), 1.6, 60)
        pen.shape(box(-5, 30, 10, 9), 1.1, GOLD, 0.9)
        pen.shape(oval(0, 0, 33), 1.6, GOLD, 0.95)
        pen.shape(oval(0, 0, 28), 1.2, TEAL, 0.2)
        pen.line(arc(0, 0, 24, -30, 25), 0.7)
    pen.place(emblems.key, 354, 148, 40)


def hint_scrap(pen):
    pen.wash(oval(120, 246, 44), GOLD, 0.75, bleed=7)
    for step, turn in enumerate(range(-120, 121, 15)):
        if abs(turn) > 20:
            pen.line([polar(120, 248, 36, turn), polar(120, 248, 43 if step % 2 else 49, turn)], 0.8)
    with pen.at(120, 291, 1.14):
        landmarks.lantern(pen)
    pen.line("180,226 184,211 199,205 214,213 213,230 199,244 197,260", (7, 4, 5, 11, 11, 6, 4))
    pen.dot(183, 225, 6)
    pen.dot(197, 278, 6.6)


def doodles(pen):
    """Idle pencil work, too faint to invite a tap."""
    land.panorama(pen, 262, 452, 284)
    land.birds(pen, 340, 246)
    pen.lines("276,44 300,38 322,46 336,40 330,34 324,40 340,46 364,38 392,42", 0.8)


def main():
    faint = book.canvas_pen(SEPIA)
    doodles(faint)
    page = paper.inked(book.stained(book.open_book(11), 418, 226, 27), faint.image(1), 0.5)
    page = book.with_sheet(page, polygon((262, 74), (426, 84), (420, 213), (256, 204)), 4, (222, 198, 150))
    pen = book.canvas_pen()
    for seed, (draw, corners) in enumerate((
            (map_scrap, ((45, 19), (221, 14), (225, 158), (48, 163))),
            (sketch_scrap, ((259, 82), (424, 76), (428, 207), (263, 212))),
            (hint_scrap, ((65, 176), (236, 179), (233, 306), (62, 303))))):
        page = book.with_sheet(page, polygon(*corners), seed, BRIGHT_PAPER)
        draw(pen)
        for x, y in corners[:2]:
            pen.shape(oval(x + (5 if x == corners[0][0] else -5), y + 5, 2.8), 0.9, GOLD, 1)
    book.save(paper.inked(page, pen.image(0.8)), "E000INDICE.jpg")


if __name__ == "__main__":
    main()
