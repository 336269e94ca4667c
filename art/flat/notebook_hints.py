"""The hint chooser's page, which also lies enlarged behind the hints, and the cover of a hint card."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import numpy as np

from ink import book, land, landmarks, output, paper
from ink.palette import GOLD, RED, SEPIA
from ink.paths import box, oval, polygon, rounded
from ink.pen import Pen

LEVEL_LINES = (40, 100, 160, 220)
CARD = (413, 113)
LANTERN = (95, 26)  # the centre and outer radius of the lantern's ring on the cover


def chooser():
    """Each level's vignette heads its line, at the start of the rule above it (the first at the top of the page). When
    the page is enlarged behind the hints, they fall whole into the margin left of the cards, clear of every hint."""
    faint = book.canvas_pen(SEPIA)
    for y in LEVEL_LINES:
        faint.dashes([(46 if y == LEVEL_LINES[-1] else 86, y + 29), (434, y + 29)], 0.6, 1.2, 3)
    land.panorama(faint, 30, 450, 291)
    pen = book.canvas_pen()
    camp, grotto, stable = (y + 29 for y in LEVEL_LINES[:3])
    landmarks.storefront(pen, 68, 21, RED, 24, 0.5)
    landmarks.headframe(pen, 67, camp + 8, 0.36)
    land.grotto(pen, 70, grotto + 6, 0.2)
    landmarks.wagon(pen, 68, stable + 7, 0.5)
    page = paper.inked(book.open_book(41, spine=False), faint.image(1), 0.5)
    book.save(paper.inked(page, pen.image(0.5)), "E000PISTAS.jpg")


def card_cover():
    """The card ends short of its picture's right edge, so that the first card keeps clear of the back button."""
    scale = book.SCALE
    size = (CARD[0] * scale, CARD[1] * scale)
    card = paper.mask_of(size, rounded(16, 2, 372, 107, 6), scale, 0.6)
    tab = paper.mask_of(size, "62,34! 62,79! 20,79! 7,72 2,56.5 7,41 20,34! z", scale, 0.4)
    pen = Pen(size, CARD)
    pen.line(rounded(24, 9, 356, 93, 3), 1.1)
    pen.line(box(27, 12, 350, 87), 0.45)
    for x, y in ((27, 12), (377, 12), (27, 99), (377, 99)):
        pen.shape(polygon((x - 5, y), (x, y - 5), (x + 5, y), (x, y + 5)), 0.8, RED, 0.8)
    # Small enough that a title that begins nearest it, 30 px right of the card's middle, stays clear of its ring.
    pen.shape(oval(LANTERN[0], 56, LANTERN[1] - 3), 1.1, GOLD, 0.55)
    pen.line(oval(LANTERN[0], 56, LANTERN[1]), 0.45)
    with pen.at(LANTERN[0], 72, 0.365):
        landmarks.lantern(pen)
    face = paper.inked(paper.to_image(paper.aged(size, scale, 7, card, (230, 200, 142))), pen.image(0.8))
    hide = paper.leather(size, scale, 3, tab, (128, 44, 28))
    gilt = Pen(size, CARD, (250, 226, 160))
    gilt.dashes("58,38! 58,75! 21,75! 10,69 6,56.5 10,44 21,38! z", 0.8, 2.6, 2.4)
    gilt.solid(polygon((15, 56.5), (32, 44), (28, 56.5), (32, 69)))
    gilt.shape(oval(46, 56.5, 4.5), 0.8, (206, 156, 64), 1.1)
    cover = book.overlaid(paper.to_image(paper.laid(np.float32(face), hide, tab, scale)), gilt)
    cover.putalpha(paper.to_image(255 * np.maximum(card, tab)))
    output.save(cover, "e00cpista.png", CARD)


def main():
    chooser()
    card_cover()


if __name__ == "__main__":
    main()
