"""The fork under the skylight, seen from the head of the stair: a painted round in the floor, and El Cuervo's camp."""
from PIL import Image

from grotto.places import airbrush, glyphs, masonry, sandfall
from grotto.places.murals import CHALK, OCHRE, mural
from ink import animals, clues
from ink.pen import Pen
from kit.studio import *

ROCK, LAKE = "282c44 445068 6c7c8c 98a4a8 c4c8c0", (240, 98, 170, 34)
cam = Camera(height=4.6, horizon=-8, focal=290)
cave = nature.cavern(cam, foot=[(-70, 200), (30, 176), (150, 140), (200, 90), (280, 90), (330, 140), (450, 176),
                                (550, 200)], height=8, colours=ROCK, drips=0, block=1.2,
                     openings=[((82, 100, 104, 140), "ff7850"), ((400, 100, 104, 140), "ffb030")],
                     clear=[(240, 180, 210, 150), (200, 295, 110, 70)],
                     floor=dict(colours="2c3048 505468 787888 a8a098", hollows=[LAKE], path_width=.9,
                                paths=[[(215, 356), (120, 240), (84, 170), (100, 120)],
                                       [(285, 356), (362, 240), (398, 170), (382, 120)]]),
                     mood=dict(torch=None, cool=.15, ambient=2.4))
nature.pool(cam, LAKE, glow=.4)
lamp(cam.at(240, 60, 13.2), "40e0d8", 60, .4)
for x, colour, sign in ((82, "ff8858", glyphs.spiral), (400, "ffb438", glyphs.sun)):
    foot = cam.on(x, 176)
    for side in (-1, 1):
        masonry.pillar(.56, (glyphs.feather, sign, glyphs.feather, glyphs.face, sign), False,
                       at=foot + Vector((side * 1.4, 0, 0)))
    masonry.frieze(3.7, .55, foot + Vector((0, -.1, 3.3)), .8)
    lamp(cam.at(x, 96, foot.y + 1), colour, 520, .3)
    airbrush.aura((x + (240 - x) * .04, 104, 110, 150), colour, .42)
mural(cam, cave.object, (glyphs.hand, 176, 40, 17, CHALK), (glyphs.hand, 304, 44, 17, OCHRE))

# The round is laid out on the canvas, so that its animals keep their shapes however the floor foreshortens.
LEVEL = .1


def on_round(angle, reach, level=LEVEL):
    return cam.on(240 + 88 * reach * math.cos(angle), 181 + 63 * reach * math.sin(angle), level)


loft([[on_round(-i * math.tau / 48, 1).xy.to_3d() + Vector((0, 0, z)) for i in range(48)] for z in (-.1, LEVEL)],
     stone("d0bc98", "e8dcc0"), smooth=False)
for i in range(30):
    a, b = (i + .04) * math.tau / 30, (i + .96) * math.tau / 30
    corners = [on_round(*corner, .16) for corner in ((a, 1), (b, 1), (b, 1.12), (a, 1.12))]
    extrude([p.xy for p in corners], .3, (0, 0, .02), stone("2c7c7c", "58b0a4") if i % 2 else stone("8c6c48", "c8a470"),
            (-90, 0, 0), bevel=.025)
crisp(sheet(lambda u, v: cam.on(238 + (u - .5) * (138 - 10 * v), 229 - v * 96, LEVEL + .01),
            printed(clues.animal_trail(600, (40, 16, 12)))))
spot(cam.at(262, -140, 6.4), cam.on(240, 178), "fff0dc", 1700, 42, .5, .15)
airbrush.rays((290, -40), (236, 170), (40, 170), "c8f0ff", .12)
spot(cam.at(240, 60, 1), cam.at(240, 90, 8), "ffd0a0", 760, 110, .6, .4)

# Between the two ways, only the builders' wheel, cut into the rock face itself and as dark as it: a wall, not a way.
with group(cam.at(240, 40, cam.on(240, 90).y - .4), scale=.8):
    masonry.wheel(.42, .42, 10, .5, colours="202438 343c54 4c5670 687488", paint="7c6c58")
for x, y, size in ((194, 112, 1), (288, 110, 1.2), (492, 256, .7), (-8, 246, .6)):
    nature.crystals(cam.on(x, y), size, watts=0)
for x, y, size in ((-16, 345, 1.7), (500, 348, 1.8)):
    nature.outcrop(cam.on(x, y), size, colours=ROCK)
for x, y, radius, height in ((62, 176, 1.5, .5), (104, 156, 1.6, .4), (20, 200, 1.3, .6)):
    sandfall.heap(cam.on(x, y), radius, height)


def letter():
    """El Cuervo's last note, signed with his bird."""
    pen = Pen((300, 210), (100, 70))
    for y in range(12, 50, 9):
        pen.line([(x, y + U(-1.6, 1.6)) for x in range(10, rnd.randrange(72, 92), 3)], 1.3)
    pen.place(animals.crow, 78, 57, 19)
    return Image.alpha_composite(Image.new("RGBA", (300, 210), (250, 236, 200)), pen.image())


decal(letter(), .68, cam.on(200, 293, .12), (-78, 0, 9), curl=.07, shine=.2)
nature.boulder(cam.on(200, 301, -.08), (1.15, .75, .12), colours=ROCK)
props.candles(5, 24, at=cam.on(250, 300), scale=1.3)
props.campfire(lit=False, tripod=False, at=cam.on(306, 318), scale=.8)
props.bedroll(at=cam.on(366, 330), turn=35, scale=1.2)
