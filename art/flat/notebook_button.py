"""The notebook as the HUD shows it: its button, and the sheet of frames in which it opens and is drawn in."""

import numpy as np
from PIL import Image

from _paths import box, curve, placed, spaced, star
from _plate import output
from _relief import BONE, BRASS, DARK_LEATHER, OXBLOOD, PAPER, Material, Relief

SCALE = 8
FRAME = (89, 54)
PAGE = (42, 46)
PENCIL_PAINT = Material("#f0b429", "#ffd566", 0.005, 0.4)
INK = "#38200f"

# Each frame's rectangle on the sheet (x, y, width, height) and its offset in the frame.
CUTS = [(366, 2, 87, 38, 1, 16), (275, 2, 89, 54, 0, 0), (366, 42, 84, 44, 2, 10), (184, 58, 89, 54, 0, 0),
        (184, 2, 89, 54, 0, 0), (93, 58, 89, 54, 0, 0), (93, 2, 89, 54, 0, 0), (2, 58, 89, 54, 0, 0),
        (2, 2, 89, 54, 0, 0), (275, 58, 89, 54, 0, 0)]
# The button stays on show under the frames, with its corner here, so every pose has to cover the shut book.
BUTTON_CORNER = (4, 26.5)
SHUT = (14, 26.5, 46, 27.5)


def pencil(plate, x, y, turn, length):
    """A pencil with its point at (x, y), lying `turn` degrees from due right."""
    def piece(start, end, start_width=1.9):
        return plate.fill(placed([(start, -start_width), (end, -1.9), (end, 1.9), (start, start_width)], x, y, 1, turn))

    plate.lay(piece(0, 6, 0.1), BONE, 1.2, 1.4)
    plate.paint(piece(0, 6, 0.1) & plate.disc(x, y, 2.6), INK)
    plate.lay(piece(6, length - 3), PENCIL_PAINT, 1.4, 1.2, faceted=True)
    plate.lay(piece(length - 3, length), BRASS, 1.5, 1.6)


def cover():
    plate = Relief(46, 28, SCALE)
    plate.lay(plate.fill(box(2, 3, 45.2, 27.2, 2)), OXBLOOD, 0.5, 0.5)
    plate.lay(plate.fill(box(3, 3, 43.8, 25.8, 1.2)), PAPER, 0.6, 0.5)
    plate.tool(plate.stroke(0.25, *([(4, y), (43, y)] for y in (23.4, 24.6))), 0.1)
    board = plate.fill(box(0.8, 0.8, 42.6, 22.2, 1.8))
    plate.lay(board, OXBLOOD, 1.2, 1.2)
    plate.lay(plate.fill(box(0.8, 0.8, 7, 27.2, 2)), DARK_LEATHER, 1.6, 2.6)
    plate.lay(plate.stroke(1.1, *([(1.6, y), (6.2, y)] for y in (5, 12, 19))), BRASS, 0.6, 0.5)
    plate.lay(board & (42.6 - plate.x + 10.7 - np.abs(plate.y - 11.5) < 6), BRASS, 0.7, 0.6)
    plate.lay(plate.fill(box(12, 5, 31, 16.5, 1.5)), PAPER, 0.4, 0.4)
    plate.paint(plate.stroke(0.7, *([(14.6, y), (end, y)] for y, end in ((8, 28), (10.8, 28), (13.6, 23)))), INK, 0.8)
    pencil(plate, 23.5, 19.6, -42, 23)
    return plate.image(shadow=0)


def leaf(written):
    """Half of the open book, its spine on the left."""
    plate = Relief(*PAGE, SCALE)
    plate.lay(plate.fill(box(-3, 0.8, 41.2, 45.2, 2.2)), OXBLOOD, 0.8, 0.8)
    plate.lay(plate.fill(box(-3, 2.8, 39.4, 43.4, 1)), PAPER, 0.4, 0.4)
    plate.lay(plate.fill(box(-3, 2.2, 38.2, 42.2, 1)), PAPER, 0.5, 0.4)
    plate.stain(np.exp(-plate.x / 3.5) * 0.8, "#8a5f34")
    for y in range(9, 38, 5) if written else ():
        along = np.arange(6 + plate.random.uniform(0, 7), 34, 0.5)
        script = np.column_stack([along, y + 0.7 * np.sin(along * 2.6) * plate.random.uniform(0.2, 1.3, len(along))])
        plate.paint(plate.stroke(0.5, *(word[:-3] for word in np.array_split(script, 3))), INK, 0.75)
    return plate.image(shadow=0)


def hinged(picture, spine, top, reach, height, lift=0):
    """The picture as a board hinged at `spine`; its free edge lies `reach` to the right, raised by `lift`."""
    corners = [(spine, top), (spine + reach, top - lift), (spine + reach, top + height - lift * 0.4),
               (spine, top + height)]
    sources = [(0, 0), (picture.width, 0), picture.size, (0, picture.height)]
    rows = []
    for (x, y), (u, v) in zip(np.array(corners) * SCALE, sources):
        rows += [[x, y, 1, 0, 0, 0, -u * x, -u * y], [0, 0, 0, x, y, 1, -v * x, -v * y]]
    perspective = np.linalg.solve(rows, np.ravel(sources))
    return picture.transform((FRAME[0] * SCALE, FRAME[1] * SCALE), Image.PERSPECTIVE, perspective, Image.BICUBIC)


def stacked(bottom, *layers):
    for layer in layers:
        bottom = Image.alpha_composite(bottom, layer)
    return bottom


def sketch(progress):
    """A horseshoe and a star, drawn as far as `progress`, with the pencil at the end of the line."""
    shoe = [*curve((57, 19), (54, 28), (56, 37), (63, 41), (70, 37), (72, 28), (69, 19)),
            *curve((65.5, 20), (68, 28), (67, 34.5), (63, 37), (59, 34.5), (58, 28), (60.5, 20)), (57, 19)]
    spark = star(74, 42, 4.5)
    strokes = [spaced(placed(shoe, -3, 0), 0.5), spaced([*spark, spark[0]], 0.5)]
    count = round(progress * sum(map(len, strokes)))
    drawn = [part for part in (strokes[0][:count], strokes[1][:max(0, count - len(strokes[0]))]) if len(part)]
    page, hand = Relief(*FRAME, SCALE), Relief(*FRAME, SCALE)
    page.paint(page.stroke(1.1, *drawn), INK)
    x, y = drawn[-1][-1]
    pencil(hand, x, y, -60, 18)
    return page.image(0, 0), hand.image(0.5)


def frames(shut):
    blank, written = leaf(False), leaf(True)
    spread = stacked(hinged(blank, 44, 8, 42, 46), hinged(written, 44.1, 8, -42, 46))
    return [hinged(shut, *SHUT),
            stacked(hinged(blank, 15, 19, 47, 35), hinged(shut, 14, 19, 24, 35, 13)),
            stacked(hinged(blank, 37, 16, 44, 38), hinged(written, 37.1, 16, -31, 38, 5.5)),
            spread,
            *(stacked(spread, *sketch(step / 6)) for step in range(1, 7))]


def sheet(pictures):
    whole = Image.new("RGBA", (512 * SCALE, 128 * SCALE))
    for picture, cut in zip(pictures, CUTS):
        x, y, width, height, left, top = (value * SCALE for value in cut)
        whole.paste(picture.crop((left, top, left + width, top + height)), (x, y))
    return whole


def button(shut):
    """The shut book where the first frame has it, its ribbon hanging below."""
    plate = Relief(60, 34, SCALE)
    plate.lay(plate.fill([(30, 20), (35, 20), (35, 32.5), (32.5, 30.4), (30, 32.5)]), PENCIL_PAINT, 0.5, 0.8)
    picture = plate.image(0.6, 0)
    left, top = (round((a - b) * SCALE) for a, b in zip(SHUT, BUTTON_CORNER))
    picture.alpha_composite(shut.resize((SHUT[2] * SCALE, round(SHUT[3] * SCALE)), Image.BICUBIC), (left, top))
    return picture


if __name__ == "__main__":
    book = cover()
    output.save(button(book), "BotonNotas.png", (60, 34))
    output.save(sheet(frames(book)), "notebook.png", (512, 128), output.PICTURES.parent)
