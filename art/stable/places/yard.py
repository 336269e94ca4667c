"""The plan of the stable yard, in metres from where the hunter comes in."""
from kit import props
from kit.core import *
from kit.nature import all as nature

from .barn import barn
from .letterboxes import letterboxes
from .poultry import hen
from .powder_cart import powder_cart
from .tank import tank

BARN, BARN_TURN = Vector((2.3, 20.7, 0)), 12
TANK, GATE, MAIL = Vector((-5.1, 22.3, 0)), Vector((-7.5, 16.7, 0)), Vector((2.3, 6.9, 0))
CART, CART_TURN = Vector((7.5, 17.6, 0)), -8
LEAVES = "2c5034 508040 90b454 d8e088"


def trees(*places):
    """Cottonwoods in spring leaf, each (x, y, height)."""
    for x, y, height in places:
        nature.plant(nature.cottonwood, (x, y, 0), height, colours=LEAVES)


def rails(*corners):
    """A whitewashed fence through the corners, each (x, y)."""
    for a, b in zip(corners, corners[1:]):
        run = Vector(b) - Vector(a)
        props.fence(run.length, paint="e8e0cc", at=(Vector(a) + run / 2).to_3d(),
                    turn=math.degrees(math.atan2(run.y, run.x)))


@model
def ranch_gate():
    """The way out to the wagon camp, under half a wheel."""
    timber = wood(None, "54402c", "c0a478")
    for side in (-1, 1):
        rod((side * 1.5, 0, 0), (side * 1.5, 0, 3.9), .13, timber, top=.1)
        rod((side * 1.5, 0, 2.9), (side * .8, 0, 3.6), .05, timber)
    rod((-1.9, -.1, 3.6), (1.9, -.1, 3.63), .1, timber)
    props.wagon_wheel(.55, 0, paint="c8502c", at=(0, -.1, 3.6))
    hen("6c2c18", cock=True, at=(1.5, 0, 3.9), scale=1.5)


def yard(**options):
    """Builds it all and returns the landmarks by name. Each keyword is the dict of options for one of them."""
    with seeded("stable yard"):
        built = {"barn": barn(at=BARN, turn=BARN_TURN, **options.get("barn", {})),
                 "tank": tank(at=TANK, **options.get("tank", {})),
                 "cart": powder_cart(at=CART, turn=CART_TURN), "mail": letterboxes(at=MAIL)}
        props.windmill(7.3, at=TANK + Vector((-1.1, 4, 0)))
        ranch_gate(at=GATE, turn=16)
        rails((-6.1, 17.2), (-7.6, 22), (-8.5, 28), (-3, 31))
        rails((-9, 16.3), (-14, 14))
        rails((7, 25), (13, 25), (20, 23), (26, 19))
        trees((11.5, 29, 9), (16, 28, 7), (-21, 31, 8), (22, 30, 8.5), (-5, 42, 8), (28, 24, 7))
    return built
