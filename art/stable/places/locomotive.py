"""The engine that took the town away, as it looked when it was new. It faces -X."""
from kit import props
from kit.core import *

AXIS = 1.95     # the height of the boiler's middle


def _paint(colour):
    return plain(colour, .32)


def _bright():
    return metal("f8c450", .3, amount=0, metallic=.55)


def _wheel(x, y, radius):
    with group((x, y, radius), (90, 0, 0)):
        ring(radius - .04, .05, (0, 0, 0), plain("e8e0d0", .4))
        ring(radius - .11, .055, (0, 0, 0), _paint("d83020"))
        for a, b in circle(radius - .1, 14 if radius > .6 else 8):
            rod((0, 0, 0), (a, b, 0), .04, _paint("d83020"), top=.028)
        ball((radius * .24, radius * .24, .1), (0, 0, 0), _bright())


def _boiler():
    lengthwise, black = (0, 90, 0), _paint("282c38")
    cylinder(.62, 3.3, (-1.6, 0, AXIS), _paint("1c7880"), lengthwise)
    cylinder(.64, .9, (-2.5, 0, AXIS), black, lengthwise)
    ball((.16, .56, .56), (-2.5, 0, AXIS), _paint("b82820"))
    cylinder(.24, .06, (-2.7, 0, AXIS), _bright(), lengthwise)
    lettering("13", .24, (-2.71, 0, AXIS), black, -90, "bold")
    for x in (-2.5, -1.6, -.75, .1, .95):
        cylinder(.655, .09, (x, 0, AXIS), _bright(), lengthwise)
    lathe([(.34, 0), (.23, .15), (.23, .65), (.7, 1.4), (.7, 1.52), (.42, 1.8), (0, 1.8)], (-1.9, 0, AXIS + .55), black)
    lathe([(.69, 1.36), (.73, 1.4), (.73, 1.53), (.68, 1.56)], (-1.9, 0, AXIS + .55), _bright())
    ring(.25, .05, (-1.9, 0, AXIS + 1.15), _bright())
    with group((-2.75, 0, AXIS + 1)):
        box((.56, .6, .66), (0, 0, 0), _paint("c82c20"))
        box((.7, .7, .07), (0, 0, -.36), _bright())
        lathe([(.52, .33), (.14, .5), (.1, .66), (0, .7)], (0, 0, 0), _bright(), 45, 4, False)
        ball((.06, .23, .23), (-.29, 0, 0), glow("fff0b0", 3))
        ring(.25, .035, (-.3, 0, 0), _bright(), lengthwise)
        ball((.16, .02, .2), (0, -.3, 0), _bright())
    for x, size in ((-.2, .85), (.85, 1.15)):
        with group((x, 0, AXIS + .52), scale=size):
            lathe(spline([(.4, 0), (.29, .15), (.29, .5), (.33, .56), (.22, .74), (.05, .84), (0, 1)], 3), (0, 0, 0),
                  _bright())
            cylinder(.305, .28, (0, 0, .19), _paint("c82c20"))
    lathe([(.24, 0), (.16, .1), (.12, .32), (0, .4)], (-.95, 0, AXIS + .85), _bright())
    tube([(-.95, y, AXIS + z) for y, z in ((-.28, .5), (-.28, 1.2), (.28, 1.2), (.28, .5))], .03, black)
    rod((-2.4, -.68, AXIS + .25), (1.6, -.68, AXIS + .25), .022, _bright())


def _cab():
    red = _paint("b82820")
    box((1.6, 1.9, 2.1), (2.4, 0, 2.6), red)
    rounded((2.1, 2.3, .18), (2.4, 0, 3.72), _paint("203c48"), .08)
    window = [(-.23, 0), (.23, 0), *circle(.23, 9, (0, .5), 0, 180)]
    for at, turn in (((2.05, -.96, 2.7), 0), ((2.75, -.96, 2.7), 0), ((1.59, -.62, 2.7), -90)):
        with group(at, turn):
            extrude(window, .01, (0, 0, 0), glow("ffc860", 1.1))
            tube([(x, 0, z) for x, z in window], .035, _bright(), steps=1, closed=True)
    box((1.36, .03, .7), (2.4, -.96, 2.1), _paint("203c48"))
    lettering("M.&S.", .36, (2.4, -.99, 2.1), plain("ffd870"), width=1.2)
    box((3, 1.9, 1.3), (5, 0, 1.7), _paint("1c7880"))


@model
def locomotive():
    _boiler()
    _cab()
    box((6.2, 1, .5), (.2, 0, 1.05), _paint("20222c"))
    box((3.4, 1.7, .07), (-.1, 0, 1.72), _bright())
    box((.24, 2, .24), (-2.9, 0, 1.05), _paint("203c48"))
    for i in range(-6, 7):
        beam((-3, i * .14, 1), (-4.1 + abs(i) * .13, i * .16, .12), .075, _paint("e03820"))
    for side in (-1, 1):
        beam((-4.12, 0, .12), (-3.3, side, .12), .1, _bright())
        for x, radius in ((-2.3, .42), (-1.25, .42), (.25, .84), (2.1, .84)):
            _wheel(x, side * .76, radius)
        cylinder(.29, .85, (-2.25, side * .85, 1.15), _paint("1c7880"), (0, 90, 0))
        for x in (-2.3, -1.45):
            cylinder(.31, .08, (x, side * .85, 1.15), _bright(), (0, 90, 0))
        tube([(-1.4, side * .95, 1.15), (-.8, side * .95, 1.15), (.5, side * .95, .6), (2.35, side * .95, .6)], .055,
             plain("e0e4ec", .3, .3), steps=1)
    props.rails([(-14, 0, -.16), (0, 0, -.16), (30, 0, -.16)], 1.5)
