"""The tiles of the four level maps: each room as a sepia vignette, joined by trails to the rooms that it leads to.

A level is drawn whole on the map sheet and then cut up, so tiles meet each other and the bare sheet without a seam.
"""
import numpy as np
from PIL import Image, ImageFilter, ImageOps
from scipy import ndimage

from ink import output, paper
from ink.paths import box
from ink.pen import Pen
from kit import game, workshop

SCALE = 2
SHEET = (840, 690)
VIGNETTE = (108, 70)
TRAIL = (150, 40, 24)
TONES = dict(black=(52, 30, 16), mid=(170, 122, 74), white=(255, 250, 236), midpoint=105)


def tiles_of(level):
    """Each mapped room's tile: the one that shows once the room has been visited."""
    tiles = {}
    for script in workshop.scripts(workshop.LEVELS[level - 1]):
        pictures = {entry["file"]: entry for entry in game.layout(f"EMAPA0{level}", script.stem + "V")["pictures"]}
        scrolled = centre(pictures["fmapa.jpg"]) - np.array(SHEET) / 2
        for file, tile in pictures.items():
            if file.startswith(f"m{level}") and tile["alpha"] == 1:
                tiles[script.stem] = {**tile, "x": tile["x"] - scrolled[0], "y": tile["y"] - scrolled[1]}
    return tiles


def centre(tile):
    return np.array((tile["x"], tile["y"]))


def vignette(room):
    """The room washed in sepia, with its contours gone over in ink."""
    size = [side * SCALE for side in VIGNETTE]
    view = workshop.screenshot(room, ["--bare", "--at", "6000"], drafts=False).crop((88, 40, 1048, 662))
    grey = ImageOps.autocontrast(view.convert("L").resize(size, Image.LANCZOS), cutoff=1)
    tone = np.asarray(ImageOps.equalize(grey)) / 255 * 0.4 + np.asarray(grey) / 255 * 0.6
    contours = (ndimage.gaussian_filter(tone, 1.6) - ndimage.gaussian_filter(tone, 0.6)).clip(0) * 2.4
    drawn = Image.fromarray(((tone ** 0.75 - contours).clip(0, 1) * 255).astype("uint8"))
    return ImageOps.colorize(drawn.filter(ImageFilter.UnsharpMask(1, 60)), **TONES)


def trail(start, end, others):
    """Straight where no other room is in the way; otherwise along the lanes between the vignettes."""
    step = np.sign(np.round((end - start) / (140, 98)))
    half = np.array(VIGNETTE) / 2 + 3
    lane = half + 8
    between = [other for other in others if (abs(other - (start + end) / 2) <= abs(end - start) / 2).all()]
    if (abs(end - start) < (150, 115)).all() or (not step.all() and len(between) == 2):
        return [start + step * half, end - step * half]
    if not step.all():
        aside = step == 0
        return [start + aside * half, start + aside * lane, end + aside * lane, end + aside * half]
    turn = start + step * lane
    beside = end - step * lane * (1, 0)
    return [start + step * half, turn, np.array((beside[0], turn[1])), beside, end - step * half * (1, 0)]


def draw(tiles):
    sheet = Image.open(output.PICTURES / "fmapa@2.jpg").convert("RGB")
    frames, trails = Pen(sheet.size, SHEET, rough=0.7), Pen(sheet.size, SHEET, TRAIL, rough=0.5)
    for room, tile in tiles.items():
        corner = centre(tile) - np.array(VIGNETTE) / 2
        sheet.paste(vignette(room), tuple(round(side * SCALE) for side in corner))
        frames.line(box(*corner, *VIGNETTE), 1.5)
        if (back := game.layout(room)["back"]) in tiles:
            points = trail(centre(tile), centre(tiles[back]), map(centre, tiles.values()))
            trails.dashes(" ".join(f"{x:.1f},{y:.1f}!" for x, y in points), 2.2, 4, 3.2)
            for x, y in (points[0], points[-1]):
                trails.dot(x, y, 2.6)
    return paper.inked(paper.inked(sheet, frames.image(1)), trails.image(1))


def main():
    for level in range(1, 5):
        tiles = tiles_of(level)
        sheet = draw(tiles)
        for tile in tiles.values():
            size = (tile["width"], tile["height"])
            left, top = (round(side * SCALE) for side in centre(tile) - np.array(size) / 2)
            output.save(sheet.crop((left, top, left + size[0] * SCALE, top + size[1] * SCALE)), tile["file"], size)


if __name__ == "__main__":
    main()
