"""The two suitcases left at the station: a pair of one dark leather, told apart by their sunset labels and their tags.
The lock's close-up is one picture shown as it is for the left suitcase and mirrored for the right, so the two carry the
same leather, straps and brass, and the same two stickers on their lids' fronts, the one's the mirror of the other's."""
from ink import emblems
from ink.pen import drawing
from PIL import Image, ImageDraw

from kit.buildings import wallpaper
from kit.core import *

WIDTH, DEPTH, HEIGHT, LID = .7, .68, .22, .1
HIDE, STRAP = "5c381c", "38200e"
LININGS = {"left": ("5c1f28", "8a4440", "damask", .13), "right": ("2c3c5c", "6c7c94", "stripes", .11)}
# A hotel's label: the sky and the land under it. Each case wears its own on the lid, and both on the lid's front.
SUNSETS = {"left": ("#b05828", "#502028"), "right": ("#407880", "#203848")}


def sunset_label(sky, land, size=400):
    """A round luggage label: the sun going down behind a mesa."""
    label = Image.new("RGBA", (size, size))
    draw = ImageDraw.Draw(label)
    k = size / 400
    draw.ellipse((20 * k, 20 * k, 380 * k, 380 * k), sky)
    draw.ellipse((170 * k, 110 * k, 310 * k, 250 * k), "#e0b860")
    draw.chord((20 * k, 20 * k, 380 * k, 380 * k), 14, 166, land)
    draw.polygon([(x * k, y * k) for x, y in ((50, 250), (90, 215), (102, 140), (180, 136), (194, 210), (250, 250))],
                 land)
    draw.ellipse((4 * k, 4 * k, 396 * k, 396 * k), outline="#c0a878", width=round(26 * k))
    return label


@drawing(60, 100)
def _which(pen, side):
    """The tag's mark: the pair of suitcases, this one inked in."""
    for y, meant in ((34, side == "left"), (72, side == "right")):
        pen.place(emblems.suitcase, 30, y, 40, filled=meant)


def _tag(side):
    """A card tag with a clipped top, a brass eyelet and the mark."""
    card = Image.new("RGBA", (240, 400))
    draw = ImageDraw.Draw(card)
    draw.polygon([(40, 0), (200, 0), (240, 40), (240, 400), (0, 400), (0, 40)], "#e6d6ac")
    draw.rectangle((14, 60, 226, 386), outline="#a0342a", width=8)
    draw.ellipse((98, 14, 142, 58), "#b08a3c")
    draw.ellipse((110, 26, 130, 46), "#2a1a10")
    card.alpha_composite(_which((200, 333), (40, 26, 18), side=side), (20, 60))
    return card


def _tray(height, side):
    """An open box on z = 0: covered outside, lined inside, and bound with brass."""
    cover, lining = leather(HIDE, 2), wallpaper(*LININGS[side])
    box((WIDTH - .01, DEPTH - .01, .02), (0, 0, .01), cover)
    box((WIDTH - .03, DEPTH - .03, .01), (0, 0, .024), lining)
    for turn, length, out in ((0, WIDTH, DEPTH), (180, WIDTH, DEPTH), (90, DEPTH, WIDTH), (270, DEPTH, WIDTH)):
        with group(turn=turn):
            y = .012 - out / 2
            rounded((length, .024, height), (0, y, height / 2), cover, .011)
            box((length - .04, .006, height - .02), (0, y + .014, height / 2), lining)
            rod((-length / 2 + .01, y, height), (length / 2 - .01, y, height), .013, leather(STRAP, 4))
            for end in (-1, 1):
                rounded((.065, .034, height + .02), (end * (length / 2 - .028), y - .001, height / 2 + .007), brass(),
                        .012)
            for i in range(15):
                ball(.005, ((i / 14 - .5) * (length - .18), y - .002, height + .012), brass(), sides=8)
    for x in (-.23, .23):
        box((.05, DEPTH + .012, .01), (x, 0, 0), leather(STRAP, 4))
        box((.05, .008, height), (x, -DEPTH / 2 - .003, height / 2), leather(STRAP, 4))


def _lid_front(side):
    """What the close-up shows above the seam: the two stickers and the cream name plate, mirrored on the right."""
    mirror = -1 if side == "right" else 1
    front, middle = -DEPTH - .008, .012 + LID / 2 + .006
    for x, lean, which in ((-.152, -14, "left"), (.192, 17, "right")):
        decal(sunset_label(*SUNSETS[which]), .064, (mirror * x, front, middle - .004), (0, mirror * lean, 0), wear=.5)
    rounded((.2, .006, .074), (mirror * -.012, front + .004, middle), brass(), .012)
    rounded((.188, .004, .062), (mirror * -.012, front + .001, middle), paper("f0e0b4"), .008)


@model
def suitcase(side="left", opened=0, tag=True):
    """Lies flat with its lock to the front. Its part "left lid" or "right lid" opens by turn=(-angle, 0, 0)."""
    _tray(HEIGHT, side)
    with group((0, DEPTH / 2, HEIGHT + .012), (-opened, 0, 0), name=f"{side} lid"):
        with group((0, -DEPTH / 2, LID + .012), (0, 180, 0)):
            _tray(LID, side)
        decal(sunset_label(*SUNSETS[side]), .22, (.04, -DEPTH / 2 - .1, LID + .014), (-90, 0, 14), wear=.4)
        _lid_front(side)
    for x in (-.23, .23):  # the straps' buckles, as on the close-up
        extrude([(-.036, -.026), (.036, -.026), (.036, .026), (-.036, .026)], .01, (x, -DEPTH / 2 - .012, HEIGHT - .05),
                brass(), holes=[[(-.024, -.015), (.024, -.015), (.024, .015), (-.024, .015)]])
    with group((0, -DEPTH / 2 - .004, HEIGHT * .66)):
        box((.15, .014, .085), (0, 0, 0), brass())
        for x in (-.04, 0, .04):
            cylinder(.026, .024, (x - .012, .006, 0), paper(), (0, 90, 0), 10)
        tube([(-.11, 0, -.03), (-.09, -.04, -.085), (.09, -.04, -.085), (.11, 0, -.03)], .013, leather(STRAP, 4))
        if tag:  # tied to the end of the handle on its own side, and fallen against the case
            end = -1 if side == "left" else 1
            knot = (end * .1, -.03, -.06)
            swing = end * 52
            with group((end * .1, -.026, -.066), (0, swing, 0)):
                rod((0, -.004, .004), (0, -.004, -.02), .0025, plain("d8c8a0"))
                decal(_tag(side), .068, (0, -.006, -.06), curl=.004, wear=.35)
            rod(knot, (end * .1, -.026, -.066), .004, plain("d8c8a0"))
