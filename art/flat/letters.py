"""The letters' parchment, and the clues drawn on the sheriff's letter and the prisoner's."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from PIL import Image

from ink import clues, output, paper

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


def main():
    parchment()
    # The letter enlarges and tilts this picture, and only its upper part stays on the parchment.
    rows = Image.new("RGBA", (83 * 8, 90 * 8))
    rows.paste(clues.brand_rows((80 * 8, 53 * 8), washes=True), (8, 4))
    output.save(rows, "e107clave.png", (83, 90))
    output.save(clues.bottle_shelves((330 * 4, 85 * 4), washes=True), "clavebot.png", (330, 85))


if __name__ == "__main__":
    main()
