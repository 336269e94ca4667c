"""The hotel's office, as it is seen from its door and round the abacus on its sideboard."""
from kit import buildings, moods, props
from kit.buildings import Door, Window, shell, wallpaper
from kit.core import *

from .lobby import office_paper

BACK, QUILT = 4.5, "88aca8"
ABACUS, ABACUS_SCALE = Vector((-1.14, 3.8, .803)), .75


def guest_paper():
    return wallpaper("b88c78", "e0c4a0", "diamonds", .3)


def blotter():
    return leather("2c4c3c", 6)


@model
def commode(width, height, rows=3):
    """A chest of drawers, 0.6 deep."""
    box((width - .06, .52, height - .13), (0, 0, height / 2 + .03), polished())
    box((width + .02, .6, .04), (0, 0, height - .02), polished("30180c", "7c4828", 2))
    pitch = (height - .18) / rows
    for side in (-1, 1):
        ball(.055, (side * (width / 2 - .08), -.2, .05), polished())
    for z in (.12 + (row + .5) * pitch for row in range(rows)):
        box((width - .14, .03, pitch - .025), (0, -.262, z), polished("28140a", "6c3c20"))
        for side in (-1, 1):
            ball(.016, (side * width / 4, -.285, z), polished())


def _bedroom_corner():
    """The guest room juts into the office, and its door stands open."""
    door = Door((1.02, 1.98, 0, 2.14), "panel", "5a3020", "d8c49c", open=58)
    buildings.wall(.82, 2.8, 0, 3, "sheet", mat=office_paper(), holes=[door], y=3.7)
    box((.08, 2.6, 3), (.84, 5.03, 1.5), polished())
    buildings.floor(.8, 4.5, BACK, 6.6, 0)
    buildings.wall(.8, 4.5, 0, 3, "sheet", mat=guest_paper(), y=6.3)
    box((4, 2.8, .1), (2.7, 5.2, 2.95), plain("40301c"))
    props.iron_bed(QUILT, at=(2.45, 5.7, 0))
    props.painting(at=(2.2, 6.28, 1.55))
    props.rug(1.4, .8, at=(1.8, 4.6, 0))
    lamp((1.3, 4.9, 2), "ffd8a8", 85, .2)


def office(ambient=100):
    with seeded("office"):
        moods.interior("town", towards=(.74, .56, -.37), ambient=ambient)
        grade(shafts=.3)
        window = Window((-.62, .42, 1.15, 2.3), panes=(3, 3), broken=.1, glazed=False)
        shell(-2.6, 2.7, BACK, 3, mat=office_paper(), wainscot=.7, holes=[window, (.85, 2.7, 0, 3)],
              left_holes=[Window(2.75, size=(1.1, 1.3), sill=1.25, glazed=False, panes=(1, 1))])
        props.curtains(1.3, 1.4, "a87830", at=(-.1, BACK, 2.38))
        _bedroom_corner()
        commode(.86, ABACUS.z, at=(ABACUS.x, ABACUS.y + .06, 0))
        props.shelves(.75, 2.1, "books", at=(-2.08, BACK - .04, 0))
        props.wall_clock(at=(-1.2, BACK, 2.02), scale=.75)
        props.candle(.6, at=ABACUS + Vector((.34, .14, 0)))
        props.book_pile(3, at=ABACUS + Vector((-.32, .16, 0)), turn=80, scale=.7)
