"""Doña Perla's machine, which draws the bars from her back door. It is measured in canvas px of its own room."""
from PIL import Image, ImageDraw

from kit import props
from kit.core import *

FRONT, EYE, HORIZON = 4.95, 1.7, 62
PX = FRONT / 430
PULLEYS = (((146.5, 98.5), 20.5), ((180, 64), 11.5))
VALVE = (200, 170.87)


def spot_at(x, y, out=0):
    """The point seen at (x, y) of the back room, `out` metres before the machine's face."""
    depth = FRONT - out
    return Vector(((x - 240) * depth / 430, depth, EYE + (HORIZON - y) * depth / 430))


def slab(left, top, right, bottom, out, thick, mat):
    a, b = spot_at(left, top, out), spot_at(right, bottom, out)
    return box((b.x - a.x, thick, a.z - b.z), (a + b) / 2 + Vector((0, thick / 2, 0)), mat)


def belt_loop(beyond):
    """Canvas points of a loop drawn taut round both pulleys, so many px outside them."""
    (a, big), (b, small) = PULLEYS
    heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    spread = math.degrees(math.acos((big - small) / math.dist(a, b)))
    return (circle(big + beyond, 24, a, heading + spread, heading + 360 - spread) +
            circle(small + beyond, 14, b, heading - spread, heading + spread))


@model
def hand_wheel(radius):
    red = enamel("c83020", .12, 5)
    ring(radius * .86, radius * .135, (0, 0, 0), red, (90, 0, 0))
    for spoke in range(5):
        with group(turn=(0, spoke * 72, 0)):
            tube([(0, 0, 0), (radius * .1, 0, radius * .45), (0, 0, radius * .85)], radius * .085, red)
    cylinder(radius * .27, radius * .15, (0, 0, 0), red, (90, 0, 0))
    cylinder(radius * .17, radius * .28, (0, 0, 0), brass(), (90, 0, 0), 6)


def _pulley(centre, radius):
    r = radius * PX * .975
    with group(spot_at(*centre, .12)) as wheel:
        holes = [circle(r * .2, 14, at) for at in circle(r * .54, 5)]
        extrude(circle(r * .92, 36), .02, (0, 0, 0), brass(), holes=holes)
        rim = [(r * .82, -.03), (r, -.03), (r, .02), (r * .82, .02), (r * .82, -.03)]
        lathe(rim, (0, 0, 0), steel(), (90, 0, 0), 36)
        cylinder(r * .2, .05, (0, 0, 0), iron(), (90, 0, 0), 6)
    rod(spot_at(*centre, .11), spot_at(*centre, .11) + Vector((0, .15, 0)), .025, iron())
    return wheel


def _belt_mark():
    """The pale track that the lost belt wore in the paint."""
    mark = Image.new("RGBA", (400, 400))
    loop = [((x - 110) * 4, (y - 36) * 4) for x, y in belt_loop(.8)]
    draw = ImageDraw.Draw(mark)
    for a, b in zip(loop, loop[1:] + loop[:1]):
        steps = max(1, round(math.dist(a, b) / 15))
        for i in range(0, steps, 2) if steps > 1 else ():
            draw.line([tuple(Vector(a).lerp(b, (i + k) / steps)) for k in (0, 1.2)], "#e8d8a8", 7)
    decal(mark, 100 * PX, spot_at(160, 86, .004))


@model
def door_machine():
    """Part: "pulleys"."""
    with seeded("door machine"):
        green, dark = enamel("1e4a44", .14, 1), iron(.2)
        slab(112, 40, 303, 196, 0, .25, green)
        for edges in ((108, 35, 303.2, 42), (106, 196, 303.2, 210), (108, 42, 116, 196), (294, 42, 303.2, 196),
                      (116, 133, 294, 139), (208, 42, 214, 133)):
            slab(*edges, .03, .04, dark)
        for x, y in [(x, y) for x in (112, 298.5) for y in range(48, 196, 12)] + \
                    [(x, y) for x in range(122, 294, 12) for y in (38.5, 136, 201)]:
            ball(.017, spot_at(x, y, .032), brass(), sides=8)
        _belt_mark()
        with group(name="pulleys"):
            for pulley in PULLEYS:
                _pulley(*pulley)

        slab(216, 44, 292, 131, .004, .01, plain("100c0a"))
        for x, y, radius, metal_name in ((243, 74, 26, "brass"), (275, 102, 17, "iron"), (248, 114, 14, "copper"),
                                         (279, 58, 12, "copper")):
            props.gear(.3, metal_name, at=spot_at(x, y, .04), scale=radius * PX / .3)
        with group(spot_at(256, 168, .01)):
            rounded((.66, .02, .36), (0, 0, 0), brass(), .01)
            lettering("LA PERLA", .085, (0, -.012, .06), plain("28180c"), width=.56)
            lettering("PAT. 1879", .055, (0, -.012, -.08), plain("28180c"), font="bold")
        props.gauge(.15, at=spot_at(146, 163, .03))
        cylinder(.1, .08, spot_at(*VALVE, 0), dark, (90, 0, 0))
        props.pipe_run([spot_at(146, 176, .04), spot_at(146, 189, .04), spot_at(200, 189, .04), spot_at(*VALVE, .04)],
                       .028, "copper")

        boiler = spot_at(62, 210, -.02).xy.to_3d()
        lathe([(.4, 0), (.4, .35), (.36, .38), (.36, 1.35), (.3, 1.55), (.12, 1.68), (.09, 1.8), (.09, 3.2)], boiler,
              copper(1.5))
        for z in (.36, .85, 1.35):
            ring(.37, .022, boiler + Vector((0, 0, z)), dark)
            for x, y in circle(.362, 26):
                ball(.014, boiler + Vector((x, y, z - .06)), brass(), sides=6)
        props.gauge(.11, at=boiler + Vector((.08, -.37, 1.1)))
        props.pipe_run([boiler + Vector((.2, 0, 1.5)), boiler + Vector((.2, 0, 2.25)), spot_at(250, 14, -.08),
                        spot_at(250, 40, -.08)], .05, "copper")
