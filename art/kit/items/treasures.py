"""Gold, and the three pieces that El Cuervo's column asks for."""

from . import outlines
from .finishes import GOLD, HONED, INK, MOLTEN, Finish
from .model import CENTIMETRE, item
from .outlines import circle, rounded, scaled

SUNK_GOLD = Finish("8c4c08", "b87414", .45, .6, stained=0)
EMBERS = Finish("c02804", "f05808", stained=0, glow=.8)


def _in_centimetres(outline):
    return scaled(outline, 1 / CENTIMETRE)


@item
def estrella(m):
    """The sheriff's star: Malasuerte silver with golden studs."""
    outline = _in_centimetres(outlines.STAR_OUTLINE)
    m.loft([[(x * size, y, z * size) for x, z in outline] for size, y in ((1, .2), (1, -.15), (.01, -1.5))],
           HONED, True, smooth=False)
    for x, z in outline[::2]:
        m.ball(.58, (x * .94, z * .94), GOLD)
    m.facing().drum(1.8, 0, 1.45, SUNK_GOLD)
    m.ring(1.8, .26, GOLD, (0, -1.4, 0))
    m.plate(outlines.star(5, 1.5, .62), .3, GOLD, -1.5, bevel=.03)


@item
def lingote(m, upright=False):
    """The ingot stands on its long edge, stamped face forward. An upright one is to be stood on its end, its left end
    up (turned (0, -90, 0)), and is stamped to read level so: the crow above, the fineness below."""
    outline = _in_centimetres(outlines.INGOT_OUTLINE)
    steps = ((0, 2), (0, 1.7), (1.1, -1.7), (1.35, -2), (1.8, -2), (1.95, -1.75))
    m.loft([[(x * (1 - inset / 8), y, z * (1 - inset / 4)) for x, z in outline] for inset, y in steps], GOLD, True)
    if upright:
        stamp = m.at(turn=(0, 90, 0))
        stamp.text("999", 2.5, (0, -1.78, -3.3), SUNK_GOLD)
        stamp.plate(scaled(outlines.CROW, 1.75, (0, 2.7)), .12, SUNK_GOLD, -1.78, bevel=0)
        return
    m.text("999", 3.5, (1.7, -1.78, 0), SUNK_GOLD)
    m.plate(scaled(outlines.CROW, 1.8, (-3.8, 0)), .12, SUNK_GOLD, -1.78, bevel=0)


@item
def emblema(m, hot=False):
    """The medal with the crow, cold or still glowing from the mould."""
    face, crow = (MOLTEN, EMBERS) if hot else (GOLD, INK)
    radius = max(x for x, _ in _in_centimetres(outlines.EMBLEM_OUTLINE))
    m.facing().lathe([(0, -.4), (radius, -.4), (radius, .6), (radius - 1.1, .6), (radius - 1.2, .2), (0, .2)],
                     face, .15, 64)
    m.rivets(circle(radius - .55, steps=28), -.6, .36, face)
    m.plate(_in_centimetres(outlines.EMBLEM_CROW), .5, crow, -.4, bevel=.04)
    wing = rounded([(-1.2, 1), (.6, 1.2), (2.9, -1.5), (2.9, -1.5), (-.6, -.7)])
    m.plate(wing, .4, crow, -.66, bevel=.1)
    for i in range(3):
        m.tube([(-.5 + i * .4, -.87, .1 + i * .3), (.6 + i * .2, -.87, -.4 + i * .35), (2.2, -.87, -1.15 + i * .12)],
               .05, face)
    m.rivets([(-1.5, 2.5)], -.66, .22, face)


@item
def oro(m):
    """A heap of nuggets."""
    for x, y, z, size in ((-3.6, -1, 1.8, 2.2), (.4, -3, 1.6, 1.9), (3.9, -.6, 1.9, 2.3), (0, 1.6, 2, 2.6),
                          (-1.5, 0, 5.3, 2.2), (2.1, .8, 5.6, 1.7), (.2, 1, 8, 1.4), (-2.7, -4.6, .9, 1),
                          (3.6, -4.4, .9, 1.1)):
        m.nugget((size * 1.08, size, size * .92), (x, y, z), GOLD)
