"""The hoard under the winged sun, and El Cuervo beside it, still counting."""
import numpy as np

from grotto.places import airbrush, glyphs, hoard, masonry
from grotto.places.murals import CHALK, mural
from kit.studio import *

ROCK, LAKE = "100c28 201c44 383060 585078 887890", (-10, 330, 190, 56)
cam = Camera(height=1.7, horizon=150)
# The ending's veil covers the top 200 px: the hoard is heaped below that line, against the foot of the dark wall, so
# that the veil ends where the rock does.
cave = nature.cavern(cam, foot=[(-70, 236), (40, 212), (140, 202), (240, 200), (340, 202), (440, 212), (550, 236)],
                     height=9, colours=ROCK, drips=26, clear=[(240, 170, 380, 380)], block=1.4,
                     floor=dict(colours="2c2038 4c3850 705868 988080", hollows=[LAKE],
                                paths=[[(250, 360), (290, 290)]]),
                     mood=dict(torch=None, cool=0, ambient=1.3))
grade(bloom=.42, vignette=.34, saturation=1.12, contrast=1.08, lift=.45, grime=.7, paint=.6)
nature.pool(cam, LAKE, glow=.4)
# A dark lip of rock along the wall's foot, on which the veil ends.
nature.crag(cam, [(-70, 236), (-70, 205), (60, 200), (150, 198), (228, 196), (310, 198), (420, 200), (550, 205),
                  (550, 236)], 10.6, .8, block=.7, colours="0a0818 141028 201a34 302844")
hoard.winged_sun(at=cam.at(228, 66, 10.4), scale=1.2)
lamp(cam.at(228, 70, 11.8), "ffc050", 500, .5)
for x in (110, 346):
    lamp(cam.at(x, 135, 11.7), "28c8e0", 420, .3)
for x, y in ((-6, 256), (466, 256), (52, 222), (406, 222)):
    masonry.pillar(.66, (glyphs.feather, glyphs.sun, glyphs.face, glyphs.spiral) * 3, at=cam.on(x, y),
                   colours=masonry.SLATE, paint="ffc030")
for x in (-6, 466):
    props.torch(60, at=cam.on(x, 256) + Vector((0, -.03, 2.5)), scale=1.5)

for x, y, radius, height in ((228, 236, 3.1, .8), (88, 236, 2.3, .74), (376, 232, 2.3, .8), (186, 292, 1.15, .42),
                             (490, 280, 1.4, .9), (-10, 266, 1.4, .95), (150, 344, .8, .2), (450, 352, .8, .3),
                             (270, 350, .9, .09)):
    hoard.Mound(cam.on(x, y), radius, height, .056 if y < 300 else .046)
sunk = Vector((0, 0, -.09))
things = [(hoard.chest, 148, 258, (4, 5, 24), 1), (hoard.urn, 300, 226, (0, 10, 0), 1.1),
          (hoard.urn, 196, 222, (0, -12, 20), 1), (hoard.goblet, 138, 312, (0, -20, -30), 1),
          (hoard.ingots, 262, 252, -28, 1.5), (hoard.crown, 190, 268, (14, -12, 0), 1.3)]
things = [(make, cam.hit(x, y) + sunk, turn, scale) for make, x, y, turn, scale in things]
jewels = [cam.hit(x, y) for x, y in ((U(-1, 1) * (y - 120) * .9 + 222, y) for y in np.linspace(212, 300, 30))]
for make, at, turn, scale in things:
    make(at=at, turn=turn, scale=scale)
for at in jewels:
    hoard.jewel(at + Vector((0, -.04, .04)), U(.05, .085), pick(("e01838", "10c060", "2870f0", "18d0c0")))

# El Cuervo, his slate, and the stacks that never came out even.
seat = cam.on(346, 306)
slate = nature.crag(cam, [(318, 312), (316, 220), (324, 162), (352, 142), (404, 138), (432, 160), (442, 230),
                          (450, 312)], seat.y + .42, .6, smooth=[(378, 200, 104, 100)], block=.6,
                    colours="241c30 382c44 504058 685868")
mural(cam, slate, (glyphs.tallies, 380, 182, 96, CHALK, dict(turn=-3)),
      (glyphs.tallies, 412, 240, 52, CHALK, dict(turn=5)), strength=.75)
with group(seat, -32, 1.25):
    for piece in family(props.skeleton(dressed=False)):  # His boots are on, so his toes must not show.
        for vertex in piece.data.vertices if piece.type == "MESH" else ():
            vertex.co.y = max(vertex.co.y, -.56 if vertex.co.x > 0 else -.8)
    props.hat(colour="1c1820", at=(.09, .14, .79), turn=(-14, 14, 0), scale=1.05)
    tube([(.16, .06, .82), (.25, .12, .95), (.36, .2, 1)], (.008, .03, .003), plain("c02820"))
    ring(.055, .022, (.05, .19, .58), cloth("b02820"), (-14, 0, 0))
    for hip, knee, ankle, toe in (((.1, -.02, .07), (.2, -.3, .36), (.2, -.58, .05), (.34, -.73, .04)),
                                  ((-.1, -.02, .07), (-.2, -.42, .08), (-.3, -.82, .05), (-.35, -.9, .23))):
        calf = Vector(knee).lerp(ankle, .35)
        roughen(tube([(0, .02, .08), hip, knee, calf], (.1, .085, .058, .045), cloth("485070"), sides=12), .012, 14)
        tube([calf, ankle, Vector(ankle).lerp(toe, .5), toe], (.066, .058, .055, .025), leather("5c3420"), sides=12)
    for side in (-1, 1):
        sheet(lambda u, v: (.05 * v + side * (.07 + .05 * (1 - v) + u * (.34 - .19 * v ** 2)),
                            .2 * v - .13 + u * u * .26 - .03 * (1 - v) + .02 * math.sin(u * 16),
                            .03 + v * (.57 - .05 * u)), cloth("485070"), thick=.01)
for i, (x, y) in enumerate((x - row * 6, 308 + row * 9) for row in range(2) for x in range(210, 270, 13)):
    hoard.stack(cam.on(x, y, .02), 14 if i != 9 else 13, .052)
# The gap where the hunter's coin goes, which ends the game: lit, and catching the eye.
gap = cam.on(256, 317, .02) + Vector((0, 0, 14 * .052 * .25))
spot(gap + Vector((.6, -1.2, 1.6)), gap, "fff0c8", 60, 16, .7, .1)

spot(cam.at(150, -120, 5.5), cam.on(225, 240), "fff0c8", 780, 74, .7, .3)
spot(cam.at(40, 20, 1.6), cam.at(228, 70, 10.4), "ffe4b0", 1300, 84, .7, .4)
spot(cam.at(250, 130, 2.6), cam.at(360, 240, 5), "ffd898", 420, 56, .7, .2)
spot(cam.at(180, -150, 2.6), cam.on(220, 325), "ffe8b0", 420, 80, .7, .2)
for x, y, size in ((-26, 312, .6), (510, 345, .4)):
    nature.crystals(cam.on(x, y), size, watts=0)

airbrush.aura((228, 130, 420, 300), "ffc850", .04)
airbrush.sunburst((228, 66), 74, 290, "ffc850", .36)
airbrush.glints([(222 + U(-1, 1) * min(100, (y - 150) * 1.3), y, U(7, 16)) for y in np.linspace(214, 320, 20)]
                + [(200, 26, 34), (330, 34, 18), (120, 26, 16), (470, 232, 16)])
glint = cam.project(gap)
airbrush.aura((*glint, 44, 30), "ffe8a0", .35)
airbrush.glints([(*glint, 44)])
