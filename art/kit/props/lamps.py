"""Lamps and fires that light the room. `power` is in watts; 0 puts them out."""
from math import cos, pi, sin

from ..chance import U
from .layout import around, rounded, spread
from .workbench import prop

WARM = "ffb868"


def _flame(m, at, height):
    x, y, z = at
    m.glowing(m.tube([(x, y, z), (x, y, z + height * .3), (x + height * U(-.08, .08), y, z + height)],
                     (height * .08, height * .2, height * .1, .0005), "flame"))


def _chimney(m, profile, power, z=None):
    """The glass, with a light in it at the height z."""
    m.glowing(m.lathe(rounded(profile), "lamplight" if power else "clear", sides=14))
    if power and z:
        m.light((0, 0, z), WARM, power, .025)


@prop
def fire(m, size=.5, power=80):
    """Tongues of flame over embers, `size` high."""
    m.lumps((size * .4, size * .3, size * .06), (0, 0, 0), size * .06, 30, "ember")
    for i in range(18):
        core = i % 3 == 0
        x, y = U(-.3, .3) * size * (.6 if core else 1), (U(-.3, -.18) if core else U(-.15, .2)) * size
        h, phase = (size - abs(x) * 1.8) * (U(.4, .6) if core else U(.6, 1.1)), U(0, 6)
        tongue = [(x * (1 - t * .4) + sin(t * 7 + phase) * h * .11 * t, y, t * h) for t in spread(0, 1, 6)]
        m.glowing(m.tube(tongue, (h * .08, h * .13, h * .06, .001), "flame" if core else "blaze"))
    m.light((0, 0, size * .55), "ff9a48", power, size * .2)


@prop
def lantern(m, power=25, hang=0, colour="8a3020"):
    """A hurricane lantern 0.42 high. With hang > 0 the origin is a hook and the lantern hangs that far below it."""
    if hang:
        m.rod((0, 0, 0), (0, 0, -hang), .005, "iron")
        m = m.part((0, 0, -hang - .41))
    tin = f"enamel {colour}"
    m.lathe([(0, 0), (.078, 0), (.078, .04), (.04, .06), (.036, .085), (0, .085)], tin)
    _chimney(m, [(.034, .085), (.068, .13), (.052, .2), (.034, .225)], power, .16)
    m.lathe([(.04, .222), (.048, .23), (.03, .25), (.028, .29), (.045, .295), (0, .315)], tin)
    for s in (-1, 1):
        m.tube([(s * .06, 0, .04), (s * .092, 0, .08), (s * .092, 0, .23), (s * .07, 0, .27), (s * .02, 0, .275)], .008,
               tin)
        m.ring(.064, .002, (0, 0, .15), "iron", (0, s * 24, 0))
    m.tube([(.088 * cos(a), 0, .24 + .175 * sin(a)) for a in spread(0, pi, 9)], .003, "iron")


@prop
def oil_lamp(m, power=25, shade=None):
    """A brass table lamp 0.46 high; shade is the colour of a glass dome."""
    m.lathe(rounded([(0, 0), (.08, 0), (.06, .025), (.014, .04), (.024, .08), (.012, .11), (.075, .14), (.07, .19),
                     (.02, .205), (.036, .235), (0, .24)]), "brass")
    _chimney(m, [(.028, .235), (.056, .28), (.024, .35), (.022, .46)], power, .3)
    if shade:
        m.lathe(rounded([(.14, .31), (.13, .38), (.04, .42)]), f"glow {shade}" if power else f"glaze {shade}")
        m.ring(.14, .005, (0, 0, .31), "brass")


@prop
def wall_lamp(m, power=25):
    """An oil lamp on a bracket with a tin reflector; origin on the wall, the flame 0.2 above it."""
    m.ball((.045, .012, .11), (0, 0, -.04), "brass")
    m.tube([(0, 0, -.08), (0, -.09, -.16), (0, -.17, -.13), (0, -.16, -.05)], .009, "brass")
    m.lathe([(0, .005), (.06, .01), (.1, .03)], "tin", (0, 0, .2), (90, 0, 0))
    m.put(oil_lamp, (0, -.16, -.06), 0, .85, power=power)


@prop
def street_lamp(m, power=40):
    """A four-paned lamp on an iron post, 2.9 high."""
    m.lathe([(.13, 0), (.13, .1), (.08, .16), (.07, .7), (.09, .74), (.045, .8), (.035, 2.2), (.07, 2.24), (.03, 2.3),
             (.12, 2.36), (0, 2.36)], "black", sides=12)
    m.rod((-.28, 0, 2.12), (.28, 0, 2.12), .014, "black")
    m.glowing(m.lathe([(.11, 2.36), (.2, 2.7)], "lamplight" if power else "clear", sides=4))
    m.lathe([(.25, 2.7), (.06, 2.84), (.05, 2.9), (0, 2.96)], "black", sides=4)
    for x, y in around(1, 4):
        m.rod((x * .115, y * .115, 2.36), (x * .205, y * .205, 2.7), .012, "black")
    if power:
        m.light((0, 0, 2.53), WARM, power)


def _candle(m, at, height, lit):
    m = m.part(at)
    m.lathe([(.036, 0), (.019, .012), (.017, height), (0, height - .006)], "wax", sides=10)
    for x, y in around(.017, 4):
        m.tube([(x, y, height), (x, y, height * U(.3, .85))], (.004, .006), "wax")
    m.rod((0, 0, height - .01), (0, 0, height + .012), .0015, "ink")
    if lit:
        _flame(m, (0, 0, height + .005), .055)


@prop
def candle(m, power=5):
    """In a brass stick, 0.34 high."""
    m.lathe([(0, 0), (.06, 0), (.05, .012), (.012, .025), (.02, .07), (.009, .1), (.014, .14), (.04, .15), (0, .15)],
            "brass", sides=12)
    _candle(m, (0, 0, .15), U(.09, .15), power)
    if power:
        m.light((0, -.01, .39), WARM, power, .02)


@prop
def candles(m, count=7, power=14):
    """Stubs standing in their own wax, within 0.4."""
    for i in range(count):
        reach = .055 * i ** .5
        _candle(m, (reach * 1.3 * cos(i * 2.4), reach * sin(i * 2.4), 0), U(.05, .22), power)
    if power:
        m.light((0, -.03, .34), WARM, power)


@prop
def chandelier(m, drop=.9, power=110):
    """A wagon wheel 1.1 across with six lamps, hung `drop` below its origin on the ceiling."""
    wheel = m.part((0, 0, -drop))
    wheel.hoop(.46, .53, .06, "walnut")
    wheel.hoop(.53, .54, .065, "iron")
    wheel.lathe([(0, -.14), (.05, -.1), (.08, 0), (.05, .09), (0, .09)], "walnut")
    for x, y in around(.48, 12):
        wheel.rod((0, 0, 0), (x, y, 0), .018, "walnut")
    for x, y in around(.5, 6):
        lamp = wheel.part((x, y, .03))
        lamp.lathe([(.02, 0), (.055, .02), (.05, .05), (.025, .07)], "brass", sides=10)
        _chimney(lamp, [(.026, .07), (.056, .11), (.024, .17), (.022, .23)], power)
    if power:  # Two soft lights are less noisy than six, and one of them must get below the wheel.
        wheel.light((0, 0, .3), WARM, power * .35, .15)
        wheel.light((0, 0, -.5), WARM, power * .65, .2)
    for x, y in around(.49, 3):
        m.links([(y, x, .03 - drop), (0, 0, -drop * .25)], .05, "iron")
    m.links([(0, 0, -drop * .27), (0, 0, 0)], .05, "iron")


@prop
def torch(m, power=70):
    """In an iron sconce; origin on the wall, the flame 0.5 above it and 0.25 out."""
    m.box((.08, .02, .3), (0, -.01, 0), "iron")
    m.rod((0, 0, .08), (0, -.13, .08), .012, "iron")
    m.ring(.036, .009, (0, -.15, .08), "iron", (20, 0, 0))
    m.rod((0, -.03, -.26), (0, -.235, .33), .018, "wood", .028)
    for i in range(5):
        m.ring(.036, .017, (0, -.213 - i * .008, .26 + i * .023), "charred", (20 + U(-10, 10), U(-10, 10), 0))
    if power:
        m.put(fire, (0, -.25, .36), 0, (.6, .6, 1), size=.34, power=power)
