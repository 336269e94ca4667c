"""The open box that is the trough, the cellar's box (upside down) and the desk's drawer."""
from kit import buildings, moods
from kit.core import *

OPENING = Box(238, 160, 452, 252)
WALL = .3


def open_box():
    """Builds it and returns the camera. Seen from straight above and lit from the left, it has no up or down."""
    cam = Camera(height=1.5, pitch=90, focal=560)
    moods.close_up("town", indoors=True, towards=(.3, 0, -.95), power=3.9)
    grade(vignette=.5)
    with seeded("open box"):
        corner, middle = cam.on(OPENING.right, OPENING.top, WALL), cam.on(OPENING.x, OPENING.y, WALL)
        x, y = corner.x - middle.x, corner.y
        sides = wood(None, "4a2e1a", "b88a54", scale=1.8)
        buildings.floor(-1.4, 1.4, -1, 1, -.25, mat=wood(None, "1c1410", "4c3a2c"))
        with group((middle.x, 0, 0)):
            buildings.floor(-x - .04, x + .04, -y - .02, y + .02, 0, "boards", pitch=.115,
                            mat=wood(None, "40302a", "94785c", scale=1.5))
            for z in (.05, .15, .25):
                boxes([((2 * x + .1, .05, .098), (0, side * (y + .025), z)) for side in (-1, 1)] +
                      [((.05, 2 * y, .098), (side * (x + .025), 0, z)) for side in (-1, 1)], sides, bevel=.005)
            for across, up in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
                with group((across * (x + .052), up * (y + .052), WALL), scale=(-across, -up, 1)):
                    extrude([(0, 0), (.15, 0), (.17, .023), (.15, .046), (.046, .046), (.046, .15), (.023, .17),
                             (0, .15)], .006, (0, 0, .002), iron(.35, 6), (-90, 0, 0))
                    for spot_at in ((.023, .023), (.13, .023), (.023, .13)):
                        ball((.009, .009, .006), (*spot_at, .005), brass(), sides=12)
                    box((.035, .035, WALL - .02), (.066, .066, -WALL / 2 - .01), sides)
    return cam
