"""The piano's last seven sound keys, the first four numbered by a pupil. Seen from above, as the game's keys lie."""
from kit.studio import *
from town.places.church import clef_medal, rosewood

PIXEL = .004
# The axis lies below the picture, so that the fronts of things show while the keys stay rectangles.
cam = Camera(height=700 * PIXEL, pitch=90, focal=700, horizon=470)
moods.close_up("town", indoors=True, towards=(.5, .42, -.75), power=3.9)
case, UP = rosewood(.8), (-90, 0, 0)
KEYS = ((78.37, 0), (132.37, 0), (187.37, 0), (242.37, 1), (295.37, 3), (348.37, 3), (403.37, 3))


def slab(x, y, width, length, top, thick, mat, radius=.012, turn=0):
    """A rounded block whose upper face fills that canvas box."""
    scale = cam.metres(1, cam.height - top)
    return rounded((width * scale, length * scale, thick), cam.on(x, y, top) - Vector((0, 0, thick / 2)), mat, radius,
                   turn)


slab(240, 170, 700, 330, -.16, .05, plain("140a08"))
for number, (x, tilt) in enumerate(KEYS, 1):
    ivory = material(shade("d8c498", U(.94, 1.04)), "f4e8c8", 1.2, .35, bump=.05, stain=.8)
    slab(x, 151, 51, 188, 0, .022, ivory, .01, tilt)
    slab(x, 150, 49, 184, -.02, .1, wood(None, "7c5830", "c8a068"), .004, tilt)
    rod(cam.on(x - 24, 176, 0), cam.on(x + 26, 176 - tilt * .8, 0), .0016, plain("a08860"))
    if number <= 4:
        lettering(str(number), .115, cam.on(x + tilt, 211, .002), plain("3a1a10"), UP, font="bold")
    if number not in (3, 7):
        slab(x + 26 - tilt * .6, 100, 25, 100, .06, .08, plain("0e0a08", .55), .014, tilt)
for crack in ([(352, 244), (349, 228), (355, 214), (352, 196)], [(424, 232), (412, 224), (407, 208)]):
    tube([cam.on(x, y) for x, y in crack], .002, plain("6a5030"), steps=1)
for x, length, tilt in ((459, 120, 4), (513, 165, -2)):
    slab(x, 58 + length / 2, 46, length, -.08, .06, wood(None, "30200f", "6c4c2c"), .004, tilt)

slab(240, 57, 700, 9, .025, .05, cloth("981c20"))
slab(240, 0, 700, 104, .1, .12, case, .03)
slab(240, 292, 700, 66, -.05, .2, case, .035)
slab(240, 350, 700, 50, -.09, .2, case, .035)
slab(-6, 160, 104, 214, .07, .25, case, .045)
for y, z in ((45, .1), (272, -.05), (313, -.05)):
    rod(cam.on(-60, y, z), cam.on(540, y, z), .005, brass())
clef_medal(.098, at=cam.on(240, 25, .105), turn=UP)
leaf = metal("e0b050", .5, amount=.08, metallic=.3)
for side in (-1, 1):
    stem = [(240 + side * (34 + i * 7), 23 + 7 * math.sin(i * .55)) for i in range(24)]
    tube([cam.on(x, y, .1) for x, y in stem], .004, leaf, steps=2)
    for i, (x, y) in enumerate(stem[1::2]):
        ball((.027, .01, .003), cam.on(x + side * 4, y + (-1) ** i * 6, .101), leaf, -side * (-1) ** i * 42)


@model
def rose():
    """A dried bloom, facing up."""
    for i in range(17):
        reach, angle = .012 + i * .0045, i * 2.4
        sheet(lambda u, v: ((radius := reach * (.5 + v * .6)) * math.cos(angle + (u - .5) * 2.3),
                            radius * math.sin(angle + (u - .5) * 2.3), v * (.1 - i * .003) * (1 - (u - .5) ** 2 * 1.6)),
              cloth(pick(("701820", "84282c", "5c1018"))), steps=(8, 4), thick=.003)


for x, y in ((468, 120), (486, 172)):
    rose(at=cam.on(x, y, 0), turn=(15, -12, 0), scale=1.15)
    tube([cam.on(x, y, 0), cam.on(x + 2, y + 80, -.01), cam.on(455 + y / 8, 305, -.03)], .007, plain("4c5428"))
    for side in (-1, 1):
        ball((.055, .025, .004), cam.on(x + side * 12, y + 62 + side * 12, 0), plain("5c6430"), side * 40)
beads = spline([(-30, 70), (10, 78), (32, 112), (22, 160), (14, 196), (-8, 168), (-30, 140), (-48, 100)], 5,
               closed=True)
for x, y in [*beads, (15, 204), (17, 212)]:
    ball(.016, cam.on(x, y, .085), plain("4c3420", .3), sides=12)
ball((.036, .048, .01), cam.on(19, 228, .08), iron(.2))
props.cobweb(.42, "right", at=cam.on(524, -30, .11), turn=UP)
