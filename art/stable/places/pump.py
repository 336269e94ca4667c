"""The stable's hand pump. It is drawn in canvas px from its foot, since the game moves its parts by those."""
from kit.core import *

PIXEL = 3.4 / 430
PIVOT, MOUTH = Vector((26, 0, 143.5)), Vector((26, -24, 57))


def _body(paint, bright):
    lathe([(0, 0), (23, 0), (23, 4), (17, 6), (12, 14), (9.5, 24), (9.5, 44), (13, 46), (13, 50), (11, 52), (14, 60),
           (14, 104), (17, 109), (17, 114), (13, 117), (8, 121), (0, 121)], (0, 0, 0), paint)
    for x, y in circle(13.6, 14):
        rod((x, y, 66), (x, y, 98), 1.7, paint, 6)
    for x, y in circle(19.5, 8):
        cylinder(2, 3, (x, y, 4), bright, sides=6)
    for radius, z in ((13, 48), (14.5, 62), (15, 102), (6, 121)):
        ring(radius, 1.9, (0, 0, z), bright)
    tube([(4, -4, 76), (15, -15, 78), (24, -22, 72), MOUTH + Vector((0, 0, 2))], [8, 6.5, 5.5, 5], paint, sides=14)
    lathe([(0, 2), (4.4, 2), (4.4, 0), (6, 0), (6, 4), (5, 5)], MOUTH, bright)
    tube([(11, -5, 108), (22, -5, 116), (22, -5, 130), PIVOT + Vector((0, -5, 0))], [5, 4, 3.2, 3.6], paint)
    lathe([(6, 0), (6, 3), (3, 3), (3, 6), (0, 7)], PIVOT + Vector((0, -6, 0)), bright, (90, 0, 0))


@model
def hand_pump():
    """Its parts are "body", "piston" and "lever"."""
    red = enamel("982414", .24, .03)
    with group(scale=PIXEL):
        with group(name="body"):
            _body(enamel("1c5c54", .26, .03), brass(.04))
        with group(name="piston"):
            rod((0, 0, 114), (0, 0, 156), 2.6, steel(.04))
            rounded((9, 9, 13), (0, 0, 155), brass(.04), 3)
            ball(2, (0, -4.5, 157), iron(0, .04))
        with group(PIVOT, name="lever"):
            tube([(-28, 0, 15), (-14, 0, 9), (0, 0, 0), (24, 0, -7), (46, 0, -23), (58, 0, -43), (70, 0, -55)],
                 [4, 4, 5.5, 4.2, 3.6, 3.4, 3.4], red, sides=12)
            tube([(67, 0, -53), (76, 0, -58), (88, 0, -61), (91, 0, -61.5)], [4, 5.6, 5.2, 3],
                 wood(None, "7c5428", "c89c5c", scale=.02), sides=12)
            ball(4.6, (67, 0, -53), brass(.04))
