"""The paymaster's parlour, with the painting that remembers his desk's combination for him."""
import bpy
from PIL import ImageDraw, ImageEnhance

from ink import clues
from kit import buildings, moods, props
from kit.buildings import Door, Window
from kit.core import *
from kit.props import artwork

BACK, PAINTING = 4.85, Vector((1.75, 4.85, 1.7))
CUSHION = Vector((PAINTING.x + .27, BACK - .24, .92))


def parlour_paper():
    return buildings.wallpaper("6c2c34", "a05848", repeat=.36)


def annex_paper():
    return buildings.wallpaper("5c7458", "b0b484", "stripes", .3)


def _canvas():
    """The four quills on ivory medallions, over a darkened landscape."""
    canvas = ImageEnhance.Brightness(artwork.landscape().convert("RGB").resize((900, 1000))).enhance(.8)
    draw = ImageDraw.Draw(canvas)
    for x, y, radius in ((80, 19, 17), *((x, y, 35) for x in (39, 121) for y in (69, 151))):
        x, y, radius = 50 + x * 5, 25 + y * 5, radius * 5 + 9
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), "#e0d0a4", "#c8983c", 10)
    clue = clues.quills((800, 950), (28, 20, 24), washes=True)
    canvas.paste(clue, (50, 25), clue)
    return canvas


@model
def quill_painting():
    gilt, (x, z) = metal("dcac48", .4, "6c4c20", .25, 5, .55), (.54, .6)
    decal(_canvas(), x * 2, (0, -.03, 0))
    for grow, radius, y in ((0, .012, -.04), (.035, .03, -.04), (.072, .014, -.07)):
        corners = [Vector((a * (x + grow), y, b * (z + grow))) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        for start, end in zip(corners, corners[1:] + corners):
            rod(start, end, radius, gilt)
            for i in range(34) if grow == .035 else ():
                ball((.014, .012, .014), start.lerp(end, i / 34) - Vector((0, .027, 0)), gilt, sides=8)
    for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        for dx, dz in (*circle(.036, 7), (0, 0)):
            ball(.022, (a * (x + .04) + dx, -.085, b * (z + .04) + dz), gilt, sides=8)


@model
def _cushion():
    def plump(u, v):
        x, y = 2 * u - 1, 2 * v - 1
        return x * (.16 + .015 * y * y), y * (.085 + .015 * x * x), .045 * ((1 - x ** 4) * (1 - y ** 4)) ** .5
    sheet(plump, cloth("182444"))
    corners = ((0, 0), (1, 0), (1, 1), (0, 1))
    for (u0, v0), (u1, v1) in zip(corners, corners[1:] + corners):
        tube([plump(u0 + (u1 - u0) * t, v0 + (v1 - v0) * t) for t in (0, .25, .5, .75, 1)], .005, cloth("b09058"))
        ball(.013, plump(u0, v0), cloth("b09058"))


def _sideboard():
    props.counter(2.15, rail=False, at=(PAINTING.x + .1, BACK - .28, 0), scale=(.9, .8, .92 / 1.05))
    box((1.3, .4, .004), (PAINTING.x, BACK - .29, .924), cloth("d8ccb0"))
    _cushion(at=CUSHION + Vector((0, -.06, .075)), turn=(48, 0, 0))
    props.oil_lamp(7, "58987c", at=(PAINTING.x + .82, BACK - .3, .92))
    props.candle(3, at=(PAINTING.x - .76, BACK - .3, .92))


def far_wall():
    """What the front door shows of the parlour, in the parlour's axes: the fireplace and its clock across the rug, the
    same as the parlour's own view of them. The rest of the room is left out; its front is the house's."""
    with seeded("parlour from the door"):
        buildings.shell(-2.45, 2.45, BACK, 3, mat=parlour_paper(), wainscot=.85, front=-.15, front_wall=False)
        props.fireplace(True, at=(-.15, BACK, 0), scale=.92)
        props.wall_clock(at=(-.15, BACK - .45, 2.05), scale=.9)
        props.rug(2.8, 1.5, "38586c", at=(0, 3.45, .01))
        lamp((.5, 2.4, 2.4), "ffc070", 110)


def parlour(annex=None):
    """Builds and lights it, and returns its camera. `annex` builds the room that its doorway opens on, in that room's
    own axes; without it, a wall and some shelves stand in for it."""
    with seeded("parlour"):
        cam = Camera(height=1.45, horizon=115)
        moods.interior("camp", (.84, .42, -.3), 8, 75)
        grade(shafts=.25)
        doorway = Door((-2.16, -1.3, 0, 2.2), None, trim="c8b890")
        buildings.shell(-2.75, 3.3, BACK, 3, holes=[doorway], mat=parlour_paper(), wainscot=.85,
                        left_holes=[Window(2.9, glazed=False, size=(1.2, 1.5))])
        # The stand-in is built either way, so that what follows comes out the same with the annex or without it.
        before = set(bpy.data.objects)
        buildings.wall(-4.4, -.5, 0, 3, "sheet", mat=annex_paper(), y=7.6)
        buildings.floor(-4.4, -.5, BACK + .1, 7.7)
        box((4, 2.8, .1), (-2.5, 6.4, 3), plain("806850"))
        props.shelves(1.2, 2.1, "books", at=(-3.05, 7.58, 0))
        props.stool(.7, at=(-2.15, 6.8, 0))
        lamp((-1.5, 6.2, 2), "ffd090", 90)
        stand_in = [obj for obj in bpy.data.objects if obj not in before]
        quill_painting(at=PAINTING)
        _sideboard()
        props.fireplace(True, at=(-.15, BACK, 0), scale=.92)
        props.wall_clock(at=(-.15, BACK - .45, 2.05), scale=.9)
        props.rug(2.8, 1.5, "38586c", at=(0, 3.45, .01))
        # Its back hides the cushion, which the room could not show both with its key and without.
        props.armchair("487060", at=(1.3, 3.2, 0), turn=-32, scale=1.08)
        drape(.62, 2.9, (3.02, BACK - .1, 2.95), cloth("38584c"), folds=6, depth=.09)
        spot((.7, 2.9, 2.6), PAINTING, "ffe0b0", 85, 55, size=.2)
    if annex:
        remove(stand_in)
        # The doorway lets into the annex by its left-hand end, a metre in from its left wall.
        with group((-1, BACK + 1, 0)):
            annex(front_wall=False, lit=False)
    return cam
