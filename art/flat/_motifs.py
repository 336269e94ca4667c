"""What the icon, the playbill and the poster wall share: the crow, the horseshoe, planks and pasted bills."""

import numpy as np
from PIL import Image, ImageFilter

from _paths import curve, placed, softened
from _plate import ramp
from _relief import Material, Relief

WALL = (568, 384)
WALL_SCALE = 4
OLD_PAPER = "#f0dcab"
TIMBER = Material("#4a2c18", "#7a5230", 0.02, 0.04)

CROW = softened((22, -11), (22, -11), (17, -15), (11, -16), (7, -19.5), (0, -17), (-2, -10), (-11, -3), (-19, 7),
                (-29, 15), (-29, 15), (-25, 18.5), (-25, 18.5), (-13, 10), (-3, 11.5), (8, 4), (11, -3), (11, -9),
                (12, -10), (12, -10))
CROW_LEGS = ([(-3, 9), (-3.5, 13), (-1, 18), (2, 18)], [(1, 8), (1.5, 13), (4.5, 18), (7.5, 18)])
CROW_FEATHERS = (curve((3, -6), (2, 1), (-6, 6), (-19, 9)), curve((-1, -3), (-6, 2), (-15, 6)))
CROW_EYE = (7.6, -14)
HORSESHOE = curve((-6.3, -9), (-8.2, -3), (-7.6, 3.6), (-4.4, 7.8), (0, 9), (4.4, 7.8), (7.6, 3.6), (8.2, -3),
                  (6.3, -9))


def crow(plate, x, y, scale, mirrored=False):
    """The masks of a standing crow's body, wing feathers and eye."""
    def put(path):
        return placed(path, x, y, scale, mirrored=mirrored)

    body = plate.fill(put(CROW)) | plate.stroke(1.3 * scale, *map(put, CROW_LEGS))
    return body, plate.stroke(0.6 * scale, *map(put, CROW_FEATHERS)), plate.disc(*put(CROW_EYE), 1.25 * scale)


def horseshoe(plate, x, y, scale, turn=0):
    """The masks of a horseshoe and of its nail holes."""
    middle = placed(HORSESHOE, x, y, scale, turn)
    heels = [placed([(side * 5, -9.6), (side * 8.4, -10.2)], x, y, scale, turn) for side in (-1, 1)]
    holes = [middle[at:at + 3] for at in (10, 26, 43, 98, 115, 131)]
    return plate.stroke(4.2 * scale, middle) | plate.stroke(2.6 * scale, *heels), plate.stroke(1.1 * scale, *holes)


def plank_wall(seed):
    wall = Relief(*WALL, WALL_SCALE, seed)
    edges = np.cumsum([-12, *wall.random.uniform(40, 56, 15)])
    board = np.digitize(wall.x + 0.5 * wall.noise(60), edges)
    wall.lay(abs(wall.x - edges[board - 1]) > 1.5, TIMBER, 2, 2)
    grain = wall.noise(7, 190, 4) + 0.35 * np.sin(wall.noise(30, 260, 2) * 22 + board * 5)
    rows = np.indices(wall.shape)[0] + board * 397
    grain = np.take_along_axis(np.vstack([grain, grain[::-1]]), rows % (2 * wall.shape[0]), 0)
    tone = 0.5 + 0.17 * grain + wall.random.uniform(-0.13, 0.13, len(edges) + 1)[board] + 0.05 * wall.mottle
    wall.paint(wall.alpha, ramp(tone, "#24140c", "#64401f", "#9c7444"))
    wall.height += grain * 0.22
    wall.paint(1 - wall.alpha, "#0e0805")
    wall.rivets([(x + step, y + wall.random.uniform(-2, 2)) for x in edges for step in (12, 31) for y in (20, 366)],
                1.7, Material("#2c2420", "#5a4636"))
    return wall


def age(bill):
    """Fox, fold and fray a printed sheet."""
    width, height = bill.size
    inside = np.minimum(np.minimum(bill.x, width - bill.x), np.minimum(bill.y, height - bill.y))
    bill.paint(bill.noise(1.1, octaves=2) + 0.5 * bill.noise(25) - 0.85, OLD_PAPER, 0.55)
    bill.stain(np.exp(-inside / 7) * 0.6 + 0.1 + 0.13 * bill.noise(45, octaves=6), "#b98a4a")
    for fold in (bill.x - width * 0.5, bill.y - height * 0.52):
        bill.stain((fold > 0) * np.exp(-abs(fold) / 9) * 0.12 + np.exp(-abs(fold) / 0.4) * 0.15, "#7a5a34")
    bill.alpha = (inside > 0.9 + 0.6 * bill.noise(9, octaves=4)).astype(np.float32)
    return bill


def tack(width, height):
    """Brass tacks for the corners of a bill."""
    tacks = Relief(width, height, WALL_SCALE)
    tacks.rivets([(x, y) for x in (6, width - 6) for y in (6, height - 6)], 2.5)
    return tacks.image(0.5)


def post(wall, bill, x, y, turn):
    """Tack the bill to the picture of the wall, centred on (x, y) of the game's canvas."""
    sheet = Image.alpha_composite(age(bill).image(), tack(*bill.size))
    layer = Image.new("RGBA", wall.size)
    centre = [round((at + margin) * WALL_SCALE) for at, margin in ((x, 44), (y, 32))]
    layer.paste(sheet, (centre[0] - sheet.width // 2, centre[1] - sheet.height // 2))
    layer = layer.rotate(-turn, Image.BICUBIC, center=centre)
    shadow = layer.getchannel("A").filter(ImageFilter.GaussianBlur(2.5 * WALL_SCALE)).point(lambda a: a * 0.8)
    wall.paste("#0e0805", (2 * WALL_SCALE, 3 * WALL_SCALE), shadow)
    wall.alpha_composite(layer)


def lamplit(picture):
    """Let the light fall off towards the corners."""
    down, across = np.indices(picture.size[::-1], np.float32)
    away = np.hypot(across / picture.width - 0.48, down / picture.height - 0.5) / 0.72
    light = ramp(away, "#ffffff", "#fff6e6", "#54424a", stops=(0, 0.5, 1))
    return Image.fromarray((np.array(picture.convert("RGB")) * light).astype(np.uint8))
