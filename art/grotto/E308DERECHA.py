"""The right passage: a green gate of the old builders, El Cuervo's grate in it, and gold light behind the bars."""
import itertools

from grotto.places import airbrush, glyphs, hoard, masonry
from ink import animals
from kit.studio import *

ROCK, GATE = "142428 284440 44685c 709078 a8b898", 5
breach = room.box("e308abierto.png")
cam = Camera(height=1.6, horizon=165, centre=262)
cave = nature.cavern(cam, foot=[(-70, 250), (100, 240), (260, 232), (420, 240), (550, 250)], height=5.5, colours=ROCK,
                     openings=[((262, 178, 84, 108), "ffc840")], drips=14, clear=[(262, 260, 200, 190)],
                     floor=dict(colours="2c3430 505448 807860 b0a080", paths=[[(250, 356), (262, 280), (262, 225)]]),
                     mood=dict(torch=None, cool=.3, ambient=1.5))
hoard.Mound(cam.on(264, 216), 1.5, 1.3, .08)
hoard.winged_sun(at=cam.at(264, 152, 13.2), scale=.3)
airbrush.glints(((250, 196, 9), (278, 206, 7), (258, 146, 8)))
lamp(cam.at(262, 150, 10.6), "ffd060", 300, .3)
spot(cam.at(262, 110, 9.6), cam.on(262, 320), "ffc048", 2000, 64, .8, .2)
lamp(cam.at(262, 110, 7.6), "ffb040", 330, .3)
for x in (190, 334):
    masonry.pillar(.5, (glyphs.feather, glyphs.sun, glyphs.face, glyphs.spiral), at=cam.on(x, 244))
masonry.frieze(3.7, .5, cam.on(262, 244) + Vector((0, -.1, 2.65)), sign=glyphs.sun)
airbrush.aura((262, 178, 110, 130), "ffd060", .4)

look = dict(colours=masonry.JADE, paint="d8a038")
sides = [nature.crag(cam, outline, GATE + .2, 1.2, colours=ROCK, moss=.3, block=.8) for outline in (
    [(-70, -60), (135, -60), (130, 320), (-70, 330)], [(392, -60), (550, -60), (550, 330), (396, 320)])]
with group() as gate:
    for side in (-1, 1):
        masonry.pillar(.58, (glyphs.feather, glyphs.spiral, glyphs.face, glyphs.feather), False,
                       at=(side * 1.52, GATE - .35, 0), **look)
        for z, width in ((2.69, .8), (2.99, 1.25)):
            masonry.frieze(width, .3, (side * (1.86 - width / 2), GATE - .4, z), **look)
    masonry.frieze(3.9, .42, (0, GATE - .45, 3.35), **look)
    masonry.block((.62, .5, .56), (0, GATE - .62, 3.1), [animals.crow], **look)
    masonry.courses(-1.9, 1.9, 3.56, 4, GATE - .4, colours=masonry.JADE)
masonry.courses(-1.3, 1.3, -.1, .02, GATE - .2, depth=.4, colours=masonry.JADE)
for x in (62, 458):
    props.torch(55, at=cam.hit(x, 138) + Vector((0, -.05, 0)), scale=1.25)
spot(cam.at(130, 60, .6), cam.at(262, 170, GATE), "ffd8a0", 400, 70, .8, .4)
for x, y, size in ((478, 340, .9), (20, 345, .7)):
    nature.stalagmites(cam.on(x, y), size, colours=ROCK)
nature.vines(cam.at(-30, -30, 4.4), cam.at(70, -30, 4.4), 1.1, 9)

HOLE = Box(breach.x, 200, breach.width - 38, 208)
IRON = metal("34343c", .45, "6c3c20", .4, 2, .5)


def eaten(x, y):
    """Below 1 where the acid takes the iron: an arch that reaches the ground."""
    return math.hypot((x - HOLE.x) / HOLE.width * 2, min(0, y - 170) / 72) + .05 * math.sin(x * .4 + y * .11)


def ironwork(keep, mat, swell=0):
    """The runs of bar and strap at whose canvas points `keep` holds, and the ends at which they are cut."""
    lines = [([(x, y) for y in range(4, 305, 2)], .027) for x in range(152, 380, 20)]
    lines += [([(x, y) for x in range(138, 388, 2)], .036) for y in (68, 122, 240, 286)]
    pieces, ends = [], []
    for line, radius in lines:
        for kept, run in itertools.groupby(line, lambda point: keep(*point)):
            run = list(run)
            if kept and len(run) > 1:
                pieces.append(rod(cam.at(*run[0], GATE), cam.at(*run[-1], GATE), radius + swell, mat, 8))
                ends += [point for point in (run[0], run[-1]) if point not in (line[0], line[-1])]
    for x, y in itertools.product(range(152, 380, 20), (68, 122, 240, 286)):
        if keep(x, y):
            pieces.append(ball(.05 + swell, cam.at(x, y, GATE - .01), mat, sides=8))
    if keep(262, 181):
        pieces += [ring(radius, .028 + swell, cam.at(262, 181, GATE - .04), mat, (90, 0, 0)) for radius in (.46, .36)]
        pieces.append(extrude([(x * 6.6, z * 6.6) for x, z in items.EMBLEM_CROW], .05 + swell * 3,
                              cam.at(262, 181, GATE - .07), mat))
    return shadowless(pieces), ends


whole, _ = ironwork(lambda x, y: True, IRON)
heat = [ironwork(lambda x, y: eaten(x, y) < reach, glow(colour, strength), swell)[0]
        for reach, colour, strength, swell in ((1.1, "a01804", .8, .002), (.94, "f04008", 1.2, .004),
                                               (.62, "ff7818", 1.6, .006))]
rest, ends = ironwork(lambda x, y: eaten(x, y) > 1, IRON)
for x, y in ends:
    rest.append(shadowless(tube([cam.at(x, y + dy, GATE - .02) for dy in (-2, 2, 6, U(8, 13))], (.036, .044, .014, .02),
                                metal("98a850", .3, "5c4020", .5, 8, .2))))
rest += [lump((U(.1, .2), .1, .03), cam.on(x, 300 + U(-2, 1), .02), metal("6c9038", .3, "40281c", .6, 6, .2),
              smooth=True, turn=0) for x in range(208, 325, 18)]

room.sprite("e308reja.png", whole)
room.cover("e308creja.png", [gate, sides])
room.patch("e308caliente.png", show(heat), over="e308reja.png")
room.patch("e308abierto.png", hide(whole, heat), show(rest), over="e308caliente.png", feather=3)
