"""The sheet under every level's map. Room tiles cover most of it, so its ornament is faint or at the border."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from ink import land, output, paper
from ink.palette import SEPIA
from ink.paths import box
from ink.pen import Pen

SCALE = 2
SHEET = WIDTH, HEIGHT = (840, 690)
SIZE = (WIDTH * SCALE, HEIGHT * SCALE)


def border():
    """A surveyor's scale, all the way round."""
    pen = Pen(SIZE, SHEET, rough=0.5)
    for inset in (3, 6.5):
        pen.line(box(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset), 0.8)
    for x in range(15, WIDTH - 30, 60):
        for y in (3, HEIGHT - 6.5):
            pen.solid(box(x, y, 30, 3.5))
    for y in range(30, HEIGHT - 30, 60):
        for x in (3, WIDTH - 6.5):
            pen.solid(box(x, y, 3.5, 30))
    return pen.image(1)


def desert():
    """Country that has not been walked yet. Its larger marks keep to the corners of the tiles."""
    pen = Pen(SIZE, SHEET, SEPIA, washes=False, seed=4)
    land.stipple(pen, 12, 12, WIDTH - 24, HEIGHT - 24, 1500)
    for x, y in pen.random.uniform((20, 20), (WIDTH - 20, HEIGHT - 20), (90, 2)):
        land.tuft(pen, x, y)
    for column in range(1, 6):
        for row, corner in enumerate((104, 207, 305, 399, 493, 591)):
            x, y = 140 * column + pen.random.uniform(-22, 22), corner + pen.random.uniform(2, 16)
            kind = (column * 3 + row * 2) % 5
            if kind == 0:
                land.mesa(pen, x, y, 64, 28)
            elif kind == 1:
                land.cactus(pen, x, y, 24)
            elif kind == 2:
                land.dune(pen, x, y, 50)
            elif kind == 3:
                land.peak(pen, x - 12, y - 3, 34, 20)
                land.peak(pen, x + 8, y, 42, 28)
    land.compass(pen, 66, 642, 30)
    return pen.image(1)


def main():
    folds = sum(paper.crease(SIZE, SCALE, x, seed=x) for x in (280, 560)) + paper.crease(SIZE, SCALE, 305, False)
    sheet = paper.to_image(paper.browned(paper.aged(SIZE, SCALE, 51), folds))
    output.save(paper.inked(paper.inked(sheet, desert(), 0.36), border(), 0.7), "fmapa.jpg", SHEET)


if __name__ == "__main__":
    main()
