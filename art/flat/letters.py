"""The letters' parchment, and the clues drawn on the sheriff's letter and the prisoner's."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from ink import brands, clues, emblems, marks, output, palette, paper, paths
from ink.pen import drawing
from kit import game

SCALE = 3
PARCHMENT = (480, 320)


def parchment():
    size = (PARCHMENT[0] * SCALE, PARCHMENT[1] * SCALE)
    marks = (paper.crease(size, SCALE, 160, seed=1) + paper.crease(size, SCALE, 321, seed=3)
             + paper.crease(size, SCALE, 158, vertical=False, seed=5) + paper.ring_stain(size, SCALE, 34, 292, 44))
    sheet = paper.browned(paper.aged(size, SCALE, 17, colour=(242, 225, 184), age=1.2), marks)
    # The picture is opaque, so the sheet's ragged edge is a scorch rather than a tear.
    whole = paper.mask_of(size, [(3, 3), (477, 3), (477, 317), (3, 317)], SCALE, 3.5, 2)
    scorch = (1 - paper.blurred(whole, 0.6 * SCALE)) * 1.1 + (1 - paper.blurred(whole, 4 * SCALE)) * 1.1
    sheet = paper.browned(sheet, scorch) * (1 - 0.2 * scorch[..., None])
    output.save(paper.to_image(sheet), "popfondo.jpg", PARCHMENT)


@drawing(83, 90)
def sheriffs_brands(pen):
    """The letter enlarges and tilts this picture, so it has no fine lines. Only its top stays on the parchment."""
    pen.wash(paths.oval(9, 28, 8), palette.GOLD, .9)
    pen.line(paths.oval(9, 28, 8), .9)
    pen.place(emblems.sheriff_star, 9, 28, 13.5)
    for place, letter in enumerate(game.answers()["typewriter"]):
        x, y = 29 + 22 * (place % 3), 28 * (place // 3)
        marks.number(pen, place + 1, x, y + 4, 6, 1.6)
        pen.place(brands.brand, x, y + 17.2, 17.5, letter=letter)


def hardened(picture):
    """Steepens the edges of the strokes, which the enlargement softens again."""
    picture.putalpha(picture.getchannel("A").point(lambda alpha: min(255, max(0, (alpha - 112) * 1.8 + 128))))
    return picture


def main():
    parchment()
    rows = sheriffs_brands((83 * 2, 90 * 2), (34, 18, 10), washes=True, rough=0)
    output.save(hardened(rows), "e107clave.png", (83, 90))
    output.save(clues.bottle_shelves((330 * 4, 85 * 4), washes=True), "clavebot.png", (330, 85))


if __name__ == "__main__":
    main()
