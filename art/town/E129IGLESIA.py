"""The nave. The pulpit hides a lens in the altar, which throws the padlock's dials on the empty niche."""
import numpy as np
from PIL import Image, ImageFilter

from ink import clues
from kit.studio import *
from town.places.church import TERRACOTTA, TURQUOISE, WHITE, arch, piano

BACK, HALF, LENS = 12, 4.3, (251, 217)
cam = Camera(height=2.3, horizon=140)
moods.interior("town", towards=(.8, .3, -.5), power=11, ambient=190)
grade(shafts=.16, contrast=1.12, vignette=.4)
windows = [Window(y, TERRACOTTA, (2, 4), glazed=False, size=(1.1, 2), sill=2.5) for y in (4.2, 7, 9.8)]
shell(-HALF, HALF, BACK, 5.2, "plaster", WHITE, wainscot=1.2, trim=wood(TURQUOISE), floor=None, ceiling="rafters",
      ruin=.3, left_holes=windows)
buildings.floor(-HALF, HALF, 3, BACK + .1, 0, "stone", mat=stone("7c4830", "b87c54"), pitch=.45, backed=True)
sheet(lambda u, v: ((u - .5) * 1.3 + .07 + .03 * math.sin(v * 14), 3.5 + v * 6.5,
                    .04 + .012 * math.sin(v * 50 + u * 3)),
      wallpaper("7c1c1c", "b07838", "diamonds", .65), steps=(8, 80))
light, stand = room.box("e129luz.png"), room.box("e129pulpito.png")
AXIS = cam.on_wall(light.x, 0, BACK).x
gilt = metal("d8a440", .45, "6a3018", .15, 2, .5)


@model
def stained_glass(width, height):
    """A round-headed window of leaded lozenges."""
    extrude(arch(width + .24, height + .24, z=-.12), .1, (0, 0, 0), plaster(TERRACOTTA))
    extrude(arch(width, height), .02, (0, -.055, 0), plain("140c0a"))
    size = width / 4
    for row in range(int(height / size * 2)):
        for column in range(4 - row % 2):
            x, z = (column + .5 + row % 2 / 2) * size - width / 2, (row + 1) * size / 2
            if math.hypot(x, max(0, z - height + width / 2)) < width / 2 - size * .4:
                box((size * .62, .01, size * .62), (x, -.07, z),
                    glow(pick(("e89828", "e8c860", "2878a8", "30988c", "b83020")), 1.1), (0, 45, 0), 0)


@model
def altarpiece():
    """Gilt columns round a night-blue niche whose saint left with the town."""
    crest = spline([(1.9, 3.7), (1.5, 3.95), (1.1, 4), (.7, 4.55), (0, 4.75)], 4)
    edge = [*crest, *((-x, z) for x, z in crest[-2::-1])]
    extrude([(-1.9, 0), (1.9, 0), *edge], .12, (0, -.1, 0), wood("7c2820", wear=.25))
    tube([(x, -.18, z) for x, z in edge], .07, gilt, steps=1)
    extrude(arch(1.9, 2.9, z=.8), .02, (0, -.17, 0), material("101838", "1c2c60", 1, bump=0))
    tube([(x, -.2, z) for x, z in arch(1.98, 2.98, z=.76)], .06, gilt, steps=1, closed=True)
    for x, z in [*circle(.78, 7, (0, 2.75), 0, 180), *((x, z) for x in (-.8, .8) for z in (1.5, 1.92, 2.34))]:
        rays = circle(1, 8)
        extrude([(a * r, b * r) for (a, b), r in zip(rays, (.11, .035) * 4)], .01, (x, -.19, z), glow("e0b050", .8))
    for x in (-1.7, -1.25, 1.25, 1.7):
        tube([(x + .04 * math.cos(i * 1.6), -.3 + .04 * math.sin(i * 1.6), 1 + i * .1) for i in range(25)], .085, gilt,
             steps=3)
    boxes([((.85, .4, tall), (side * 1.48, -.25, z)) for side in (-1, 1) for z, tall in ((.95, .14), (3.5, .2))] +
          [((.1, .06, .72), (0, -.2, 4.2)), ((.44, .06, .1), (0, -.2, 4.32))], gilt)
    box((2.5, .75, .85), (0, -.55, .425), wood("d8c8a8", wear=.2))
    box((2.7, .85, .1), (0, -.55, .86), cloth("f0e8d4"))
    for x in (-1.12, 1.12):
        props.candle(power=5, at=(x, -.75, .9), scale=1.9)


@model
def pulpit():
    """On castors, with the cross of the padlock on its cloth."""
    oak = polished("40200e", "9c5c2c")
    boxes([((.8, .5, .74), (0, 0, .47)), ((.96, .6, .1), (0, 0, .12)), ((1, .64, .07), (0, 0, .87)),
           *(((.09, .06, .7), (x, -.27, .5)) for x in (-.36, .36))], oak)
    extrude([(-.22, .9), (-.22, .38), (0, .24), (.22, .38), (.22, .9)], .015, (0, -.33, 0), cloth("58286c"))
    crisp(boxes([((.06, .01, .4), (0, -.345, .6)), ((.26, .01, .06), (0, -.345, .68))], plain("f0c858")))
    props.ledger(at=(0, 0, .95), turn=(18, 0, 0), scale=1.3)
    for x in (-.38, .38):
        ball(.055, (x, -.24, .05), brass())


def beam_of_light():
    """The clue as the lens projects it, above a fan of rays."""
    width, height = int(light.width * 2), int(light.height * 2)
    y, x = np.mgrid[:height, :width].astype(float)
    across, up = x - (LENS[0] - light.left) * 2, (LENS[1] - light.top) * 2 - y
    slant = (across + up * .085) / (np.maximum(up, 0) * .42 + 9)
    rays = np.clip(1 - slant ** 2, 0, 1) * (.8 + .2 * np.sin(slant * 13)) * np.clip(up / 6 + 1, 0, 1)
    rays = rays * np.clip(1 - up / 290, 0, 1) ** 1.4 * .85 + np.exp(-(across ** 2 + up ** 2) / 150)
    rays *= np.clip(np.minimum(np.minimum(x, width - 1 - x) / 14, np.minimum(y / 40, (height - 1 - y) / 8)), 0, 1)
    picture = Image.new("RGBA", (width, height), (255, 226, 150, 0))
    picture.putalpha(Image.fromarray((rays.clip(0, 1) * 255).astype("u1")))
    clue = Image.new("RGBA", picture.size)
    clue.paste(clues.padlock_dials((116, 157), (44, 22, 14), washes=True), (3, 34))
    # Ink is shadow and paper is light, so the niche shows through the lines.
    pixels = np.asarray(clue, float) / 255
    bright = np.clip(pixels[..., :3].mean(2) * 1.9 - .5, 0, 1) * np.clip(pixels[..., 3] * 2, 0, 1)
    lit = Image.fromarray((bright * 255).astype("u1"))
    shadow = Image.fromarray((np.clip(.4 - pixels[..., :3].mean(2), 0, .2) * 5 * pixels[..., 3] * 210).astype("u1"))
    halo = lit.filter(ImageFilter.GaussianBlur(4)).point(lambda alpha: min(255, alpha * 1.5))
    for colour, mask in (((255, 168, 48), halo), ((40, 28, 52), shadow),
                         ((255, 232, 150), lit.filter(ImageFilter.GaussianBlur(.7)))):
        picture.alpha_composite(Image.merge("RGBA", (*Image.new("RGB", picture.size, colour).split(), mask)))
    return picture


altarpiece(at=(AXIS, BACK, 0))
lens = cam.on_wall(*LENS, BACK - .94)
ring(.15, .035, lens, gilt, (90, 0, 0))
ball((.14, .04, .14), lens, glow("ffd890", .9))
for side in (-1, 1):
    stained_glass(.95, 2.1, at=(AXIS + side * 3.1, BACK - .06, 2.1))
upright = cam.fit(piano(turn=8), room.box("E130PIANO").part(.02, .02, 1, .98), on=0, fill=1)
fill((-1.4, 5.6, 2.9), upright.location + Vector((0, 0, 1)), "ffd8a0", 45, .6)
spot((-3.4, 5.4, 4), upright.location + Vector((0, 0, 1)), "ffd8a0", 1100, 24, .7)
fill((.8, 7.6, 3), (AXIS, BACK - 1, 1.6), "ffc890", 105, .8)
for y in (4.3, 5.5, 6.7, 7.9):
    props.pew(2.5, at=(2.35, y, 0), turn=180 + U(-4, 4))
props.pew(2.5, at=(-2.2, 4.1, 0), turn=174)
props.table(1.2, .6, cloth="e8dcc0", at=(3, 10.6, 0))
props.candles(14, 22, at=(3, 10.55, .78), scale=2)
props.clay_pot(at=(2, 11, 0), scale=1.3)
props.bunting([(-HALF, 8.4, 4.9), (0, 8.4, 5.1), (HALF, 8.4, 4.9)], .45)
props.cobweb(1.2, "right", at=(HALF, BACK - .2, 5))

room.sprite("e129pulpito.png", cam.fit(pulpit(), stand, on=0, fill=.98, stretch=True))
room.flat("e129luz.png", beam_of_light())
