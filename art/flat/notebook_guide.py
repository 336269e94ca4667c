"""The clue guide's page and its twelve sketches, each drawn on its own patch of that page so no edge shows."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import numpy as np
from PIL import Image

from ink import book, clues, land, landmarks, output, paper
from ink.palette import OCHRE, VIOLET
from ink.paths import polygon, rounded
from ink.pen import Pen, drawing


@drawing(243, 174)
def station_signal(pen):
    pen.wash("14,164 120,158 230,164 200,171 40,171 z", OCHRE, 0.4, bleed=1.5)
    land.mesa(pen, 30, 158, 52, 28)
    landmarks.water_tower(pen, 214, 160, 1.2)
    land.cactus(pen, 188, 165, 17)
    pen.lines("4,159 100,160; 146,161 238,160", 0.6)
    for x in (66, 88, 160, 228):
        land.tuft(pen, x, 168)
    pen.place(clues.signal_post, 119, 87, 130)


@drawing(204, 144)
def painted_wall(pen):
    """A slab of rock keeps the pairs apart from the trail on the facing page."""
    slab = "3,10! 30,2! 92,4! 150,1! 188,6! 193,50! 190,96! 193,136! 140,142! 70,140! 8,142! 2,90! z"
    pen.shape(slab, 1.2, VIOLET, 0.16)
    pen.lines("92,4 95,14! 91,22; 190,96 183,92! 180,80; 3,70 14,73! 22,70", 0.6)
    pen.place(clues.animal_boxes, 97, 72, 178)


# Sketch number: drawing, size and centre on the canvas, and the drawing's details.
SKETCHES = {
    1: (station_signal, (243, 174), (243.75, 163.625), {}),
    2: (clues.brand_rows, (194, 171), (136.125, 149.5), {}),
    3: (clues.lever_plates, (191, 150), (348.5, 179.875), {}),
    4: (clues.luggage_tag, (144, 176), (140.75, 153.5), {"side": "right"}),
    5: (clues.quills, (181, 219), (343.5, 160.125), {}),
    6: (clues.tune_staff, (394, 99), (241.625, 150.5), {}),
    7: (clues.key_board, (185, 89), (346, 211), {}),
    8: (clues.padlock_dials, (129, 175), (142.75, 159.875), {}),
    9: (clues.bottle_shelves, (391, 100), (243.25, 160), {}),
    10: (painted_wall, (204, 144), (145.25, 166.375), {}),
    11: (clues.animal_trail, (203, 158), (350, 166.25), {}),
    12: (clues.safe_turns, (263, 214), (253.25, 169), {}),
}


def blank_spread():
    rules = book.canvas_pen()
    for left in (40, 262):
        for y, width in ((34, 0.9), (37, 0.4), (288, 0.4), (291, 0.9)):
            rules.line([(left, y), (left + 178, y)], width)
        for y in (35.5, 289.5):
            rules.shape(polygon((left + 82, y), (left + 89, y - 5), (left + 96, y), (left + 89, y + 5)), 0.8, OCHRE)
    return paper.inked(book.stained(book.open_book(31), 62, 282, 26), rules.image(1), 0.5)


def with_tabs(page):
    """A leather tab in each page-turn zone."""
    gilt = book.canvas_pen((250, 226, 160))
    for left, flip in ((2, False), (451, True)):
        page = book.with_leather(page, rounded(left, 144, 27, 52, 7), 5, (128, 44, 28))
        gilt.dashes(rounded(left + 2.6, 146.6, 21.8, 46.8, 5), 0.6, 2.2, 2)
        with gilt.at(left + 13.5, 170, flip=flip):
            gilt.solid(polygon((-8, 0), (6, -13), (2.5, 0), (6, 13)))
    return book.overlaid(page, gilt)


def sketch(page, number):
    clue, (width, height), (x, y), details = SKETCHES[number]
    left, top = x - width / 2 + book.MARGIN[0], y - height / 2 + book.MARGIN[1]
    size = (width * book.SCALE, height * book.SCALE)
    patch = page.resize(size, Image.BICUBIC, [edge * book.SCALE for edge in (left, top, left + width, top + height)])
    pen = Pen(size, (width, height), seed=number)
    fitted = min(width - 4, (height - 3) * clue.view[0] / clue.view[1])
    pen.place(clue, width / 2, height / 2, fitted, **details)
    output.save(paper.inked(patch, pen.image(1)), f"pista{number}.jpg", (width, height))


PENCIL = (92, 86, 80)
MOUNT = (176, 134, 86)


def question(pen, x, y, size):
    """A question mark pencilled in two strokes and a dot."""
    turns = np.radians(np.linspace(200, 430, 24))
    hook = np.column_stack((x + np.cos(turns) * size * 0.26, y - size * 0.22 + np.sin(turns) * size * 0.24))
    stem = np.array([(x + size * 0.03, y + size * 0.04), (x, y + size * 0.2)])
    pen.line(np.vstack((hook, stem)), (size * 0.05, size * 0.075, size * 0.06, size * 0.045))
    pen.dot(x, y + size * 0.36, size * 0.05)


def waiting(page, number):
    """The place of a sketch not yet found: a frame pencilled on the page and four paper corners ready to hold it."""
    _, (width, height), (x, y), _ = SKETCHES[number]
    left, top = x - width / 2 + book.MARGIN[0], y - height / 2 + book.MARGIN[1]
    scale = book.SCALE
    size = (width * scale, height * scale)
    patch = page.resize(size, Image.BICUBIC, [edge * scale for edge in (left, top, left + width, top + height)])
    inset, leg = 8, np.clip(min(width, height) * 0.16, 11, 20)
    right, bottom = width - inset, height - inset
    corners = ((inset, inset, 1, 1), (right, inset, -1, 1), (inset, bottom, 1, -1), (right, bottom, -1, -1))
    mounts = sum(paper.mask_of(size, polygon((cx - sx, cy - sy), (cx + sx * leg, cy - sy), (cx - sx, cy + sy * leg)),
                               scale, 0.3, number + corner) for corner, (cx, cy, sx, sy) in enumerate(corners))
    mounts = np.minimum(mounts, 1)
    colours = paper.aged(size, scale, number, mounts, MOUNT, 0.9)
    patch = paper.to_image(paper.laid(np.float32(patch), colours, mounts, scale, 0.8, 0.5))
    pen = Pen(size, (width, height), PENCIL, washes=False, rough=1.4, seed=number)
    reach = pen.random.uniform(2, 5, 8)
    pen.line([(inset - reach[0], inset), (right + reach[1], inset)], 0.45)
    pen.line([(right, inset - reach[2]), (right, bottom + reach[3])], 0.45)
    pen.line([(right + reach[4], bottom), (inset - reach[5], bottom)], 0.45)
    pen.line([(inset, bottom + reach[6]), (inset, inset - reach[7])], 0.45)
    question(pen, width / 2, height / 2, min(height * 0.42, 54))
    output.save(paper.inked(patch, pen.image(1), 0.55), f"e000hueco{number}.jpg", (width, height))


def main():
    blank = blank_spread()
    # The first and the last page each have one tab too many, which these cover.
    for name, left in (("e000primera.jpg", -8), ("e000ultima.jpg", 440)):
        x, y = left + book.MARGIN[0], 136 + book.MARGIN[1]
        output.save(blank.crop([edge * book.SCALE for edge in (x, y, x + 48, y + 72)]), name, (48, 72))
    page = with_tabs(blank)
    book.save(page, "E000GUIA.jpg")
    for number in SKETCHES:
        sketch(page, number)
        waiting(page, number)


if __name__ == "__main__":
    main()
