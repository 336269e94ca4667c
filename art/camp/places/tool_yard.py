"""The company's tool yard, and the chained gate in its wall."""
from kit import buildings, props
from kit.buildings import wall
from kit.core import *

from .ironwork import *
from .plan import Plan

PLAN = Plan(70, 266)
LEAF, MEETING, LATCH = 1.62, PLAN.at(256, 0).x, PLAN.at(0, 151).z
BENCH = 1


def _leaf():
    """Hinged at x = 0, rising towards the stile where the two meet."""
    boards, frame = wood("843624", wear=.5), wood(None, "2c221c", "7c644c")
    for i in range(8):
        x, height = (i + .5) * LEAF / 8, 2.42 + .33 * math.sin((i + .5) / 8 * math.pi / 2)
        extrude([(-.096, .05), (.096, .05), (.096, height - .09), (0, height), (-.096, height - .09)], .05,
                (x, U(-.006, .006), 0), boards)
    beam((.1, -.04, .45), (LEAF - .1, -.04, 1.25), .14, frame, .05)
    for z in (.35, 1.3, 2.2):
        box((LEAF - .02, .06, .17), (LEAF / 2, -.05, z), frame)
        extrude([(0, -.05), (1, -.025), (1.08, -.065), (1.22, 0), (1.08, .065), (1, .025), (0, .05)], .02,
                (0, -.085, z), iron(.35))
        rivets([(.1, z), (1.2, z)], -.095, .2, .02, closed=False)
    slab((LEAF - .42, LEAF - .01, LATCH - .24, LATCH + .24), -.045, .02, plain("282a30", .6))
    tube([(LEAF - .27, y, LATCH + z) for y, z in ((-.04, -.17), (-.14, -.12), (-.14, .12), (-.04, .17))], .024, iron())


@model
def gate_chain():
    """Bright links twice through both handles, and a padlock. Its origin is the gate's."""
    with group((MEETING, -.19, LATCH)):
        for z, drop in ((.1, .03), (.04, .12)):
            props.chain(sag((-.32, 0, z), (.32, 0, z + .01), drop), .135, metal("e0e4e8", .35, amount=.1))
        rounded((.15, .06, .13), (0, -.05, -.09), brass(), .03)
        ring(.048, .013, (0, -.05, -.02), steel(), (90, 0, 0))


@model
def yard_gate(wings=(4, 4)):
    """`wings` are the lengths of the fence to either side."""
    with seeded("yard gate"), group((MEETING, 0, 0)):
        for side, length in zip((-1, 1), wings):
            with group((side * LEAF, 0, 0), name="right leaf" if side > 0 else "left leaf"):
                with group(scale=(-side, 1, 1)):
                    _leaf()
            with group((side * (LEAF + .36), -.16, 0)):
                for turn, at in ((0, (0, 0, 0)), (90, (.33, .33, 0)), (-90, (-.33, .33, 0))):
                    with group(at, turn):
                        wall(-.33, .33, 0, 2.75, "stone", "a89c8c", pitch=.25)
                box((.82, .82, .12), (0, .33, 2.8), stone())
                box((.24, .24, 1), (0, .3, 3.3), wood())
                props.lantern(power=9, hang=.06, at=(0, -.22, 2.45), scale=1.15)
                beam((0, 0, 2.47), (0, -.28, 2.47), .03, iron())
            ends = sorted((side * (LEAF + .7), side * (LEAF + .7 + length)))
            wall(*ends, 0, .7, "stone", "84807c", y=.05)
            wall(*ends, .7, 2.15, "iron", "5c8484", y=.12, ruin=0)
            box((length, .14, .1), (sum(ends) / 2, .1, 2.15), wood())
        box((5, .26, .2), (0, .14, 3.72), wood())
        buildings.sign(COMPANY, 3.3, .52, "243038", "e8c060", at=(0, 0, 3.27), turn=(0, -1, 0))
        props.poster("cuervo", .5, at=(-3, .07, 1.5), turn=(0, 4, 0))


def _shed():
    """Open to the yard, with the fitter's bench against its boards."""
    wall(.35, 4, 0, 2.3, "planks", "5c7c80", y=5.05, ruin=.05, wear=.3)
    buildings.roof(4.2, 1.35, "iron", at=(2.2, 3.95, 2.12), turn=(14, 0, 0))
    box((3.9, .1, .14), (2.2, 4.1, 2.06), wood(TEAL))
    for x in (.42, 3.6):
        buildings.post(2.02, TEAL, False, (1,) if x < 1 else (-1,), .11, at=(x, 4.1, 0))
    for i in range(4):
        box((2.1, .18, .08), (1.7, 4.3 + i * .19, BENCH - .04), wood(None, "30221a", "86664a"))
    boxes([((.1, .1, BENCH - .08), (x, y, BENCH / 2 - .04)) for x in (.8, 2.6) for y in (4.3, 4.85)] +
          [((1.9, .6, .04), (1.7, 4.58, .25))], wood(TEAL))
    props.tool_rack(at=(2.45, 5.02, 1.85), scale=.85)
    props.anvil(False, at=(2.25, 4.5, BENCH), scale=.7)
    props.crate((.6, .45, .36), "S.L.", at=(1.25, 4.5, .27))
    props.sack(label="CAL", at=(2.1, 4.5, .27), scale=.7)


def _derrick():
    """A hoist, with the tub of the cart that was being mended still hanging from it."""
    top = Vector((-1.75, 7.6, 3.1))
    for x, y in ((-1.5, -.5), (1.4, -.4), (.1, 1.5)):
        rod((top.x + x, top.y + y, 0), top + Vector((-x, -y, 3)) * .08, .075, wood())
    props.chain([top, top - Vector((0, 0, 1))], .12)
    for x in (-.5, .5):
        props.chain([top - Vector((0, 0, 1)), top + Vector((x, 0, -1.65 - x * .2))], .1)
    props.ore_cart(None, "", at=(top.x - .18, top.y, .48), turn=(0, 11, 8))


@model
def tool_yard():
    """As seen from the origin, just inside the gate."""
    with seeded("tool yard"):
        _shed()
        _derrick()
        wall(-9, 5, 0, 1.7, "iron", "5c8484", y=11, ruin=0)
        box((14, .14, .1), (-2, 11, 1.7), wood())
        props.firewood(2.2, 7, at=(-4.6, 9, 0), turn=12)
        props.grindstone(at=(-.15, 6.4, 0), turn=-30)
        for x, y, paint in ((-.6, 10.2, SULPHUR), (.1, 10, OXIDE)):
            props.drum(paint, at=(x, y, 0))
