"""The stone jail at the town's end, and the padlock on its door."""
from ink import emblems

from kit import buildings, props
from kit.buildings import Window
from kit.core import *

DOOR = (-.62, .62, .08, 2.2)
SANDSTONE, PAINT = "b8a48c", "3c5a58"
# The padlock is drawn in hundredths of its scale, about the middle of its dials.
DIALS = ((-44.5, 12), (37.5, 26.25), (7.25, -38.25))
SHIELD = ((0, -96), (44, -83), (78, -46), (95, 4), (96, 46), (86, 76))


def _shield(size):
    half = spline([(x * size / 100, z * size / 100) for x, z in SHIELD], 6)
    return [*half, (0, .8 * size), *((-x, z) for x, z in half[:0:-1])]


@model
def padlock():
    """1.9 wide, without its dials, whose seats lie on y = 0. It hangs a little askew."""
    body, dark = metal("c8963c", .42, "4c5030", .2, 1.2, .6), metal("4a4640", .4, "6c4228", .25, 1.5, .6)
    with group(turn=(0, -7, 0)):
        extrude(_shield(1.04), .3, (0, .22, 0), dark, bevel=.04)
        extrude(_shield(.99), .1, (0, .06, 0), body, bevel=.025)
        tube([(x, 0, z) for x, z in _shield(.97)], .022, brass(1.5), steps=1, closed=True)
        for x, z in ((-.75, .63), (.75, .63), (-.66, -.42), (.66, -.42), (0, -.85), (-.85, .1), (.85, .1)):
            ball((.042, .03, .042), (x, 0, z), dark)
        bow = [(.56, .7), *circle(.56, 11, (0, 1.22), 0, 180), (-.56, .7)]
        tube([(x, .22, z) for x, z in bow], .115, metal("9ca4ac", .32, "7a4424", .25, 1.5, .75), steps=3, sides=16)
        for x in (-.56, .56):
            lathe([(.18, .76), (.18, .88), (.13, .92)], (x, .22, 0), body)
        with group((0, .02, .95), (90, 0, 0)):
            lathe([(.31, -.2), (.31, .04), (.28, .07), (.25, .04)], (0, 0, 0), body, sides=40)
            cylinder(.255, .045, (0, 0, 0), plain("e8c868", .5), sides=40)
        decal(emblems.cross(300, (36, 20, 12)), .39, (0, -.028, .95))
        for side in (-1, 1):
            for x, z, turn in ((.5, -.55, 200), (.2, .6, 20)) if side < 0 else ((.62, -.22, 120),):
                curl = [(side * (x + r * math.cos(a)), .008, z + r * math.sin(a) - .04) for i in range(14)
                        for a, r in [(math.radians(turn + i * 42), .11 - i * .007)]]
                tube(curl, .009, plain("6a4418", .5), steps=2)
    for x, z in DIALS:
        with group((x / 100, 0, z / 100), (90, 0, 0)):
            cylinder(.335, .004, (0, 0, -.004), plain("1c120a"), sides=48)
            ring(.335, .016, (0, 0, 0), brass(1.5), sides=48)


@model
def dial():
    """0.61 across, with one bold arrow that points up."""
    with group(turn=(90, 0, 0)):
        lathe([(.295, 0), (.295, .04), (.275, .06), (.25, .045)], (0, 0, 0), metal("8c8880", .4, amount=0, metallic=.5),
              sides=48)
        boxes([((.03, .03, .045), (x, y, .022), i * 12) for i, (x, y) in enumerate(circle(.29, 30))], brass())
        cylinder(.255, .046, (0, 0, 0), paper("f0e4c4"), sides=48)
    extrude([(0, .225), (.135, .02), (.042, .05), (.042, -.2), (-.042, -.2), (-.042, .05), (-.135, .02)], .008,
            (0, -.05, 0), plain("2c140c", .6), bevel=0)


def _door():
    """Studded planks and iron bands, with a hatch to look through."""
    planks = wood(PAINT, wear=.4)
    boxes([((.2, .07, 2.12), ((i - 2.5) * .207, .08, 1.14)) for i in range(6)], planks)
    for z in (.32, 1.12, 2.02):
        box((1.24, .025, .13), (0, .035, z), iron(.45))
        for i in range(8):
            ball(.022, ((i - 3.5) * .15, .02, z), steel(), sides=8)
    box((.56, .02, .44), (0, .04, 1.66), iron(.4))
    box((.46, .02, .34), (0, .034, 1.66), plain("0c0a0a"))
    for x in (-.14, 0, .14):
        rod((x, .01, 1.46), (x, .01, 1.86), .016, steel())
    with group((.16, -.09, .86), scale=.19):
        padlock()
        for x, z in DIALS:
            dial(at=(x / 100, 0, z / 100))


@model
def jail():
    """Its origin is on the ground under the door."""
    with seeded("jail"):
        buildings.building(4.2, 5, 3.35, "stone", SANDSTONE, top="parapet", deck=0, at=(-.75, 0, 0),
                           holes=[(DOOR[0] + .75, DOOR[1] + .75, *DOOR[2:]),
                                  Window((-1.6, -1, 1.35, 2), "6a5440", bars=True, frame=.07)],
                           sides=[[], [Window(0, "6a5440", bars=True, size=(.7, .6), sill=1.6)]])
        dressed = stone("a08c70", "dcc8a4")
        boxes([((.3 + i % 2 * .14, .26, .345), (side * (.77 + i % 2 * .07), .05, .18 + i * .355))
               for side in (-1, 1) for i in range(6)] + [((2, .3, .26), (0, .04, 2.27)),
                                                         ((1.7, .7, .12), (0, -.2, .03))] +
              [((.58, .4, .16), (-2.6 + i * .61, .1, 3.4)) for i in range(7)], dressed, bevel=.025)
        _door()
        buildings.sign("CÁRCEL", 1.7, .36, "2a221c", "ecd9a4", "6a5440", at=(0, -.2, 2.55), turn=(0, -1.5, 0))
        props.poster("cuervo", .36, at=(-1.3, -.07, 1.55), turn=(0, -4, 0))


@model
def last_gate(span=3.6, height=3.1):
    """Where the street ends and the trail to the cliffs begins."""
    with seeded("last gate"):
        for side in (-1, 1):
            x = side * span / 2
            roughen(tube([(x, 0, 0), (x + side * .06, 0, height / 2), (x, 0, height + .35)], [.13, .11, .09], wood()),
                    .015)
            buildings.chimney(.9, .55, "stone", at=(x, 0, 0))
            rod((x, 0, height - .6), (x - side * .6, 0, height), .045, wood())
            props.chain([(side * .55, -.08, height), (side * .55, -.08, height - .25 - side * .03)], .07)
        tube([(-span / 2 - .4, -.08, height - .04), (0, -.08, height + .03), (span / 2 + .4, -.08, height)], .085,
             wood())
        buildings.sign("ADIÓS", 1.5, .42, "8e3e2e", at=(0, -.06, height - .46), turn=(0, 3, 0), wear=.45)
