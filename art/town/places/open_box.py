"""The open box that is the trough, the cellar's box (upside down) and the desk's drawer."""
from ink.pen import drawing
from kit import buildings, moods, props
from kit.core import *

OPENING = Box(238, 160, 452, 252)
WALL = .2
HEIGHT = 1.5  # of the camera over the box's floor
# The foot of the walls, seen from the camera's height, as a share of the rim's reach from the middle.
FOOT = (HEIGHT - WALL) / HEIGHT


@drawing(400, 220)
def _scars(pen):
    """Tide marks and scratches."""
    for x, y, radius in ((40, 190, 70), (380, 30, 60), (250, 215, 40), (120, 0, 46)):
        pen.wash([(x + u * U(.8, 1.2), y + v * U(.6, .9)) for u, v in circle(radius, 22)], (30, 22, 16), .42)
    for _ in range(46):
        x, y = U(10, 390), U(10, 210)
        pen.line([(x, y), (x + U(8, 34), y + U(-9, 9))], U(.2, .5))


def _wear(x, y):
    """Split boards and iron straps over the rim. No cobweb: the trough's is under water, the others lay their own."""
    for split in (((-x, -.2), (-.3, -.19), (-.2, -.21), (-.05, -.2)), ((x, .25), (.4, .24), (.33, .255), (.2, .25))):
        tube([(*point, 0) for point in split], [.006, .005, .003, .001], plain("140c08"), steps=1)
    for side in (-1, 1):
        for along in (-.19, .19):
            at = Vector((along, side * (y + .025), WALL))
            box((.04, .062, .006), at, iron(.45, 6))
            box((.04, .006, WALL), at - Vector((0, side * .028, WALL / 2)), iron(.45, 6))
            ball((.009, .009, .008), at + Vector((0, 0, .002)), brass(), sides=12)


def open_box(upside_down=False):
    """Builds it and returns the camera. Seen from straight above, it has no up or down but for its light."""
    cam = Camera(height=HEIGHT, pitch=90, focal=560)
    moods.close_up("town", indoors=True, towards=(.6, 0, -.8), power=1.15)
    grade(vignette=.4, contrast=1.1)
    north = -1 if upside_down else 1
    # A window's light: a sharp share for the glazing bars, and a broad one from the same side, so that the walls shade
    # the bottom softly rather than ruling a second box inside it.
    spot((-.9, .45 * north, 2.2), (-.02, 0, 0), "ffdcac", 260, 43, .55, .02)
    fill((-1.2, .45 * north, 1.7), (0, 0, 0), "ffdcac", 85, 1.1)
    for along in (-.07, .07):  # Glazing bars, out of sight, whose shadows cross the boards.
        rod((-.55 + along, 0, .9), (-.3 + along, .4 * north, .9), .009, plain("000000"))
    with seeded("open box"):
        corner, middle = cam.on(OPENING.right, OPENING.top, WALL), cam.on(OPENING.x, OPENING.y, WALL)
        x, y = corner.x - middle.x, corner.y
        sides = wood(None, "4a2e1a", "b88a54", scale=1.8)
        painted = wood("6c4428", "6a4424", "d0a468", wear=.7, scale=2.4)
        buildings.floor(-1.4, 1.4, -1, 1, -.25, mat=wood(None, "1c1410", "4c3a2c"))
        with group((middle.x, 0, 0)):
            buildings.floor(-x - .04, x + .04, -y - .02, y + .02, 0, "boards", pitch=.115,
                            mat=wood(None, "40302a", "94785c", scale=2.2))
            decal(_scars((1200, 660), (36, 22, 14)), 2 * x, (0, 0, .003), (-90, 0, 0))
            _wear(x, y)
            for z, mat in ((.05, sides), (.15, painted)):
                boxes([((2 * x + .1, .05, .098), (0, side * (y + .025), z)) for side in (-1, 1)] +
                      [((.05, 2 * y, .098), (side * (x + .025), 0, z)) for side in (-1, 1)], mat, bevel=.008)
            for across, up in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
                with group((across * (x + .052), up * (y + .052), WALL), scale=(-across, -up, 1)):
                    _corner_iron()
                    box((.035, .035, WALL - .02), (.066, .066, -WALL / 2 - .01), sides)
    return cam


def _corner_iron():
    """An iron corner bent over the rim, with its three brass rivets."""
    extrude([(0, 0), (.15, 0), (.17, .023), (.15, .046), (.046, .046), (.046, .15), (.023, .17), (0, .15)], .006,
            (0, 0, .002), iron(.35, 6), (-90, 0, 0))
    for spot_at in ((.023, .023), (.13, .023), (.023, .13)):
        ball((.009, .009, .006), (*spot_at, .005), brass(), sides=12)


@model
def crate(words="JEREZ", height=.5):
    """The same box seen from outside, standing in the cellar: its two courses of planks, the iron corners bent over
    the rim and the straps over its long sides, a little taller outside than it is deep within. The origin is under
    the middle of its floor; it is 1.15 x .69 and `height` high."""
    with seeded("open box crate"):
        x, y = OPENING.width / 2 * (HEIGHT - WALL) / 560, OPENING.height / 2 * (HEIGHT - WALL) / 560
        sides = wood(None, "4a2e1a", "b88a54", scale=1.8)
        painted = wood("6c4428", "6a4424", "d0a468", wear=.7, scale=2.4)
        courses = 4
        for i in range(courses):
            z, mat = (i + .5) * height / courses, painted if i == courses - 1 else sides
            tall = height / courses - .004
            boxes([((2 * x + .1, .05, tall), (0, side * (y + .025), z), (0, U(-.4, .4), 0)) for side in (-1, 1)] +
                  [((.05, 2 * y, tall), (side * (x + .025), 0, z)) for side in (-1, 1)], mat, bevel=.008)
        box((2 * x, 2 * y, .03), (0, 0, height - WALL - .015), sides)
        for across, up in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            with group((across * (x + .052), up * (y + .052), height), scale=(-across, -up, 1)):
                _corner_iron()
                # down the two outer faces of the corner
                box((.15, .006, .16), (.075, 0, -.08), iron(.35, 6))
                box((.006, .15, .16), (0, .075, -.08), iron(.35, 6))
                for spot_at in ((.11, -.004, -.05), (-.004, .11, -.05), (.03, -.004, -.13), (-.004, .03, -.13)):
                    ball((.009, .006, .009) if spot_at[1] < 0 else (.006, .009, .009), spot_at, brass(), sides=12)
        for side in (-1, 1):
            for along in (-.19, .19):
                at = Vector((along, side * (y + .025), height))
                box((.04, .062, .006), at, iron(.45, 6))
                box((.04, .006, height * .7), at + Vector((0, side * .028, -height * .35)), iron(.45, 6))
                ball((.009, .009, .008), at + Vector((0, 0, .002)), brass(), sides=12)
        if words:
            lettering(words, .06, (0, -y - .052, height * .42), plain("d8c8a0"), font="bold")
