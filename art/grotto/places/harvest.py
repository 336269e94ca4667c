"""Chillies and maize, left on the storehouse's roof to dry."""
from kit.core import *


@model
def chilli(colour):
    tube([(-.05, 0, .014), (-.02, .008, .016), (.025, .004, .012), (.06, -.016, .008)], [.012, .015, .01, .002],
         plain(colour, .3))
    rod((-.05, 0, .014), (-.075, -.006, .02), .004, plain("486028"))


@model
def cob(colour):
    lathe(spline([(0, -.08), (.024, -.065), (.024, .02), (.014, .07), (0, .08)]), (0, 0, .025),
          material(shade(colour, .6), colour, 90, .45, bump=.8), (0, 90, 0), 10)
    for aside in (-.03, 0, .03):
        tube([(-.07, 0, .025), (-.11, aside * .7, .03), (-.16, aside, .015)], [.008, .014, .002], paper("d8c898"))


@model
def spread(crop, colours, count, size, ground):
    """A striped cloth of colour `ground`, weighted at its corners, with the crop strewn over it."""
    width, depth = size
    roughen(rounded((width, depth, .014), (0, 0, .012), cloth(ground), .006), .004)
    for side in (-1, 1):
        boxes([((.022, depth, .004), (side * (width / 2 - inset), 0, .022)) for inset in (.04, .09)], cloth("d8c8a0"))
        for end in (-1, 1):
            lump((.06, .05, .035), (side * (width / 2 - .03), end * (depth / 2 - .03), .04), stone("585060", "988c90"))
    kinds = [crop(colour, at=(0, 0, .02)) for colour in colours.split()]
    for _ in range(count):
        x, y = (U(-.5, .5) + U(-.5, .5) for _ in range(2))
        heaped = U(0, .07) * max(0, 1 - math.hypot(x, y))
        copy(pick(kinds), (x * (width / 2 - .1), y * (depth / 2 - .04), .02 + heaped), U(0, 360))
