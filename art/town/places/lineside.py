"""The main line where the road crosses it, and what stands beside it."""
from kit import props
from kit.core import *

GAUGE, RED, WHITE = 1.1, "b83420", "f0e4c8"


@model
def main_line(length=14):
    """Along X, on its ballast, with the crossing's bleached planks at the origin."""
    props.rails([(x * length / 2, 0, 0) for x in (-1, 0, 1)], GAUGE)
    for side in (-1, 1):
        box((length, .056, .012), (0, side * GAUGE / 2, .168), metal("fff0d8", .4, amount=.02, metallic=.35))
    for dark, light in (("6c5848", "a89078"), ("a08468", "e0c8a0"), ("70402c", "b87850")):
        boxes([((U(.04, .09), U(.04, .08), U(.03, .06)), (U(-5, 5), rnd.gauss(0, .5), .02),
                (U(0, 90), U(0, 90), U(0, 90))) for _ in range(1100)], stone(dark, light))
    for y in (-.93, -.72, -.36, -.12, .12, .36, .72, .93):
        middle, top = U(-.07, .07), .15 - max(0, abs(y) - .75) * .2
        box((2.1, .2, .06), (middle, y, top - .03), wood(None, "8c6840", "ecd0a0"), (0, 0, U(-1, 1)))
        for x in (-.9, .9):
            ball((.02, .02, .008), (middle + x, y, top), iron(.3), sides=8)


@model
def crossbuck():
    """The crossing's warning, on a striped post: CRUCE DE on the arm behind, either side of the crossing, and
    FERROCARRIL whole along the arm in front."""
    for i in range(9):
        box((.13, .13, .34), (0, 0, .17 + i * .34), wood(RED if i % 2 and i < 6 else WHITE, wear=.3))
    for y, lean, words in ((-.09, 35, ((-.47, "CRUCE", .55), (.47, "DE", .55))),
                           (-.125, -35, ((0, "FERROCARRIL", 1.42),))):
        with group((0, y, 2.5), (0, lean, 0)):
            box((1.6, .03, .25), (0, 0, 0), wood(WHITE, wear=.2))
            for x, word, width in words:
                lettering(word, .14, (x, -.02, 0), plain("28160e"), font="bold", width=width)
