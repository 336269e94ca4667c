"""The inside of the barber's: the room itself, and his chair."""
from kit import buildings, props
from kit.core import *

PLUSH = "8c2024"


def chequered_floor(left, right, near, far, level=0, tile=.34):
    cells = [(i, j) for i in range(round((right - left) / tile)) for j in range(round((far - near) / tile) + 1)]
    for odd, mat in enumerate((stone("a89878", "dccca8"), stone("1c2830", "38484e"))):
        boxes([((tile - .006, tile - .006, .03), (left + (i + .5) * tile, far - (j + .5) * tile, level - .012),
                (U(-.5, .5), U(-.5, .5), 0)) for i, j in cells if (i + j) % 2 == odd], mat, bevel=.004)
    box((right - left, far - near, .01), ((left + right) / 2, (near + far) / 2, level - .02), plain("20160e"))


def shop_paper():
    return buildings.wallpaper("7c9c90", "d8d0a8", "stripes", .34)


@model
def barber_chair():
    """Buttoned red leather on a porcelain foot, 1.45 high, the sheet thrown over one arm."""
    hide, china, nickel = leather(PLUSH), enamel("e8e0c8", .1), steel()
    lathe([(.38, 0), (.38, .04), (.3, .09), (.15, .16), (.11, .28), (.14, .36), (.22, .42), (0, .42)], (0, 0, 0), china)
    for radius, z in ((.38, .03), (.125, .24)):
        ring(radius, .018, (0, 0, z), brass())
    rounded((.62, .58, .08), (0, 0, .45), china, .03)
    rounded((.54, .56, .15), (0, -.02, .55), hide, .065)
    with group((0, .27, .58), (-14, 0, 0)):
        rounded((.58, .06, .64), (0, .04, .33), china, .03)
        for x in (-.18, -.06, .06, .18):
            rounded((.135, .13, .57), (x, -.02, .33), hide, .055)
        for x in (-.12, 0, .12):
            for z in (.2, .35, .5):
                ball(.012, (x, -.072, z), brass(), sides=8)
        box((.04, .015, .2), (0, .06, .7), nickel)
        rounded((.27, .12, .13), (0, 0, .79), hide, .055)
    for side in (-1, 1):
        x = side * .32
        rounded((.1, .56, .05), (x, -.02, .76), china, .024)
        rounded((.085, .42, .06), (x, 0, .8), hide, .028)
        tube([(x, -.27, .75), (x, -.33, .66), (x, -.24, .56), (x, -.25, .45)], .024, brass())
        for y, radius in ((-.08, .11), (.13, .1)):
            ring(radius, .012, (x, y, .61), brass(), (0, 90, 0))
        tube([(side * .19, -.28, .45), (side * .19, -.46, .19), (side * .19, -.74, .21)], .016, nickel, steps=1)
    rounded((.38, .07, .24), (0, -.39, .35), hide, .03, (-34, 0, 0))
    boxes([((.42, .025, .016), (0, -.5 - i * .045, .215)) for i in range(6)], brass())
    rod((.2, 0, .3), (.46, -.12, .62), .012, nickel)
    ball(.028, (.46, -.12, .63), china)

    def thrown(u, v):
        fall = max(0, abs(u - .3) - .06)
        x = .32 + math.copysign(min(abs(u - .3), .065), u - .3) + fall * .1 * math.sin(v * 17)
        return x, (v - .5) * (.3 + fall * .12), .84 - fall * (.7 + .12 * v)

    sheet(thrown, cloth("f0e8d8"), steps=(30, 24), thick=.006)


@model
def tonic(colour, height=.2):
    """A long-necked flask of hair tonic."""
    shape = spline([(.12, 0), (.22, .16), (.16, .38), (.06, .55), (.05, .88)], 4)
    lathe([(r * height, z * height) for r, z in shape], (0, 0, 0), plain(colour, .15))
    cylinder(height * .06, height * .14, (0, 0, height * .86), brass(), top=height * .02)


@model
def shaving_mug(colour):
    cylinder(.04, .085, (0, 0, 0), plain("f0e8d4", .25))
    cylinder(.041, .028, (0, 0, .03), plain(colour, .3))
    ring(.024, .007, (.048, 0, .045), plain("f0e8d4", .25), (90, 0, 0), 12)


@model
def mirror_stand():
    """A marble counter under an oval glass, 1.7 wide, its back on y = 0."""
    props.dresser("walnut", 1.6, at=(0, -.25, 0))
    rounded((1.72, .54, .04), (0, -.27, .94), stone("b8b0a0", "f0e8d8"), .015)
    oval = [(x * .66, 1.68 + z * .56) for x, z in circle(1, 40)]
    extrude(oval, .01, (0, -.03, 0), metal("b8ccd0", .05, "60584c", .12, 1, 1))
    extrude(oval, .001, (0, -.04, 0), pane(.2))
    tube([(x, -.05, z) for x, z in oval], .04, gold(), steps=1, closed=True)
    for x, z in oval:
        ball(.022, (x * 1.07, -.06, 1.68 + (z - 1.68) * 1.08), gold(), sides=8)
    for x, colour in ((-.72, "2c58a0"), (-.6, "b83828"), (-.48, "38885c"), (.58, "c89028"), (.72, "6c3880")):
        tonic(colour, U(.22, .32), at=(x, U(-.3, -.15), .96))
    lathe([(.07, 0), (.16, .05), (.2, .1), (.18, .1), (0, .03)], (.2, -.3, .96), brass())
    for side in (-1, 1):
        props.wall_lamp(9, at=(side * .9, 0, 1.75))
