"""Buildings and wagons as they appear on the hunter's maps. Everything stands on (x, y)."""

from .palette import OCHRE, RED, SLATE, TEAL, WHITE, WOOD
from .paths import arc, box, oval, polar, polygon

RUST = (170, 88, 44)


def _side_wall(pen, left, height, colour):
    wall = polygon((left, 0), (left, -height), (left + 6, -height - 1), (left + 6, -3))
    pen.shape(wall, 0.8, colour, 0.8)
    pen.hatch(wall, 1.3, 20, 0.45)


def _wheel(pen, x, y, radius):
    pen.shape(oval(x, y, radius), 1)
    for turn in range(0, 180, 45):
        pen.line([polar(x, y, radius, turn), polar(x, y, -radius, turn)], 0.5)


def smoke(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        pen.shape("0,0! -2,-5 1,-9! 1,-14 7,-16! 11,-21 18,-19! 24,-19 24,-13 18,-11! 13,-8 8,-9! 5,-5 2,-4! z",
                  0.55, SLATE, 0.28)


def storefront(pen, x, y, colour, height=24, scale=1.0):
    with pen.at(x, y, scale):
        _side_wall(pen, 11, height - 7, colour)
        pen.shape(polygon((-11, 0), (-11, 3 - height), (-6, 3 - height), (-6, -height), (6, -height),
                          (6, 3 - height), (11, 3 - height), (11, 0)), 0.95, colour, 0.7)
        pen.shape(box(-7, 5 - height, 14, 3.6), 0.5, WHITE, 0.8)
        for window in (-8.5, 4.5):
            pen.solid(box(window, -7.5, 4, 4))
            if height > 28:
                pen.solid(box(window + 0.4, -20, 3.2, 5))
        pen.solid(box(-2, -8, 4, 8))
        pen.shape(polygon((-11, -13), (11, -13), (13, -9.6), (-13, -9.6)), 0.7, WOOD, 0.8)
        pen.lines("-12,-9.6 -12,1; 12,-9.6 12,1; -14,1 15,1", 0.7)


def church(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        _side_wall(pen, 11, 15, OCHRE)
        pen.shape("-11,0! -11,-16! -7,-18 -5,-22! -5,-30! 0,-35! 5,-30! 5,-22! 7,-18 11,-16! 11,0! z", 0.95, WHITE, 0.9)
        pen.solid("-3,0! -3,-7 0,-10 3,-7 3,0! z")
        pen.solid("-2,-23! -2,-27 0,-29 2,-27 2,-23! z")
        pen.dot(0, -15.5, 1.6)
        pen.lines("0,-35 0,-43; -2.8,-40 2.8,-40", 1)


def cabin(pen, x, y, colour=WOOD, scale=1.0):
    with pen.at(x, y, scale):
        pen.shape(box(3, -10, 15, 10), 0.8, colour, 0.8)
        pen.hatch(box(3, -10, 15, 10), 1.6, 90, 0.45)
        pen.shape(polygon((-4, -18), (12, -18), (20, -9), (4, -9)), 0.8, RUST, 0.7)
        pen.shape(polygon((-11, 0), (-11, -10), (-4, -18), (3, -10), (3, 0)), 0.9, colour, 0.55)
        pen.solid(box(-6, -8, 4, 8))


def barn(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        wall = polygon((16, 0), (16, -17), (36, -19), (36, -3))
        pen.shape(wall, 0.9, RED, 0.85)
        pen.hatch(wall, 1.6, 0, 0.45)
        roof = polygon((0, -34), (20, -35), (31, -29), (38, -18), (17, -16), (11, -28))
        pen.shape(roof, 0.9, SLATE, 0.5)
        pen.hatch(roof, 3, 150, 0.4)
        pen.shape(polygon((-16, 0), (-16, -17), (-11, -28), (0, -34), (11, -28), (16, -17), (16, 0)), 1.1, RED, 0.7)
        pen.shape(box(-8, -15, 16, 15), 0.8, WHITE, 0.75)
        pen.lines("0,-15 0,0; -8,-15 0,0! 8,-15; -8,0 0,-15! 8,0", 0.55)
        pen.solid(box(-2.6, -26, 5.2, 6))


def water_tower(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        pen.lines("-8,0 -5,-20; 8,0 5,-20", 1.1)
        pen.lines("-7.6,-2 6.4,-11! -5,-20; 7.6,-2 -6.4,-11! 5,-20", 0.5)
        pen.shape(box(-8, -33, 16, 13), 0.9, TEAL, 0.55)
        pen.hatch(box(3, -33, 5, 13), 1.3, 0, 0.45)
        pen.lines("-8,-29 0,-28 8,-29; -8,-24 0,-23 8,-24", 0.55)
        pen.shape(polygon((-10, -33), (0, -40), (10, -33)), 0.9, RUST, 0.7)


def headframe(pen, x, y, scale=1.0):
    """A mine's winding tower."""
    with pen.at(x, y, scale):
        pen.shape(polygon((-10, 0), (-5, -34), (5, -34), (10, 0)), 1.4, OCHRE, 0.25)
        pen.lines("-10,0 8,-12! -8,-12! 6.5,-24! -6.5,-24! 5,-34; 10,0 -8,-12; 8,-12 -6.5,-24; 6.5,-24 -5,-34", 0.6)
        _wheel(pen, 0, -39, 6.5)
        pen.lines("5,-33 22,0; -8,-33 8,-33", 1.3)
        pen.line("5,-43 30,-8", 0.45)


def adit(pen, x, y, scale=1.0):
    """A timbered mine mouth."""
    with pen.at(x, y, scale):
        pen.solid(box(-6, -13, 12, 13))
        for beam in (box(-9, -13, 3, 13), box(6, -13, 3, 13), box(-11, -16.5, 22, 3.5)):
            pen.shape(beam, 0.7, OCHRE, 0.8)


def ore_cart(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        pen.shape("-7,-11 -4,-15! -1,-14! 2,-16! 7,-11", 0.7, OCHRE, 0.9)
        pen.shape(polygon((-9, -11), (9, -11), (7, -3), (-7, -3)), 0.9, RUST, 0.85)
        for axle in (-4, 4):
            pen.dot(axle, -2, 2.3)


def wagon(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        pen.shape("-14,-11! -18,-25! -9,-24 0,-23.5 9,-24 18,-25! 14,-11! z", 0.9, WHITE, 0.95)
        pen.lines("-8,-24 -7,-11; 0,-23 0,-11; 8,-24 7,-11; 14,-7 26,-2", 0.6)
        pen.shape(box(-15, -11, 30, 5), 0.9, WOOD, 0.8)
        _wheel(pen, -9, -5, 5.5)
        _wheel(pen, 9, -4, 4.5)


def fence(pen, x, y, length, fall=0.0):
    for post in range(0, length + 1, 7):
        foot = y + fall * post / length
        pen.line([(x + post, foot), (x + post, foot - 7)], 1)
    for rail in (2.4, 5.2):
        pen.line([(x - 1, y - rail), (x + length + 1, y + fall - rail)], 0.55)


def locomotive(pen, x, y, scale=1.0):
    with pen.at(x, y, scale):
        smoke(pen, -12, -25, 1.1)
        pen.solid("-14,-14! -14,-18! -17,-23! -15,-25! -9,-25! -7,-23! -10,-18! -10,-14! z")
        pen.shape(arc(-1, -15, 3, -100, 100), 0.8, OCHRE, 1)
        pen.shape(box(-17, -15, 24, 9), 0.9, SLATE, 0.9)
        pen.shape(box(6, -21, 11, 15), 0.9, RED, 0.8)
        pen.shape(box(20, -14, 17, 10), 0.9, RED, 0.7)
        pen.solid(box(9, -18, 5, 5))
        pen.solid(polygon((-17, -6), (-24, 0), (-15, 0)))
        pen.lines("4,-21.5 19,-21.5; -17,-5.6 22,-5.6", 1.4)
        for axle, radius in ((-10, 2.8), (0, 4.8), (11, 4.8), (24, 2.8), (33, 2.8)):
            _wheel(pen, axle, -radius, radius)


def lantern(pen):
    """A storm lantern 88 high, standing on the origin: the sign of a hint."""
    pen.line("-21,-22 -22,-58 -14,-82 0,-88 14,-82 22,-58 21,-22", 1.4)
    for flip in (False, True):
        with pen.at(0, 0, flip=flip):
            pen.shape("17,-11! 24,-18 25,-50 20,-63 9,-67! 9,-63! 18,-59 21,-49 20,-20 15,-14! z", 1, RED, 0.8)
    pen.shape("-9,-58! 9,-58! 16,-38 11,-18! -11,-18! -16,-38 z", 1.2, (255, 226, 110), 0.9)
    pen.shape("0,-47! 5,-33 3,-25 -3,-25 -5,-33 z", 0.8, (240, 130, 30), 1)
    for metal in ("-13,-57! -8,-64! -7,-72! 0,-76 7,-72! 8,-64! 13,-57! z", box(-12, -21, 24, 7),
                  "-21,0! -19,-10 -12,-14! 12,-14! 19,-10 21,0! z"):
        pen.shape(metal, 1.3, RED, 0.85)
    pen.hatch("8,0! 8,-14! 12,-14! 19,-10 21,0! z", 1.6, 10)
    pen.lines("-4,-69 -4,-66; 0,-69 0,-66; 4,-69 4,-66; -28,1 30,1; 12,4 38,4", 0.9)
