"""The tiles of the four level maps: each room as a hand-tinted sepia vignette, joined by trails to the rooms that it
leads to.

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
TINT, TINT_RANGE = 0.36, (0.6, 1.65)
FADE = 26  # how far a trail that leaves the explored rooms fades into the bare sheet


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
    """The room washed in sepia, with its contours gone over in ink and its own colours laid thinly over the sepia,
    as on a hand-coloured print. It shows only the room's scenery: a tile is seen at every stage of the game, so it
    holds no item and nothing that a step opens, moves or takes away."""
    size = [side * SCALE for side in VIGNETTE]
    view = workshop.screenshot(room, ["--bare", "--scenery", "--at", "6000"], drafts=False).crop((88, 40, 1048, 662))
    grey = ImageOps.autocontrast(view.convert("L").resize(size, Image.LANCZOS), cutoff=1)
    tone = np.asarray(ImageOps.equalize(grey)) / 255 * 0.4 + np.asarray(grey) / 255 * 0.6
    contours = (ndimage.gaussian_filter(tone, 1.6) - ndimage.gaussian_filter(tone, 0.6)).clip(0) * 2.4
    drawn = Image.fromarray(((tone ** 0.75 - contours).clip(0, 1) * 255).astype("uint8"))
    sepia = np.asarray(ImageOps.colorize(drawn.filter(ImageFilter.UnsharpMask(1, 60)), **TONES), np.float32)
    colours = np.asarray(view.resize(size, Image.LANCZOS).filter(ImageFilter.GaussianBlur(2.5)), np.float32)
    hue = (colours / (colours.mean(2, keepdims=True) + 1)).clip(*TINT_RANGE)
    return Image.fromarray((sepia * (1 + (hue - 1) * TINT)).clip(0, 255).astype("uint8"))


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


def detours(start, end):
    """Other ways between two rooms along the lanes, some through the lanes of the cells beside them."""
    step = np.sign(np.round((end - start) / (140, 98)))
    half = np.array(VIGNETTE) / 2 + 3
    lane, wide = half + 8, np.array((75, 53))
    if step.all():
        x, y = step
        yield [start + (x * half[0], 0), start + (x * lane[0], 0), (start[0] + x * lane[0], end[1] - y * lane[1]),
               end - (0, y * lane[1]), end - (0, y * half[1])]
        yield [start + (x * half[0], 0), start + (x * lane[0], 0), (start[0] + x * lane[0], end[1]),
               end - (x * half[0], 0)]
        yield [start + (0, y * half[1]), start + (0, y * lane[1]), (end[0] - x * lane[0], start[1] + y * lane[1]),
               end - (x * lane[0], 0), end - (x * half[0], 0)]
    else:
        aside = (step == 0) * wide
        for side in (1, -1):
            out = (step == 0) * half * side
            yield [start + out, start + aside * side, end + aside * side, end + out]


def along(points):
    return np.vstack([np.linspace(a, b, 40) for a, b in zip(points, points[1:])])


def seen(points, covered):
    """Whether a way lies wholly on the level's tiles."""
    x, y = np.clip((along(points) * SCALE).round().astype(int), 0, np.array(covered.shape[::-1]) - 1).T
    return covered[y, x].all()


def route(start, end, centres, covered):
    """The trail between two rooms, the plain way if it can be seen there. A way that crosses bare sheet is kept only
    if no other is clear of the vignettes."""
    others = [other for other in centres if (other != start).any() and (other != end).any()]

    def clear(points):
        return not any((abs(along(points) - other) < np.array(VIGNETTE) / 2 + 1).all(1).any() for other in others)

    plain = trail(start, end, centres)
    if seen(plain, covered):
        return plain
    return next((way for way in detours(start, end) if seen(way, covered) and clear(way)), plain)


def explored(tiles, size):
    """Where the level's tiles cover the sheet, with the narrow seams between tiles one above the other."""
    covered = np.zeros(size[::-1], bool)
    for tile in tiles.values():
        left, top = (round(side * SCALE) for side in centre(tile) - (tile["width"] / 2, tile["height"] / 2))
        covered[top:top + round(tile["height"] * SCALE), left:left + round(tile["width"] * SCALE)] = True
    return ndimage.binary_closing(covered, np.ones((12 * SCALE, 1)), border_value=1)


def draw(tiles):
    sheet = Image.open(output.PICTURES / "fmapa@2.jpg").convert("RGB")
    covered = explored(tiles, sheet.size)
    frames, trails = Pen(sheet.size, SHEET, rough=0.7), Pen(sheet.size, SHEET, TRAIL, rough=0.5)
    # A trail between rooms that are not neighbours may cross a cell of bare sheet, where no tile would show it: it
    # fades out before it, as if it went on into country not yet drawn.
    leaving = Pen(sheet.size, SHEET, TRAIL, rough=0.5)
    for room, tile in tiles.items():
        corner = centre(tile) - np.array(VIGNETTE) / 2
        sheet.paste(vignette(room), tuple(round(side * SCALE) for side in corner))
        frames.line(box(*corner, *VIGNETTE), 1.5)
        if (back := game.layout(room)["back"]) in tiles:
            points = route(centre(tile), centre(tiles[back]), [centre(other) for other in tiles.values()], covered)
            pen = trails if seen(points, covered) else leaving
            pen.dashes(" ".join(f"{x:.1f},{y:.1f}!" for x, y in points), 2.2, 4, 3.2)
            for x, y in (points[0], points[-1]):
                pen.dot(x, y, 2.6)
    faded = leaving.image(1)
    fade = (ndimage.distance_transform_edt(covered) / (FADE * SCALE)).clip(0, 1) ** 1.5
    faded.putalpha(Image.fromarray((np.asarray(faded.getchannel("A")) * fade).astype("uint8")))
    return paper.inked(paper.inked(paper.inked(sheet, frames.image(1)), trails.image(1)), faded)


def main():
    # The tiles are drawn by the screenshot tool as the game's own code stands.
    workshop.build_shot(fresh=True)
    for level in range(1, 5):
        tiles = tiles_of(level)
        sheet = draw(tiles)
        for tile in tiles.values():
            size = (tile["width"], tile["height"])
            left, top = (round(side * SCALE) for side in centre(tile) - np.array(size) / 2)
            output.save(sheet.crop((left, top, left + size[0] * SCALE, top + size[1] * SCALE)), tile["file"], size)


if __name__ == "__main__":
    main()
