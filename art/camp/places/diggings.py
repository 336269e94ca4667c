"""The spoiled land round the mine, and the timberwork that stands on it."""
from kit import props
from kit.core import *
from kit.nature import all as nature

EARTH = "28262c 504648 84705c bca474"
SLATE = "1c222c 384454 5c646c 84684c b89858"
OCHRE = "28242c 4c3c3c 7c543c a07848 c8ac64"
SOOT = "16141a 38343c 746858"
TAILINGS = "143434 286058 4c9078 88b078"


def diggings(cam, towards=(.74, .52, -.42), clouds=1, **land):
    """The camp's ground and sky, with the sun breaking in low from the left."""
    weather = dict(towards=towards, power=6.2, ambient=.9, clouds=clouds, overcast=.9, cumulus=.3, sun=(-45, 9),
                   wash="f8d470 e0b468 98947c 586874 384858", cloud="222a38 3c4656 68686c c09c68 fce098")
    ground = nature.desert(cam, "camp", mood=weather, colours=EARTH, **land)
    grade(saturation=1.05, vignette=.38, haze="a89874")
    return ground


def vent(cam, x, y, size=.5, steam=60):
    """A fumarole crusted with sulphur, at a canvas point of the ground."""
    crust, cinder = material("5c3c20", "d0bc54", 2.5, bump=2, stain=.2), stone("24222a", "605450", 2)
    with group(cam.on(x, y), U(0, 360), size):
        roughen(lathe(spline([(1.2, -.06), (.7, .1), (.36, .32), (.25, .2)], 5), (0, 0, 0), cinder, sides=40), .08, 3)
        ball((.26, .26, .05), (0, 0, .25), glow("f07820", 1.6))
        crater = spline([(.85, .02), (.55, .22), (.34, .42), (.24, .4), (.22, .2)], 6)
        roughen(roughen(lathe(crater, (0, 0, 0), crust, sides=48), .12, 2.5), .04, 9)
        for reach, count in ((.72, 14), (.9, 20), (1.15, 16)):
            for dx, dy in circle(reach, count):
                at = (dx * U(.9, 1.15), dy * U(.9, 1.15), max(.03, .52 - reach * .6))
                lump(U(.06, .13), at, cinder, detail=2)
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
            beam((a, y, height - .15), (b, y, height - .15 + U(-.02, .02)), .3, timber)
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
