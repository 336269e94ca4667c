"""The hunter's leather field book, lying open on a table, and the loose sheets kept in it."""

import numpy as np
from PIL import Image

from . import output, paper, paths
from .palette import INK, PAPER
from .pen import Pen

SCALE = 3
PICTURE = (568, 384)
MARGIN = (44, 32)  # of a background beyond the 480 x 320 canvas
SIZE = (PICTURE[0] * SCALE, PICTURE[1] * SCALE)
THREAD = (206, 172, 118)


def canvas_pen(colour=INK, seed=1):
    """A pen for a whole background, working in canvas coordinates."""
    return Pen(SIZE, PICTURE, colour, seed=seed, origin=MARGIN)


def mask(shape, ragged=0.0, seed=0):
    return paper.mask_of(SIZE, paths.points(shape) + MARGIN, SCALE, ragged, seed)


def with_sheet(page, shape, seed, colour=PAPER, age=0.8):
    """The page with a torn scrap of paper lying on it."""
    scrap = mask(shape, 1.2, seed)
    colours = paper.aged(SIZE, SCALE, seed, scrap, colour, age)
    return paper.to_image(paper.laid(np.float32(page), colours, scrap, SCALE, 2, 0.65))


def with_leather(page, shape, seed, colour):
    """The page with a piece of leather lying on it."""
    piece = mask(shape, 0.5, seed)
    colours = paper.leather(SIZE, SCALE, seed, piece, colour)
    return paper.to_image(paper.laid(np.float32(page), colours, piece, SCALE, 2, 0.8))


def overlaid(page, pen):
    """The page with the pen's strokes on top of it, as thread or gilding lies."""
    return Image.alpha_composite(page.convert("RGBA"), pen.image(0.8)).convert("RGB")


def open_book(seed, spine=True):
    """Blank pages filling the canvas: a spread, or without `spine` a single wide leaf."""
    colours = np.float32(_cover())
    for depth in (3, 2, 1):
        leaf = mask(_leaves(depth * 1.7, depth * 0.7, spine), 0.5, depth)
        colours = paper.laid(colours, np.float32((214, 186, 136)) - 9 * depth, leaf, SCALE, 0.5 * depth, 0.7)
    leaf = mask(_leaves(0, 0, spine), 0.7, seed)
    top = paper.aged(SIZE, SCALE, seed, leaf, age=0.85)
    if spine:
        out = np.arange(SIZE[0], dtype=np.float32) / SCALE - PICTURE[0] / 2
        bend = 0.16 * np.exp(-abs(out) / 1.1) + 0.17 * np.exp(-abs(out) / np.where(out < 0, 16, 8))
        top = paper.browned(top, bend - 0.035 * np.exp(-((out - 30) / 18)**2))
    return paper.to_image(paper.laid(colours, top, leaf, SCALE, 0.6, 0.6))


def stained(page, x, y, radius):
    ring = paper.ring_stain(SIZE, SCALE, x + MARGIN[0], y + MARGIN[1], radius)
    return paper.to_image(paper.browned(np.float32(page), ring))


def save(page, name):
    output.save(page, name, PICTURE)


def _leaves(wider, taller, spine):
    left, top, bottom, dip = 14 - wider, 6 - taller, 313 + taller, 3 if spine else 0
    return paths.symmetric(f"240,{top + dip} 205,{top} {left + 7},{top + 1}! {left + 2},{top + 3} {left},{top + 8}! "
                           f"{left},{bottom - 8}! {left + 2},{bottom - 2} {left + 7},{bottom}! "
                           f"205,{bottom - dip / 2} 240,{bottom + dip / 3}", 240)


def _table():
    grain = paper.noise(SIZE, (160 * SCALE, 2.5 * SCALE), 3, 3) + paper.noise(SIZE, (300 * SCALE, 30 * SCALE), 4)
    rows = np.arange(SIZE[1], dtype=np.float32)[:, None] / SCALE
    joints = np.exp(-((rows % 83 - 41) / 1.1)**2)
    return paper.to_image(np.float32((58, 42, 32)) * ((1 + 0.13 * grain) * (1 - 0.75 * joints))[..., None])


def _cover():
    cover = with_leather(_table(), paths.rounded(470, 132, 80, 56, 6), 8, (78, 42, 24))
    cover = with_leather(cover, paths.rounded(-13, -14, 506, 348, 15), 9, (104, 54, 28))
    thread = canvas_pen(THREAD)
    thread.dashes(paths.rounded(-5, -6.5, 490, 333, 10), 1.2, 4, 3)
    for y in (138, 182):
        thread.dashes([(496, y), (526, y)], 1.2, 4, 3)
    brass = canvas_pen((58, 38, 14))
    for x, y, turn in ((-14, -15, 0), (494, -15, 90), (494, 335, 180), (-14, 335, 270)):
        with brass.at(x, y, turn=turn):
            brass.shape("0,14! 4,4 14,0! 44,0! 38,12 22,22 12,38 0,44! z", 1, (188, 142, 62), 1.1)
            brass.wash("3,30 4,10 12,4 30,3 12,11 z", (255, 232, 160), 0.7, bleed=1.2)
            for rivet in ((31, 7), (7, 31), (11, 11)):
                brass.shape(paths.oval(*rivet, 2), 0.7, (246, 214, 130), 1)
    brass.shape(paths.oval(511, 160, 8), 1, (200, 154, 68), 1.1)
    brass.line(paths.oval(511, 160, 4.5), 0.6)
    return overlaid(overlaid(cover, thread), brass)
