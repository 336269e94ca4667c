"""The blue shrine. A column sunk in its altar shows one socket at a time, and keeps a flask in its foot."""
from grotto.places import airbrush, glyphs, masonry
from ink import marks, paths
from ink.pen import drawing
from kit.studio import *

ROCK, FACE = "141838 242c60 3c4888 6070a8 98a4c8", 6
altar, raised = room.box("e307cbarra.jpg"), Box(218.125, 137.375, 114, 240)
cam = Camera(height=1.2, horizon=altar.top, centre=217)
cave = nature.cavern(cam, foot=[(-70, 310), (20, 278), (120, 264), (240, 262), (380, 266), (470, 280), (550, 310)],
                     height=7, colours=ROCK, drips=0, clear=[(218, 150, 330, 330)],
                     floor=dict(colours="20284c 384470 586490 8890b0", hollows=[(470, 318, 190, 50)]),
                     mood=dict(torch=None, cool=0, ambient=1))
nature.pool(cam, (470, 318, 190, 50), colours="081c50 10489c 2890e0 a0e0ff", glow=.4)
halo = cam.at(217, 128, 8.4)
masonry.wheel(1.75, .62, 22, at=halo, colours=masonry.SLATE, paint="48d8e8")
masonry.courses(-2.3, 2.3, 0, 1.3, 8.2, colours=masonry.SLATE)
lamp(halo + Vector((0, .7, 0)), "40a8ff", 330, .4)


@drawing(100, 100)
def offering(pen, outline, count):
    """One of the three pieces over the tally of its turn."""
    reach = max(abs(value) for point in outline for value in point)
    pen.solid(paths.polygon(*((50 + x / reach * 30, 33 - z / reach * 30) for x, z in outline)))
    if outline is items.EMBLEM_OUTLINE:
        pen.solid(paths.polygon(*((50 + x / reach * 32, 33 - z / reach * 32) for x, z in items.EMBLEM_CROW)), True)
    marks.tally(pen, count, 50, 86, 22)


PIECES = (("e307estrella.png", items.estrella, items.STAR_OUTLINE, 60.625),
          ("e307oro.png", items.lingote, items.INGOT_OUTLINE, 97.875),
          ("e307emblema.png", items.emblema, items.EMBLEM_OUTLINE, 137.375))
left, right, _, top = cam.rect(altar.grown(-14).moved(0, -14), FACE)
masonry.frieze(right - left, .27, (0, FACE - .06, top - .133), 1.5)
masonry.block((right - left - .3, 1.3, .64), (0, FACE + .04, top - .58), paint=masonry.CINNABAR, fine=90, signs=[
    glyphs.spiral, *(lambda size, o=o, n=n: offering(size, outline=o, count=n)
                     for n, (_, _, o, _) in enumerate(PIECES, 1)), glyphs.spiral])
masonry.courses(left, right, .14, .31, FACE - .15, depth=1.5)
masonry.courses(left - .35, right + .35, -.03, .14, FACE - .55, depth=2)

for x in (50, 384):
    foot = cam.on(x, 290)
    masonry.pillar(.46, (glyphs.feather, glyphs.face, glyphs.feather), at=foot)
    bowl = foot + Vector((0, .22, 1.74))
    lathe([(0, 0), (.14, 0), (.3, .14), (.33, .22), (0, .18)], bowl, copper())
    props.fire(.6, 150, at=bowl + Vector((0, 0, .2)))
spot(cam.at(120, -20, 1.5), cam.at(217, 150, FACE), "ffdcae", 900, 58, .7, .2)
airbrush.aura((217, 120, 190, 180), "48c8ff", .3)
lamp(cam.at(470, 230, 5.4), "48a8ff", 90, .3)
for x, y, size in ((462, 284, 1.1), (500, 296, .6), (-14, 300, .9), (424, 276, .5), (10, 345, .35)):
    nature.crystals(cam.on(x, y), size, "48a8ff", watts=0)
for x, length in ((-20, 1.5), (36, .9), (92, .6), (372, .7), (430, 1.2), (500, 1.6)):
    nature.stalactites(cam.at(x, -36, 5.2), length, colours=ROCK)

FRONT = FACE + .12


def on_column(x, y):
    return cam.on_wall(x, y, FRONT).xz[:]


def socket(file, outline, y):
    place = room.box(file)
    fit = min(place.width / max(x for x, _ in outline), place.height / max(z for _, z in outline)) / 2
    return [on_column(place.x + x * fit, y - z * fit) for x, z in outline]


def grown(outline, by):
    middle = sum(map(Vector, outline), Vector((0, 0))) / len(outline)
    return [(Vector(p) + (Vector(p) - middle).normalized() * by)[:] for p in outline]


with group() as column:
    holes = [socket(file, outline, y) for file, _, outline, y in PIECES]
    niche = [on_column(*p) for p in ((199, 213), (236, 213), *circle(18.5, 12, (217.5, 180), 0, -180))]
    extrude([on_column(*p) for p in ((190, 256), (245, 256), (245, 38), (190, 38))], .07, (0, FRONT + .035, 0),
            stone("c8a878", "ecd8b0"), holes=[*holes, niche])
    for hole in (*holes, niche):
        extrude(grown(hole, .035), .03, (0, FRONT, 0), stone("188080", "38b8b0"), holes=[hole])
    box((.72, .02, 1.7), cam.on_wall(217.5, 99, FRONT) + Vector((0, .075, 0)), plain("241418"))
    box((.72, .02, 1), cam.on_wall(217.5, 190, FRONT) + Vector((0, .4, 0)), plain("38242c"))
    for x in (179, 256):
        for i in range(8):
            masonry.block((.33, .9, .39), cam.on_wall(x, 52 + i * 27.3, FRONT - .03),
                          [(glyphs.feather, glyphs.spiral)[i % 2]], paint=masonry.CINNABAR, fine=40)
    masonry.frieze(1.54, .29, cam.on_wall(217.5, 29, FRONT - .07), 1)
room.sprite("e307barra.png", column, box=raised)
for file, piece, _, y in PIECES:
    place = room.box(file)._replace(y=y)
    room.sprite(file, cam.fit(piece(), place, depth=FRONT - .1, fill=.93), box=place)
flask = room.box("e307botella.png")._replace(y=189.12)
room.sprite("e307botella.png", cam.fit(items.bazul(), flask, depth=FRONT - .1, fill=.97, stretch=True), box=flask)
room.cover("e307cbarra.jpg")
