"""The "more games" wall: three posters, each tacked over its touch area, under a longhorn's skull."""

import numpy as np

import _posters
from _motifs import WALL, horseshoe, lamplit, plank_wall, post
from _paths import arc, curve, placed, softened, spaced
from _plate import output
from _relief import IRON, Material

OLD_BONE = Material("#eadab4", "#c4aa7c", 0.04, 0.1)
HORN = Material("#c9a468", "#8a6638", 0.03, 0.4)
ROPE = Material("#b98f52", "#dcb878", 0.06, 0.0)
HALF_SKULL = [(0, -19), (9, -21), (17, -18), (15, -9), (19, -1), (14, 7), (9, 15), (8, 28), (6, 36), (1.5, 35), (0, 30)]


def hang(wall, mask, material, thickness, bevel):
    """Put a thing on the wall, over its own shadow."""
    wall.stain(wall.shifted(wall.blurred(mask, 2), 2, 4), "#30241e")
    wall.height[mask] = 2.5
    wall.lay(mask, material, thickness, bevel)


def skull(wall, x, y):
    spine = curve((14, -14), (36, -11), (60, -9), (82, -14), (96, -27))
    girth = np.column_stack([np.zeros(len(spine)), 5.6 * np.linspace(1, 0.02, len(spine)) ** 0.6])
    horn = np.vstack([spine + girth, (spine - girth)[::-1]])
    socket = softened((8, -5), (15, -5), (16, 2), (10, 5))
    nostril = softened((1, 17), (4.5, 24), (4, 33), (0.8, 29))

    def paired(path):
        return wall.fill(placed(path, x, y), placed(path, x, y, mirrored=True))

    horns = paired(horn)
    hang(wall, horns, HORN, 4, 5)
    wall.stain(horns * (abs(wall.x - x) - 50) / 40, "#40302a")
    outline = softened(*HALF_SKULL, *[(-across, down) for across, down in HALF_SKULL[-2:0:-1]], passes=2)
    hang(wall, wall.fill(placed(outline, x, y)), OLD_BONE, 7, 10)
    wall.lay(paired(socket) | paired(nostril), Material("#1c100a", "#4a3420", gloss=0), -3, 2)
    wall.tool(wall.stroke(0.6, placed([(0, -18), (1, -13), (-1, -9), (0.6, -4), (-0.4, 3), (0, 14)], x, y)))


def lasso(wall, x, y):
    loops = [arc(x + sway, y + drop, drop * 0.62, -90, 270, drop) for sway, drop in ((-3, 41), (3, 37), (0, 33))]
    for strand in [*loops, curve((x, y), (x + 5, y + 40), (x - 1, y + 76), (x + 3, y + 96))]:
        hang(wall, wall.stroke(3.6, strand), ROPE, 1.8, 1.8)
        points = spaced(strand, 3)
        turns = np.degrees(np.arctan2(*np.diff(points, axis=0).T[::-1]))
        twists = [placed([(-1, -1.6), (1, 1.6)], *at, turn=turn) for at, turn in zip(points, turns)]
        wall.tool(wall.stroke(0.6, *twists))
    wall.rivets([(x, y + 3)], 3, IRON)


def trophy_wall():
    wall = plank_wall(7)
    skull(wall, 296, 73)
    lasso(wall, 112, 104)
    for x, y, turn in ((466, 134, -10), (478, 186, 166)):
        shoe, holes = horseshoe(wall, x, y, 1.7, turn)
        hang(wall, shoe, IRON, 2, 1.6)
        wall.stain(shoe * (0.6 + wall.mottle), "#b87440")
        wall.tool(holes, 1.4)
    return wall.image(0, 0)


if __name__ == "__main__":
    picture = trophy_wall()
    post(picture, _posters.rider(), 252, 145, 0.5)
    post(picture, _posters.night_train(), 125, 262, -0.7)
    post(picture, _posters.river_boat(), 353, 262, 0.6)
    output.save(lamplit(picture), "E000JUEGOS.jpg", WALL)
