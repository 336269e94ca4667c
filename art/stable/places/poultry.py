"""The hens that stayed when everybody else left."""
from kit.core import *


@model
def hen(colour="b8642c", cock=False):
    """Looks towards -X; about 0.45 high."""
    plumage, red, horn = material(shade(colour, .72), colour, 6), plain("c42c1c"), plain("e0a838")
    for y in (-.04, .04):
        rod((y * .4, y, 0), (.01, y, .15), .007, horn)
        for spread in (-.03, 0, .03):
            rod((y * .4, y, .006), (y * .4 - .055, y + spread, .006), .005, horn)
    with group((0, 0, .22)):
        ball((.15, .1, .105), (0, 0, 0), plumage)
        tube([(-.04, 0, -.01), (-.11, 0, .06), (-.13, 0, .14), (-.145, 0, .19)], [.09, .068, .04, .03],
             material("b06c20", "f0b850", 6) if cock else plumage, sides=12)
        tube([(.04, 0, 0), (.14, 0, .05), (.2, 0, .14)], [.09, .06, .015], plumage, sides=12)
        for side in (-1, 1):
            ball((.11, .025, .06), (.03, side * .088, .005), cloth(shade(colour, .8)), (0, 12, 0))
            ball(.006, (-.165, side * .027, .2), plain("140c08"))
        for i in range(6):
            reach = (.2 if cock else .07) * (1 - i * .08)
            with group((.15, U(-.02, .02), .05), (0, i * 13 - 12, 0), (1, .4, 1)):
                tube([(0, 0, 0), (reach * .25, 0, reach + .02), (reach * .8, 0, reach * 1.15),
                      (reach * 1.15, 0, reach * .7)], [.02, .024, .018, .003], cloth("183c38") if cock else plumage)
        ball(.034, (-.152, 0, .195), plumage)
        rod((-.175, 0, .192), (-.215, 0, .182), .012, horn, top=.001)
        ball((.012, .008, .022), (-.176, 0, .158), red)
        for x, z in ((-.176, .224), (-.156, .236), (-.134, .232)):
            ball((.013, .006, .024 + .012 * cock), (x, 0, z), red)
