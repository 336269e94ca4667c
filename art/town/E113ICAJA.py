"""The cellar's box, holding the drill and the medium key. Its background is the trough's, turned over; the dust, the
straw and sawdust it was packed in, the clean, pale prints of what lay in it and a cobweb are its own, laid over it."""
import math

import bpy
import numpy as np
from ink.paper import noise as mottle
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from kit.scene import family
from kit.studio import *
from town.places.open_box import FOOT, OPENING, open_box

# How far in from the rim the foot of the walls lies, as a share of the opening.
INSET = (1 - FOOT) / 2


def polished_up(picture):
    """Brighter, over a soft shadow that lifts it from the boards."""
    shadow = Image.new("RGBA", picture.size, "#100804")
    shadow.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(2)))
    return Image.alpha_composite(shadow, ImageEnhance.Brightness(picture).enhance(1.22))


def footprint(things, size):
    """Where the things cover the box's bottom, as seen, on a double-size sheet of the opening."""
    mask = Image.new("L", size)
    draw = ImageDraw.Draw(mask)
    bpy.context.view_layer.update()
    for obj in family(things):
        if obj.type != "MESH":
            continue
        local = np.empty(len(obj.data.vertices) * 3, "f4")
        obj.data.vertices.foreach_get("co", local)
        matrix = np.array(obj.matrix_world)
        seen = (cam.project(local.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3]) -
                (OPENING.left, OPENING.top)) * 2
        for polygon in obj.data.polygons:
            draw.polygon([tuple(seen[i]) for i in polygon.vertices], fill=255)
    return np.asarray(mask, np.float32) / 255


def cobweb(draw, corner, reach, turn):
    """Threads fanning from a corner, with sagging rounds between them."""
    spokes = [turn + 90 * t for t in (.04, .2, .38, .55, .74, .93)]
    ends = [(corner[0] + reach * U(.8, 1.1) * math.cos(math.radians(a)),
             corner[1] + reach * U(.8, 1.1) * math.sin(math.radians(a))) for a in spokes]
    for end in ends:
        draw.line([corner, end], (236, 232, 222, 120), 2)
    for k in range(1, 7):
        f = k / 7 * U(.9, 1.05)
        ring = [(corner[0] + (x - corner[0]) * f, corner[1] + (y - corner[1]) * f) for x, y in ends]
        for a, b in zip(ring, ring[1:]):
            middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            sag = (middle[0] + (corner[0] - middle[0]) * .1, middle[1] + (corner[1] - middle[1]) * .1)
            draw.line([a, sag, b], (236, 232, 222, 80 + 10 * k), 1)


def straw(sheet, centre, spread, count, marks):
    """A wisp of packing straw: a bed of broken chaff, and over it long dry stalks every which way, thickest at the
    middle."""
    height, width = marks.shape
    bed = Image.new("L", sheet.size)
    ImageDraw.Draw(bed).ellipse((centre[0] - spread[0] * .55, centre[1] - spread[1] * .55,
                                 centre[0] + spread[0] * .55, centre[1] + spread[1] * .55), 150)
    bed = np.asarray(bed.filter(ImageFilter.GaussianBlur(min(spread) * .3)), np.float32)
    bed *= (.6 + .5 * mottle(sheet.size, 9, int(centre[0]))).clip(0, 1) * (1 - marks)
    chaff = Image.new("RGBA", sheet.size, (178, 140, 76, 0))
    chaff.putalpha(Image.fromarray(bed.clip(0, 255).astype("u1")))
    sheet.alpha_composite(chaff)
    stalks = Image.new("RGBA", (sheet.width * 2, sheet.height * 2))  # drawn at twice the size, for smooth stalks
    draw = ImageDraw.Draw(stalks)
    for _ in range(count):
        x, y = (rnd.gauss(c, r * .4) for c, r in zip(centre, spread))
        if not (0 <= x < width and 0 <= y < height) or marks[int(y), int(x)] > 0:
            continue
        angle, length, bend = U(0, math.pi), U(24, 70) if rnd.random() < .75 else U(6, 16), U(-.5, .5)
        points = [(x + length * t * math.cos(angle + bend * t), y + length * t * math.sin(angle + bend * t))
                  for t in (-.5, -.25, 0, .25, .5)]
        points, thick = [(px * 2, py * 2) for px, py in points], pick((2, 3, 4, 4, 5))
        draw.line([(px + 2, py + 3) for px, py in points], (46, 30, 12, 70), thick + 2)
        draw.line(points, pick(((206, 178, 112), (188, 156, 92), (222, 200, 144), (166, 132, 80), (232, 216, 166)))
                  + (230,), thick)
    sheet.alpha_composite(stalks.resize(sheet.size, Image.LANCZOS))


def dust(marks):
    """Years of cellar dust, thickest along the walls and drifted into the corners, with packing straw and sawdust
    left in the corners, a cobweb, and the clean, paler shapes where the tools have lain."""
    height, width = marks.shape
    y, x = np.indices(marks.shape, np.float32)
    wall = np.minimum(np.minimum(x, width - x), np.minimum(y, height - y))
    corner = np.minimum(np.hypot(x, y), np.hypot(width - x, y))
    corner = np.minimum(corner, np.minimum(np.hypot(x, height - y), np.hypot(width - x, height - y)))
    grain = mottle((width, height), 3, 4) * .06 + mottle((width, height), 11, 5) * .05
    film = (.3 + .09 * mottle((width, height), 60, 3, octaves=3) + grain + .16 * np.exp(-wall / 30)
            + .18 * np.exp(-corner / 90)).clip(0, .68)
    clean = np.asarray(Image.fromarray((marks * 255).astype("u1")).filter(ImageFilter.MaxFilter(5))
                       .filter(ImageFilter.GaussianBlur(1.5)), np.float32) / 255
    rim = np.asarray(Image.fromarray((clean * 255).astype("u1")).filter(ImageFilter.MaxFilter(13))
                     .filter(ImageFilter.GaussianBlur(5)), np.float32) / 255
    # Under each print the boards stayed clean and pale, lighter than the dust round them, which lies a little
    # thicker where it was pushed against the edges.
    # Dust settles on the bottom: the walls' faces, seen between the rim and their foot, hold little of it.
    foot = (x > width * INSET) & (x < width * (1 - INSET)) & (y > height * INSET) & (y < height * (1 - INSET))
    film *= np.asarray(Image.fromarray((foot * 255).astype("u1")).filter(ImageFilter.GaussianBlur(4)),
                       np.float32) / 255 * .7 + .3
    alpha = (film + .22 * (rim - clean).clip(0, 1)) * (1 - clean) + .56 * clean
    colour = [c + (d - c) * clean for c, d in ((168, 228), (156, 198), (136, 152))]
    sheet = Image.fromarray(np.dstack(colour + [alpha * 255]).astype("u1"))
    draw = ImageDraw.Draw(sheet)
    taken = np.asarray(Image.fromarray((marks * 255).astype("u1")).filter(ImageFilter.MaxFilter(21))) / 255
    for _ in range(900):  # sawdust, most of it by the walls
        px, py = U(0, width), U(0, height)
        if taken[int(py), int(px)] > 0 or rnd.random() > np.exp(-wall[int(py), int(px)] / 70):
            continue
        r = U(.7, 1.8)
        draw.ellipse((px - r, py - r * .8, px + r, py + r * .8), pick(((222, 196, 146, 200), (190, 160, 110, 190),
                                                                        (96, 78, 56, 130))))
    # The straw it was packed in: a heap in two corners, a wisp in the others and along one wall, a few stalks loose.
    for centre, spread, count in (((50, 44), (170, 120), 420), ((width - 54, height - 46), (150, 110), 330),
                                  ((40, height - 40), (110, 90), 160), ((width - 34, 30), (70, 54), 60),
                                  ((width / 2 + 110, height - 26), (300, 30), 120), ((width * .35, 46), (220, 40), 24)):
        straw(sheet, centre, spread, count, taken)
    draw = ImageDraw.Draw(sheet)
    cobweb(draw, (width - 4, 4), 170, 90)
    cobweb(draw, (4, 4), 80, 0)
    return sheet


room.background(None)
cam = open_box(upside_down=True)
drill = cam.fit(items.taladro(turn=(-86, 0, 6)), room.box("e113taladro.png"), on=.004, fill=.9)
key = cam.fit(items.llavem(turn=(-86, 0, -36), scale=(1.25, 1.25, 1)), room.box("e113llave.png"), on=.004, fill=.9)
sheet = (round(OPENING.width * 2), round(OPENING.height * 2))
room.flat("e113polvo.png", dust(np.maximum(footprint(drill, sheet), footprint(key, sheet))))
room.cutout("e113taladro.png", drill, retouch=polished_up)
room.cutout("e113llave.png", key, retouch=polished_up)
