"""The spoiled land round the mine, and the timberwork that stands on it."""
from kit import props
from kit.core import *
from kit.nature import all as nature

EARTH = "382c2c 6c5040 a07c54 d4b474"
SLATE = "242a36 465264 74747c a87448 d0ac5c"
OCHRE = "34242a 6c3c2c a45c34 c88c44 e4c468"


def diggings(cam, towards=(.74, .52, -.42), clouds=1, **land):
    """The camp's ground and sky, with the sun breaking in low from the left."""
    weather = dict(towards=towards, power=6, ambient=.95, clouds=clouds, overcast=.62, cumulus=.9,
                   wash="f4cc78 e0ac74 94a09c 5c7c8c 3c546c", cloud="2c3448 4c5468 8c7c7c d8a878 fce4a4")
    ground = nature.desert(cam, "camp", mood=weather, colours=EARTH, **land)
    grade(saturation=1.12)
    return ground


def vent(cam, x, y, size=.5, steam=60):
    """A fumarole crusted with sulphur, at a canvas point of the ground."""
    crust = material("94701c", "f0d848", 2.5, bump=2, stain=.2)
    with group(cam.on(x, y), U(0, 360), size):
        profile = spline([(1.1, -.06), (.7, .08), (.4, .3), (.24, .42), (.16, .2)], 5)
        roughen(roughen(lathe(profile, (0, 0, 0), crust, sides=40), .16, 1.7), .05, 7)
        ball(.2, (0, 0, .14), plain("20140c"))
        for dx, dy in circle(1, 22):
            reach = U(.6, 1.6)
            lump(U(.04, .13), (dx * reach, dy * reach, .03), crust, detail=2)
    depth = cam.depth(cam.on(x, y))
    nature.smoke(cam, x, y - size * .3 * cam.focal / depth, steam, depth, colours="8c8470 d0c498 f8ecc0", density=.6)


@model
def trestle(stations, height):
    """A tramway along X on timber bents at those stations. Only short bays are braced: the long ones are ways."""
    timber = wood(None, "2c2018", "8c6c4c")
    for x in stations:
        for side in (-1, 1):
            beam((x, side * 1, -.1), (x, side * .5, height - .3), .26, timber)
            beam((x, side * .9, .5), (x, -side * .6, height * .7), .12, timber)
        box((.28, 1.7, .24), (x, 0, height - .4), timber)
    for a, b in zip(stations, stations[1:]):
        for y in (-.55, .55):
            beam((a - .2, y, height - .15), (b + .2, y, height - .15 + U(-.02, .02)), .3, timber)
            for near, far in ((a, b), (b, a)):
                end = (far, y * 1.8, .5) if b - a < 3.5 else (near, y * 1.2, height - 1.5)
                start = (near, y * 1.1, height - .5) if b - a < 3.5 else (near + (far - near) * .18, y, height - .25)
                beam(start, end, .15, timber)
    props.rails([(x, 0, height) for x in (stations[0] - .3, stations[1], stations[-1] + .3)])


@model
def smokestack(height=14):
    """The smelter's brick chimney."""
    brick = material("5c2c20", "a85c3c", .3)
    lathe([(1.1, 0), (.62, height - .8), (.8, height - .6), (.8, height), (0, height)], (0, 0, 0), brick, sides=8)
    for share in (.3, .5, .7, .88):
        ring(1.1 - .48 * share, .07, (0, 0, height * share), iron())
