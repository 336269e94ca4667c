"""The board inside the safe: nine silver bars pen in the gold one."""
import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from kit.studio import *
from town.places.safe import BOARD, BOARD_CENTRE, BOARD_PX, laid_out, on_board, safe, starting_bars

FOCAL = 1200
cam = Camera(height=BOARD.z, horizon=BOARD_CENTRE[1], centre=BOARD_CENTRE[0], focal=FOCAL,
             at=(0, BOARD.y - .01 - FOCAL * BOARD_PX))
moods.close_up("town", indoors=True, towards=(.34, .84, -.4), power=.8)
grade(vignette=.62, contrast=1.12, floor=.03, bloom=.34)
spot(BOARD + Vector((-.75, -1, .85)), BOARD + Vector((0, 0, -.03)), "ffd8a0", 170, 38, 1, .06)
lamp(on_board(277, 318, .07), "ffb040", .5, .02)
fill(BOARD + Vector((-.9, -1.6, .6)), BOARD, "fff0dc", 9, .9)
wall(-2, 2, 0, 3, "planks", mat=polished(), y=1.2)
props.cobweb(.11, at=(-.455, .02, 1.5))
strongbox = safe(122)


def burnished(picture):
    """Slanting bands of gleam and shade, as on polished metal. The strongest channel changes least."""
    pixels = np.asarray(picture, "f4")
    down, across = np.mgrid[:picture.height, :picture.width]
    slant = (down + across * .9) / (picture.height + picture.width * .9)
    gain = np.interp(slant, (0, .2, .29, .36, .52, .7, .76, .82, 1), (.95, 1, 1.25, .98, .76, .88, 1.12, .86, .7))
    colour = pixels[..., :3]
    colour *= gain[..., None] ** (1.7 - colour / colour.mean(2, keepdims=True).clip(1) * .8).clip(.3)
    return Image.fromarray(pixels.clip(0, 255).astype("u1"))


def glinting(picture):
    """Burnished, with a star of light on the gold's bevel: it outshines the silver."""
    picture = burnished(picture)
    glow = Image.new("RGBA", picture.size)
    draw = ImageDraw.Draw(glow)
    for (u, v), reach in (((.3, .1), .26), ((.76, .84), .14)):
        x, y, r = u * picture.width, v * picture.height, reach * picture.width
        for dx, dy, length in ((1, 0, r), (0, 1, r * 1.5), (.7, .7, r * .45), (.7, -.7, r * .45)):
            draw.line((x - dx * length, y - dy * length, x + dx * length, y + dy * length), (255, 250, 225, 235), 2)
        draw.ellipse((x - r * .22, y - r * .22, x + r * .22, y + r * .22), (255, 252, 236, 255))
    halo = glow.filter(ImageFilter.GaussianBlur(3))
    halo.putalpha(halo.getchannel("A").point(lambda a: a * .8))
    shine = Image.alpha_composite(halo, glow)
    shine.putalpha(ImageChops.multiply(shine.getchannel("A"), picture.getchannel("A").filter(ImageFilter.MaxFilter(9))))
    return Image.alpha_composite(picture, shine)


# Something for the bars to mirror.
windows = [fill(BOARD + Vector(offset), BOARD, colour, watts, size) for offset, colour, watts, size in
           (((-.55, -1.3, .25), "ffffff", 9, .9), ((1, -1, -.2), "98b8f0", 5, 1))]
for file, size in zip(("e111oro.png", "e111plata.png"), starting_bars()):
    piece, = laid_out(strongbox, [(*BOARD_CENTRE, size[2] - 1, size[3] - 1, 0, size[5])])
    piece.parent = None  # or its bevels would mirror the red velvet
    room.sprite(file, crisp(piece), show(windows), hide(strongbox), box=(*BOARD_CENTRE, *size[2:4]),
                retouch=glinting if size[5] else burnished)
