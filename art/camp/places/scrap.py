"""The scrap heap: the front of a dead furnace, its four doors rusted shut, under everything else that broke."""
from ink import clues
from kit import props
from kit.core import *

from .ironwork import *
from .plan import Plan

PLAN = Plan(130, 286)
# For each door: where it is, its hinge, its paint, and the step of the levers' order that it hides.
DOORS = {"pia": ((134, 82, 228, 170), "left", TEAL, 3), "pda": ((256, 82, 347, 170), "right", SULPHUR, 1),
         "pib": ((126, 197, 219, 260), "left", CREAM, 2), "pdb": ((261, 197, 353, 260), "right", OXIDE, 4)}


def _door(name, edges, hinge, paint, step):
    rect, inward = PLAN.rect(*edges), 1 if hinge == "left" else -1
    left, right, bottom, top = rect
    recess(rect, .05, material("201814", "483428"))
    with group(((left + right) / 2, .02, bottom + min(.27, (top - bottom) / 2))):
        rounded((.66, .02, .39), (0, 0, 0), paper("f0e4c0"), .01)
        decal(clues.lever_plate((636, 348), (30, 20, 14), step=step), .62, (0, -.012, 0))
    _, face = hatch(rect, painted(paint, .36), hinge, name)
    with inside(face), group((inward * (right - left) / 2, -.02, 0), scale=(inward, 1, 1)):
        # A lip bent up by earlier crowbars, over a hasp that is one lump of rust.
        extrude([(-.2, -.04), (-.02, -.065), (.035, -.05), (.035, .05), (-.02, .065), (-.2, .04)], .025, (0, 0, 0),
                rust(), -14)
        lump((.04, .03, .04), (-.14, -.005, 0), rust())
        for _ in range(6):
            z = U(.08, .17) * pick((-1, 1))
            beam((-.01, .001, z), (-U(.07, .16), .012, z + U(-.04, .04)), .006, steel(), .02)


def _furnace():
    body, half = metal("3c4450", .55, "7c4020", .4, .7, .3), 1.03
    crown = [(x * half, 1.68 + z * .42) for x, z in circle(1, 21, start=0, end=180)]
    outline = [(-half, -.1), (half, -.1), *crown]
    extrude(outline, .04, (0, .02, 0), body, holes=[corners(PLAN.rect(*door[0])) for door in DOORS.values()])
    extrude(outline, .9, (0, .55, 0), body)
    tube([(half, 0, -.1), *((x, 0, z) for x, z in crown), (-half, 0, -.1)], .035, rust(), steps=1)
    rivets([(x * .93, z - .07) for x, z in outline], 0, .11, .018)
    for strip in ((235, 76, 247, 280), (110, 178, 370, 190)):
        slab(PLAN.rect(*strip), -.012 - strip[0] / 4e4, .02, rust())
    rivets([(.008, .1), (.008, 1.62)], -.02, closed=False)
    rivets([(-.95, .785), (1, .785)], -.02, closed=False)
    pickaxe_badge(.17, at=PLAN.at(241, 47, -.005))
    for x, word in zip((-.48, .5), COMPANY.split()):
        lettering(word, .1, (x, -.004, 1.73), plain("c8b484"), width=.5)
    for name, door in DOORS.items():
        _door(name, *door)


def _junk():
    """A mound of it, kept behind the plane in which the doors swing."""
    lump((2.7, .9, 1.45), (0, 1.4, 0), material("1c1414", "50301e", 2), .15, turn=0)
    kinds = [lambda: props.gear(U(.18, .4), pick(("rust", "rust", "iron"))),
             lambda: props.gear(U(.15, .3), "rust"),
             lambda: flywheel(U(.25, .4), pick((OXIDE, TEAL, SULPHUR))),
             lambda: props.corrugated(.55, .8, paint=pick((None, TEAL, OXIDE))),
             lambda: props.pipe_run([(-.4, 0, 0), (.2, 0, 0), (.2, 0, .4)], .05, pick(("rust", "iron")))]
    for i in range(84):
        x = U(1.1, 2.7) * (-1) ** i
        crest = 1.75 * math.sqrt(1 - (x / 2.8) ** 2) - .25
        z = U(0, crest)
        place(kinds[i % 5](), (x, .36 + z * .42 + U(0, .16), z), (U(-28, -8), U(0, 360), U(-16, 16)))
    props.pipe_run([(-.7, 1, 1.6), (-.85, 1, 2.5), (-1.35, .9, 2.72)], .13, "rust")
    flywheel(.72, at=(1.35, 1.25, 1.5), turn=(-8, 0, -14))
    props.wagon_wheel(.5, 8, broken=True, at=(-1.6, 1.1, 1.05), turn=15)
    props.drum(TEAL, at=(2.1, .1, -.12), turn=(0, 12, 0), scale=.75)
    props.ore_cart(None, "", at=(-2.5, .7, .1), turn=(0, -24, 20))


@model
def scrap_heap():
    with seeded("scrap heap"):
        _furnace()
        _junk()
