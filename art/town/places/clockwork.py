"""The clockwork lock on the hotel's door. It is laid out in the canvas px of its close-up."""
from kit.core import *

PX = 1 / 400
MIDDLE = (235, 150)
DIALS, SLOT = ((194, 55), (276.5, 56)), (272.25, 142.25)
FACING = (90, 0, 0)


def spot_at(x, y, out=0):
    """The point of the lock, `out` px proud of the door, that its close-up shows at (x, y)."""
    return Vector((x - MIDDLE[0], -out, MIDDLE[1] - y)) * PX


def _flat(points):
    return [tuple(spot_at(x, y).xz) for x, y in points]


def _turned(profile, at, mat, sides=40):
    return lathe([(r * PX, z * PX) for r, z in profile], at, mat, FACING, sides)


def _cog(x, y, radius, out, mat):
    teeth = round(radius * .62)
    rim = [circle((radius + rise) * PX, 1, start=(i + t) * 360 / teeth, end=0)[0]
           for i in range(teeth) for t, rise in ((0, -2.4), (.2, 2.4), (.45, 2.4), (.65, -2.4))]
    windows = [circle(radius * .7 * PX, 6, start=a, end=a + 54) + circle(radius * .3 * PX, 3, start=a + 44, end=a + 10)
               for a in range(0, 360, 72)]
    crisp(extrude(rim, 3 * PX, spot_at(x, y, out), mat, holes=windows))
    _turned([(4.5, -4), (4.5, 3), (2.5, 3), (2, 5), (0, 5)], spot_at(x, y, out), steel(), 14)


def _dial(x, y):
    with group(spot_at(x, y, 12)):
        _turned([(38, 0), (38, 4), (35, 7), (32, 5), (31, 1)], (0, 0, 0), gold())
        _turned([(32, 0), (32, 2), (0, 2)], (0, 0, 0), paper("e8dab4"))
        crisp(boxes([((PX * (1.2 if i % 3 else 3), PX, 6 * PX), (u, -2.2 * PX, v), (0, 90 - 30 * i, 0))
                     for i, (u, v) in enumerate(circle(26 * PX, 12))], plain("2a1a12")))
        ring(20 * PX, .4 * PX, (0, -2 * PX, 0), plain("8a6a40"), FACING)


@model
def clock_hand():
    """Points up and to the right from its pivot."""
    half = [(2.2, -10), (4, -7), (1.6, -4), (1.6, 11), (5.4, 14), (3.6, 18), (1, 21), (0, 26)]
    outline = [(x * PX, z * PX) for x, z in half + [(-x, z) for x, z in half[-2::-1]]]
    crisp(extrude(outline, PX, (0, 0, 0), plain("161c30", .5), (0, 42, 0)))
    crisp(_turned([(4.2, 0), (4.2, 1.5), (0, 3)], (0, 0, 0), gold(), 16))


@model
def arbor():
    """The slotted head that winds the lock."""
    _turned([(22, .5), (0, .5)], (0, 0, 0), plain("0c0806"))
    for start in (101, -79):
        crisp(extrude(circle(19.5 * PX, 16, start=start, end=start + 158), 6 * PX, (0, -3 * PX, 0),
                      metal("a8b0bc", .4, amount=.1, metallic=.5), bevel=1.2 * PX))


@model
def clockwork_lock(hands=True):
    """Its origin is behind its middle."""
    right = spline([(235, 12), (256, 9), (290, 9), (318, 28), (326, 62), (322, 98), (332, 130), (332, 180),
                    (318, 214), (296, 232), (288, 266), (262, 286), (235, 300)], 4)
    outline = right + [(470 - x, y) for x, y in right[-2:0:-1]]
    window = spline([(154, 128), (176, 104), (222, 104), (240, 124), (240, 168), (268, 182), (302, 180), (300, 202),
                     (270, 214), (200, 214), (162, 196), (152, 164)], 4, True)
    extrude(_flat(outline), 3 * PX, (0, -PX, 0), plain("1c1410"))
    extrude(_flat(outline), 5 * PX, (0, -9.5 * PX, 0), enamel("1e4a48", .1, 3), holes=[_flat(window)])
    for edge, wire in ((outline, 3.4), (window, 2.2)):
        tube([spot_at(x, y, 11) for x, y in edge], wire * PX, brass(), steps=1, closed=True)
    for x, y, radius, out, mat in ((192, 142, 31, 6, gold()), (236, 142, 16, 5, steel()), (218, 190, 22, 5, copper()),
                                   (258, 200, 19, 6, gold()), (174, 188, 16, 4, steel()), (290, 194, 13, 4, steel())):
        _cog(x, y, radius, out, mat)
    for x, y in DIALS:
        _dial(x, y)
    for (x, y), side in zip(DIALS, (-1, 1)) if hands else ():
        clock_hand(at=spot_at(x, y, 16), scale=(side, 1, 1))
    with group(spot_at(*SLOT, 12)):
        _turned([(29, 0), (29, 2), (26, 5), (22, 3), (22, 0)], (0, 0, 0), gold())
        arbor()
    _turned([(27, 0), (25, 3), (11, 5), (9, 14), (19, 20), (22, 27), (18, 33), (10, 35), (9, 37), (0, 38)],
            spot_at(235, 254, 12), brass())
    for side in (-1, 1):
        for x, y, size in ((40, 230, 9), (72, 104, 8)):
            curl = [(235 + side * (x + size * (1 - t / 14) * math.cos(t * .8)),
                     y + size * (1 - t / 14) * math.sin(t * .8)) for t in range(13)]
            tube([spot_at(u, v, 12.5) for u, v in curl], 1.1 * PX, gold(), steps=2)
        for x, y in ((86, 150), (24, 280)):
            ball(3 * PX, spot_at(235 + side * x, y, 12), brass(), sides=10)
