"""A pedlar's two-wheeled cart, and the painted chest on it whose door is a picture in twelve tiles."""
from PIL import Image

from kit import game, props
from kit.core import *

RED, GREEN, YELLOW = "8c1e1a", "2c5c50", "e0a838"
BED, PANEL = 1.06, (0, -.45, 1.56)      # the middle of the picture, which is .8 by .6
SWING = 90                              # how far the picture swings in on its left hinge, in degrees


def tile_picture(scrambled):
    """The tiles as the puzzle deals them, or in their order."""
    tiles = [entry for entry in game.layout("E413PUZZLE")["pictures"] if entry["file"].startswith("etile")]
    tiles.sort(key=lambda tile: (tile["y"], tile["x"]) if scrambled else tile["file"])
    picture = Image.new("RGB", (600, 450))
    for cell, tile in enumerate(tiles):
        file = game.ROOT / "assets/Graficos" / tile["file"].replace(".", "@2.")
        picture.paste(Image.open(file), (cell % 4 * 150, cell // 4 * 150))
    return picture


def _gilt():
    return metal("f0bc50", .35, "8a6428", .12, 4, .45)


def _scroll(at, size, mirror=1, turn=0):
    """A gilded spiral with leaves along its tail, facing -Y."""
    with group(at, (0, turn * mirror, 0), (size * mirror, size, size)):
        coil = [((.06 + t * .03) * math.cos(t * .8), 0, (.06 + t * .03) * math.sin(t * .8)) for t in range(11)]
        tube(coil + [(-.6, 0, .12), (-1, 0, -.2), (-1.5, 0, -.1)], [.055] * 12 + [.04, .015], _gilt(), steps=3)
        ball(.09, coil[0], _gilt(), sides=10)
        for x, z, lean in ((-.75, .26, 40), (-1.02, .06, 50), (-.62, -.18, 110)):
            ball((.2, .04, .07), (x, 0, z), _gilt(), (0, lean, 0), 10)


def _frame(width, height, y, wire):
    for side in (-1, 1):
        rod((-width / 2, y, side * height / 2), (width / 2, y, side * height / 2), wire, _gilt())
        rod((side * width / 2, y, -height / 2), (side * width / 2, y, height / 2), wire, _gilt())
        for end in (-1, 1):
            ball(wire * 1.7, (side * width / 2, y, end * height / 2), _gilt(), sides=12)


@model
def chest():
    """The origin is the middle of the picture, which is the part "panel", a door hinged on its left edge."""
    lacquer = wood(RED, wear=.14, rough=.5, scale=2)
    boxes([((.25, .04, .6), (side * .525, .02, 0)) for side in (-1, 1)] +
          [((1.3, .04, .17), (0, .02, side * .386)) for side in (-1, 1)] +
          [((.04, .86, .94), (side * .63, .47, 0)) for side in (-1, 1)], lacquer, bevel=.004)
    boxes([((1.38, .98, .06), (0, .45, z)) for z in (-.47, .47)], wood(GREEN, wear=.2, scale=2))
    boxes([((1.2, .02, .9), (0, .86, 0)), ((1.2, .8, .04), (0, .46, -.32)), ((.02, .8, .9), (-.5, .46, 0))],
          cloth("1c4850"))
    _frame(.835, .635, -.004, .014)
    extrude([(-.55, 0), (.55, 0), *spline([(.5, .06), (.3, .12), (.16, .25), (0, .3), (-.16, .25), (-.3, .12),
                                           (-.5, .06)])], .04, (0, .02, .5), lacquer)
    props.horseshoe(at=(0, -.005, .65), scale=1.3)
    for side in (-1, 1):
        _scroll((side * .17, -.005, .58), .17, -side)
        for z in (-.378, .378):
            _scroll((side * .07, -.003, z), .115, -side)
            _scroll((side * .44, -.003, z), .115, side)
        _scroll((side * .53, -.003, -.19), .17, side, 90)
        rod((side * .645, 0, -.44), (side * .645, 0, .44), .018, _gilt())
        with group((side * .652, .45, 0), side * 90):
            box((.62, .01, .62), (0, 0, 0), wood(GREEN, wear=.15, scale=2))
            _frame(.64, .64, -.004, .012)
            for angle in range(0, 360, 30):
                ball((.11, .012, .03), (.15 * math.cos(math.radians(angle)), -.006,
                                        .15 * math.sin(math.radians(angle))), _gilt(), (0, -angle, 0), 10)
            ball((.06, .03, .06), (0, 0, 0), lacquer)
    _scroll((.53, -.003, .13), .17, 1, -90)
    with group((-.4, .012, 0), name="panel"):
        box((.8, .02, .6), (.4, .012, 0), polished())
        decal(tile_picture(True), .8, (.4, 0, 0), shine=.04)
    decal(tile_picture(False), .18, (-.53, -.012, .13), (0, -4, 0))
    box((.196, .004, .152), (-.53, -.006, .13), paper(), (0, -4, 0))
    ball(.008, (-.535, -.014, .2), _gilt())


def _awning():
    """Striped canvas with a scalloped edge, on four turned poles."""
    for x in (-.95, 1.35):
        for y in (-.52, .52):
            lathe([(.022 + .012 * (i % 2), i * .1) for i in range(16)], (x, y, BED), wood(YELLOW, wear=.2), sides=10)
    for stripe in range(13):
        left, mat = -1.1 + stripe * .2, cloth("f0e6cc" if stripe % 2 else "3c8078")
        sheet(lambda u, v: (left + u * .2, (v - .5) * 1.2, 2.56 + .3 * math.sin(v * math.pi)), mat, steps=(1, 12))
        for y in (-.6, .6):
            extrude([(.1, 0), (-.1, 0), *circle(.1, 8, (0, -.04), 180, 360)], .006, (left + .1, y, 2.565), mat,
                    (U(-9, 9), 0, 0))


@model
def horse_cart():
    """Its shafts point along +X and rest on a trestle."""
    with seeded("horse cart"):
        green, yellow = wood(GREEN, wear=.3), wood(YELLOW, wear=.3)
        boxes([((2.4, 1.1, .06), (.2, 0, BED - .03))] +
              [((2.4, .04, .26), (.2, y, BED - .15)) for y in (-.55, .55)] +
              [((.04, 1.1, .26), (x, 0, BED - .15)) for x in (-1, 1.4)], green)
        boxes([((2.46, 1.18, .03), (.2, 0, z)) for z in (BED - .02, BED - .28)], yellow)
        rod((0, -.75, .56), (0, .75, .56), .04, iron())
        for side in (-1, 1):
            props.wagon_wheel(.56, 0, paint=YELLOW, at=(0, side * .7, -.03))
            tube(sag((-.5, side * .45, .8), (.5, side * .45, .8), .2), .025, iron())
            tube([(.6, side * .45, .76), (1.5, side * .46, .76), (2.1, side * .38, .74), (2.7, side * .36, .62)],
                 [.045, .045, .036, .026], wood(RED, wear=.3))
            for y in (-.5, .5):
                beam((2.2 + side * .22, y, 0), (2.2, y, .66), .055, wood())
            for x in (-.72, .72):
                _scroll((x + .2 * (x > 0) + side * .03, -.575, BED - .15), .13, -side)
        beam((2.2, -.62, .66), (2.2, .62, .66), .08, wood())
        chest(at=PANEL)
        _awning()
        box((.42, 1, .3), (1.02, 0, BED + .15), green)
        rounded((.46, 1.02, .1), (1.02, 0, BED + .35), leather("7a3820"), .04)
        props.lantern(0, .1, at=(1.42, -.55, 2.45))
        props.harness(at=(1.42, .3, 2.3), turn=60, scale=.85)
        props.coffee_pot(at=(-.82, -.35, BED), scale=1.3)
        props.pan_rack(at=(-1.02, 0, 2.35), turn=-90)
