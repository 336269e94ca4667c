"""The annex where the miners were paid, in its own axes: the doorway from the parlour is behind the origin, and the
pay desk stands against the far wall. The annex builds it whole; the parlour sees its far left corner through the
doorway."""
from kit import buildings, game, props
from kit.buildings import Window
from kit.core import *

from .parlour import annex_paper
from .pay_desk import FACING, PLAN, fittings, pay_desk, pigeonholes

WALL, LEFT, RIGHT = 4.35, -2.3, 2.7
FOOT = Vector((.496, 3.44, 0))  # the middle of the desk's front, at the floor
TOP = Vector((FOOT.x + .07, WALL - .13, 1.725))  # the top of the pigeonholes


@model
def _knob():
    """A dial of the lock as it is seen from the door: a round knurled brass knob, turned smooth on its face."""
    brass, worn = metal("c89a48", .5, "5a4020", .3, 9, .8), metal("8a6430", .55, "3a2410", .4, 9, .8)
    lathe([(.06, 0), (.06, .004), (.052, .006), (.05, .008), (0, .008)], (0, 0, 0), plain("1c140c", .7), FACING, 48)
    lathe([(.047, .006), (.047, .028), (.043, .032), (.036, .034), (.02, .0355), (0, .036)], (0, 0, 0), brass, FACING,
          48)
    for dx, dz in circle(.0475, 36):
        rod((dx, -.008, dz), (dx, -.027, dz), .0026, worn)
    ring(.028, .0012, (0, -.035, 0), worn, FACING, 48)


def _knobs(desk):
    """The room shows one lock panel whether its dials stand as the close-up leaves them or at the answer, so from here
    they are knobs whose way cannot be made out."""
    remove(part(desk, "dials"))
    with group(FOOT):
        for one in game.layout("E221ESCRITORIO")["pictures"]:
            if "dial" in one["file"]:
                crisp(_knob(at=PLAN.at(one["x"], one["y"], -.012)))


def annex(front_wall=True, lit=True):
    """Builds it, and returns the desk. `lit` adds the lamps that the annex's own view is lit by."""
    with seeded("annex"):
        window = Window(-1.05, panes=(2, 2), glazed=False, size=(.75, 1.1), sill=1.05)
        buildings.shell(LEFT, RIGHT, WALL, mat=annex_paper(), wainscot=.8, holes=[window],
                        left_holes=[Window(2.5, glazed=False, size=(1.2, 1.3), sill=1.1)], front_wall=front_wall)
        props.curtains(1.05, 1.3, "b87830", at=(-1.05, WALL - .06, 2.3))
        props.rug(1.9, .8, "602820", at=(.3, 2.98, .005), turn=-5)
        props.wall_clock(at=(-1.98, WALL - .01, 2.1), scale=.9)
        desk = pay_desk(at=FOOT)
        _knobs(desk)
        pigeonholes(at=(TOP.x, WALL, 1.33))
        props.oil_lamp(22, "58987c", at=TOP + Vector((.6, 0, 0)))
        props.books(.4, at=TOP + Vector((-.5, 0, 0)))
        props.inkwell(at=TOP + Vector((.25, 0, 0)))
        props.balance(at=TOP + Vector((-.02, 0, 0)), scale=.8)
        props.shelves(.9, 2.2, "books", 1, "pine", at=(1.95, WALL - .04, 0))
        props.coat_rack("8c4c30", at=(-2.05, 3.55, 0), scale=.9)
        props.armchair("a87028", at=(-1, 3.6, 0), turn=38, scale=.92)
        props.crate((.6, .45, .45), "S.L.", at=(1.72, 3.25, 0), turn=-20)
        props.book_pile(5, at=(1.72, 3.25, .45))
        for x, count in ((-1.45, 9), (-1.2, 5)):
            props.book_pile(count, at=(x, 4.05, 0))
        # Under the lid, the well holds what its close-up shows; the rope and the flute, which are taken, lie only
        # there.
        with group(FOOT):
            fittings()
        if lit:
            spot((-.2, 1.8, 2.5), (-1.4, 4, .8), "ffc888", 150, 60, size=.2)
            spot((.9, 2, 2.5), (2, 4.2, 1), "ffd8a0", 170, 50, size=.2)
            spot((-1.9, 2.3, 2.3), (.1, 3, 0), "ffe0a8", 240, 36, .3, .03)
            spot((-.4, 1.2, 2.6), FOOT + Vector((0, .2, .7)), "ffdca8", 150, 50, size=.2)
            spot((.2, 2.2, 2.5), TOP - Vector((0, 0, .15)), "ffd49c", 70, 55, size=.2)
            fill((1.2, 2, 1.2), (1.72, 3.25, .3), "ffd8a0", 8, .5)
        else:
            lamp((-1.2, 2.4, 2.3), "ffd090", 90)
    return desk
