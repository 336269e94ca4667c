"""The floor of Flaco's cell, where he left a game of draughts to the mice."""
from ink.pen import drawing
from kit.core import *

SETTS = (("4c4844", "847c70"), ("584838", "94795c"), ("40464c", "707880"), ("5c4034", "906850"))


def setts(left, right, near, far):
    """Small worn stones of four quarries, bedded in sand."""
    laid, y = [[] for _ in SETTS], near
    while y < far:
        deep, x = U(.13, .19), left - U(0, .2)
        while x < right:
            wide = U(.16, .3)
            pick(laid + laid[:2]).append(((wide - .012, deep - .012, .06),
                                          (x + wide / 2, y + deep / 2, U(-.035, -.028)), U(-2, 2)))
            x += wide
        y += deep
    for stones, colours in zip(laid, SETTS):
        boxes(stones, stone(*colours, 2), bevel=.012)
    box((right - left, far - near, .02), ((left + right) / 2, (near + far) / 2, -.022), plaster("6c5840"))


@drawing(124, 124)
def _squares(pen):
    pen.line("2,2! 122,2! 122,122! 2,122! z", 2)
    for x in range(2, 122, 20):
        for y in range(2 + x // 20 % 2 * 20, 122, 40):
            pen.hatch(f"{x},{y}! {x + 20},{y}! {x + 20},{y + 20}! {x},{y + 20}! z", 4, 40, 1.7)


@model
def draughts():
    """Chalked on the floor, and played with chips of brick and slate."""
    chalk = _squares(600, (220, 208, 184))
    chalk.putalpha(chalk.getchannel("A").point(lambda alpha: alpha * .62))
    decal(chalk, .62, (0, 0, .008), (-90, 0, 0))
    for colour, men in (("a84428", ((0, 0), (1, 1), (0, 4), (2, 2))), ("242830", ((5, 1), (4, 4), (5, 5), (3, 3)))):
        for file, rank in men:
            lump((.03, .03, .014), (file * .1 - .25, rank * .1 - .25, .02), plain(colour), .15)


@model
def mouse(rearing=0):
    """Looks towards -X, and sits up by `rearing` degrees."""
    fur, skin = cloth("a89c90"), plain("d89080")
    with group((.03, 0, .035), (0, rearing, 0)):
        ball((.07, .042, .04), (-.025, 0, 0), fur)
        with group((-.085, 0, .012), (0, -rearing, 0)):
            lathe(spline([(0, -.03), (.027, -.01), (.02, .025), (.003, .058)]), (0, 0, 0), fur, (0, -100, 0))
            ball(.006, (-.058, 0, -.01), skin)
            for side in (-1, 1):
                ball((.018, .005, .02), (.012, side * .022, .03), skin)
                ball(.0055, (-.024, side * .019, .007), plain("080404", .2))
    for side in (-1, 1):
        ball((.022, .008, .007), (0, side * .035, .007), skin)
    tube([(.06, 0, .02), (.12, -.02, .008), (.17, .02, .008), (.21, -.04, .008)], [.007, .006, .004, .002], skin)
