"""The notebook's map of the four regions, each drawn inside the area that opens it."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import numpy as np

from ink import animals, book, land, landmarks, marks, paper
from ink.palette import GOLD, OCHRE, RED, SAGE, SLATE, TEAL, WHITE, WOOD
from ink.paths import box, oval, points, polygon, resampled

SIGN_FONT = Path(__file__).resolve().parents[1] / "fonts" / "Rye.ttf"
RIVER = "118,166 104,184 110,204 102,222 118,246 114,270 128,286 126,301"


def region(pen, border, colour):
    """A tinted territory, its border wandering like a surveyed one and hachured on the outside."""
    edge, along = resampled(border, 2.6)
    outward = (edge - edge.mean(0)) / np.hypot(*(edge - edge.mean(0)).T)[:, None]
    laps = along / along[-1] * 2 * np.pi
    wander = sum(np.sin(laps * waves + pen.random.uniform(0, 6)) * 11 / waves for waves in (7, 12, 23, 37))
    edge = edge + outward * (wander[:, None] - 2)
    pen.shape(edge, 0.75, colour, 0.42)
    for point, direction in zip(edge, outward):
        pen.line([point + direction, point + direction * pen.random.uniform(2.2, 4.4)], 0.35)


def seal(pen, level, x, y):
    pen.shape(oval(x, y, 8.5), 1.1, WHITE, 0.9)
    pen.line(oval(x, y, 10.5), 0.5)
    marks.number(pen, level, x, y, 10, 1.6)


def town(pen):
    region(pen, "148,214 172,192 222,190 268,193 285,222 282,266 246,283 186,283 150,264 z", OCHRE)
    landmarks.church(pen, 214, 234, 1.0)
    landmarks.storefront(pen, 180, 233, TEAL, 24, 1.05)
    landmarks.storefront(pen, 251, 234, GOLD, 32, 1.05)
    landmarks.storefront(pen, 166, 266, WOOD, 24, 1.05)
    landmarks.storefront(pen, 200, 272, RED, 25, 1.15)
    landmarks.water_tower(pen, 268, 270, 0.85)
    pen.dashes("232,274 232,254 222,240", 0.6, 3, 2)
    pen.dashes("244,274 243,254 238,240", 0.6, 3, 2)
    seal(pen, 1, 155, 204)


def camp(pen):
    region(pen, "208,112 230,88 280,85 320,96 327,134 320,170 280,182 232,180 207,158 z", SLATE)
    for x, y, width, height in ((232, 124, 44, 34), (300, 126, 50, 36), (266, 136, 68, 52)):
        land.peak(pen, x, y, width, height)
    landmarks.adit(pen, 262, 138)
    land.railway(pen, "262,140 262,152 274,164 294,170")
    landmarks.ore_cart(pen, 281, 167, 0.95)
    landmarks.headframe(pen, 225, 166, 0.92)
    landmarks.smoke(pen, 306, 140, 0.75)
    landmarks.cabin(pen, 301, 156, scale=0.95)
    seal(pen, 2, 313, 173)


def sands(pen):
    region(pen, "60,84 80,54 128,46 178,52 199,84 197,136 176,166 118,171 70,160 58,124 z", (196, 140, 150))
    land.mesa(pen, 172, 100, 46, 38)
    land.mesa(pen, 83, 104, 38, 30)
    land.grotto(pen, 122, 124, 1.08)
    for x, y, width in ((84, 143, 38), (114, 152, 42), (92, 160, 30), (172, 154, 34)):
        land.dune(pen, x, y, width)
    land.cactus(pen, 187, 132, 19)
    land.treasure_mark(pen, 143, 152, 15)
    seal(pen, 3, 72, 68)


def stable_yard(pen):
    region(pen, "335,138 356,114 402,111 438,122 447,164 442,208 410,227 362,226 336,200 z", SAGE)
    landmarks.water_tower(pen, 424, 164, 1.0)
    landmarks.barn(pen, 366, 166, 1.15)
    landmarks.fence(pen, 342, 180, 28, 2)
    landmarks.fence(pen, 398, 180, 42, -3)
    landmarks.wagon(pen, 384, 216, 1.1)
    for x, y in ((350, 200), (416, 196), (382, 178), (360, 214)):
        land.tuft(pen, x, y)
    seal(pen, 4, 431, 209)


def wilderness(pen):
    pen.wash(box(28, 19, 424, 282), (206, 150, 78), 0.3)
    for x, y, width, height in ((380, 88, 60, 16), (60, 196, 30, 14), (400, 262, 50, 18), (60, 40, 30, 16)):
        pen.wash(oval(x, y, width, height), land.SANDSTONE, 0.22, bleed=6)
    pen.line(RIVER, (1, 4, 5.5, 5.5))
    pen.line(RIVER, (0.1, 2.8, 4.3, 4.3), erase=True)
    bank = points(RIVER)
    pen.wash(polygon(*(bank - (2.4, 0)), *(bank + (2.4, 0))[::-1]), TEAL, 0.9)
    land.stipple(pen, 30, 24, 420, 274, 420)
    for x, y, width, height in ((372, 92, 66, 32), (412, 98, 30, 22), (340, 84, 22, 16), (50, 196, 40, 22),
                                (428, 262, 46, 22)):
        land.mesa(pen, x, y, width, height)
    for x, y, height in ((130, 246, 20), (312, 250, 22), (300, 258, 12), (42, 62, 18), (216, 76, 15), (106, 294, 13)):
        land.cactus(pen, x, y, height)
    for x, y in ((88, 190), (40, 130), (322, 228), (396, 244), (134, 264), (250, 74), (40, 290), (300, 74)):
        land.tuft(pen, x, y)
    land.birds(pen, 96, 34)
    land.railway(pen, "140,295 200,291 270,289 340,291 400,285 452,275")
    landmarks.locomotive(pen, 346, 289, 1.05)
    land.compass(pen, 68, 260, 31)


def trails(pen):
    for trail in ("150,232 136,214 128,196 140,182 142,164", "236,198 246,188 248,176",
                  "284,232 302,216 322,214 340,204"):
        pen.dashes(trail, 2.8, 4.5, 4)


def title(pen):
    for flip in (False, True):
        with pen.at(290, 40, flip=flip):
            pen.shape(polygon((72, -6), (102, -5), (93, 5), (103, 16), (72, 15)), 0.9, RED, 0.7)
            pen.solid(polygon((72, 10), (84, 10), (72, 15)))
    pen.shape("206,28! 290,23 374,28! 374,50! 290,45 206,50! z", 1.1, WHITE, 0.6)
    for place, letter in enumerate("MALASUERTE"):
        pen.letters(letter, 220.5 + 15.6 * place - (0 if place else 1.5), 34.5 + 0.19 * (place - 4.5)**2, 18, SIGN_FONT)
    pen.place(animals.crow, 196, 24.5, 23)


def main():
    pen = book.canvas_pen()
    pen.line(box(24, 15, 432, 290), 1.1)
    pen.line(box(27, 18, 426, 284), 0.45)
    for part in (wilderness, sands, camp, stable_yard, town, title):
        part(pen)
    red = book.canvas_pen(RED)
    trails(red)
    page = paper.inked(book.open_book(21), pen.image(0.8))
    book.save(paper.inked(page, red.image(1)), "E000MAPA.jpg")


if __name__ == "__main__":
    main()
