"""The cellar's box, holding the drill and the medium key. Its background is the trough's, turned over; the dust, the
clean, pale prints of what lies in it and a cobweb are its own, laid over that."""
import math

import bpy
import numpy as np
from ink.paper import noise as mottle
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from kit.scene import family
from kit.studio import *
from town.places.open_box import OPENING, open_box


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


def dust(marks):
    """Years of cellar dust, thickest along the walls, with the clean shapes where the tools have lain."""
    height, width = marks.shape
    y, x = np.indices(marks.shape, np.float32)
    wall = np.minimum(np.minimum(x, width - x), np.minimum(y, height - y))
    grain = mottle((width, height), 3, 4) * .07 + mottle((width, height), 11, 5) * .05
    film = (.32 + .1 * mottle((width, height), 60, 3, octaves=3) + grain + .1 * np.exp(-wall / 14)).clip(0, .7)
    clean = np.asarray(Image.fromarray((marks * 255).astype("u1")).filter(ImageFilter.MaxFilter(5))
                       .filter(ImageFilter.GaussianBlur(1.5)), np.float32) / 255
    rim = np.asarray(Image.fromarray((clean * 255).astype("u1")).filter(ImageFilter.MaxFilter(13))
                     .filter(ImageFilter.GaussianBlur(5)), np.float32) / 255
    # Under each print the boards stayed clean and pale, lighter than the dust round them, which lies a little
    # thicker where it was pushed against the edges.
    alpha = (film + .22 * (rim - clean).clip(0, 1)) * (1 - clean) + .56 * clean
    colour = [c + (d - c) * clean for c, d in ((150, 228), (140, 198), (124, 152))]
    sheet = Image.fromarray(np.dstack(colour + [alpha * 255]).astype("u1"))
    draw = ImageDraw.Draw(sheet)
    for _ in range(140):
        px, py, r = U(0, width), U(0, height), U(.8, 2.2)
        if marks[int(py) % height, int(px) % width] < .5:
            draw.ellipse((px - r, py - r, px + r, py + r), pick(((70, 56, 40, 150), (200, 190, 170, 130))))
    cobweb(draw, (width - 4, 4), 150, 90)
    cobweb(draw, (4, 4), 90, 0)
    return sheet


room.background(None)
cam = open_box(upside_down=True)
drill = cam.fit(items.taladro(turn=(-86, 0, 6)), room.box("e113taladro.png"), on=.004, fill=.9)
key = cam.fit(items.llavem(turn=(-86, 0, -36), scale=(1.25, 1.25, 1)), room.box("e113llave.png"), on=.004, fill=.9)
sheet = (round(OPENING.width * 2), round(OPENING.height * 2))
room.flat("e113polvo.png", dust(np.maximum(footprint(drill, sheet), footprint(key, sheet))))
room.cutout("e113taladro.png", drill, retouch=polished_up)
room.cutout("e113llave.png", key, retouch=polished_up)
