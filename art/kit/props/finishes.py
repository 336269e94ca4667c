"""The props' stock of materials by name, so that they all look like one town's: "oak", "cloth 8a2c2c"."""
import functools

from .. import materials as made
from ..materials import Surface
from . import artwork


def _flame(low, high, strength):
    """Hotter at the root than at the tip."""
    s = Surface("flame")
    colour = s.ramp(s.split(s.places["Generated"])[2], (.1, low), (.9, high))
    s.output(s.add("Emission", {0: colour, 1: strength}).outputs[0])
    return s.material


STOCK = {
    "wood": made.wood,
    "oak": lambda: made.wood(None, "4a2e1a", "a87844", rough=.7),
    "pine": lambda: made.wood(None, "8a6640", "dcbc88"),
    "grey": lambda: made.wood(None, "4c4238", "aa9c86"),
    "walnut": lambda: made.polished("30180e", "84502c"),
    "painted": lambda colour: made.wood(colour, wear=.33),
    "bark": lambda: made.wood(None, "3c2c20", "94785a", scale=2, bump=2),
    "charred": lambda: made.material("14100e", "3c322c", 4, bump=1),
    "wicker": lambda: made.material("8a6430", "d0a860", 5),
    "straw": lambda: made.material("b08c38", "ecd07c", 5, vary=1),
    "rope": lambda: made.material("94784a", "cdb27c", 9),
    "iron": lambda: made.metal("504f54", .45, "62402c", .33, 1.5, .6),
    "black": lambda: made.metal("38383e", .42, "5a3420", .18, 2, .55),
    "rust": lambda: made.metal("5c5854", .6, "6c4630", .5, .7, .4),
    "rusted": lambda colour: made.metal(colour, .55, "6c4630", .46, .5, .15),
    "brick": lambda: made.material("7a3c28", "b86a44", 2, vary=1, bump=1),
    "hay": lambda: made.wood(None, "6a4c1c", "d4b058", scale=2),
    "horn": lambda: made.material("5a4830", "c0a878", 1.2, rough=.45, bump=.1),
    "tin": lambda: made.metal("aeb2b4", .42, "705038", .24, 1.5, .6),
    "brass": made.brass,
    "gilt": lambda: made.metal("e6b850", .4, "7a5a24", .15, 5, .55),
    "copper": made.copper,
    "enamel": made.enamel,
    "mirror": lambda: made.metal("b4c8cc", .1, "5a5a4c", .16, 1.4, .75),
    "stone": lambda: made.stone("756858", "bcaa90", 1.2),
    "ore": lambda: made.material("3a3a42", "8c8478", 4, rough=.55, bump=1.5, vary=1),
    "bone": lambda: made.material("c4b28c", "f4ead0", 3, cracks=.25),
    "feather": lambda: made.material("0e0f16", "242a40", 9, rough=.42, bump=.15, rub=0),
    "wax": lambda: made.glass("f6e6bc", 0, .5, .08),
    "plain": lambda colour: made.material(colour, scale=2, bump=.15),
    "glaze": lambda colour: made.material(colour, scale=3, rough=.25, bump=0),
    "cloth": made.cloth,
    "canvas": lambda: made.material("d8c9a6", "f2e9d2", .5, bump=.3, stain=.5, rub=0),
    "checked": lambda colour: made.printed(artwork.plaid(colour), repeat=.24),
    "striped": lambda colour: made.printed(artwork.plaid(colour, across=False), repeat=.17),
    "leather": made.leather,
    "paper": made.paper,
    "ink": lambda: made.plain("24160f"),
    "soot": lambda: made.plain("120d0b"),
    "silk": lambda: made.glass("e8e4dc", 0, .6, .12),
    "glass": lambda colour: made.glass(colour, .3, shine=.06),
    "clear": made.glass,
    "water": lambda: made.material("24484c", "3c6c68", 1.5, rough=.07, bump=.15),
    "glow": lambda colour: made.glow(colour, 1.2),
    "lamplight": lambda: _flame("ffd890", "ff9c40", 3.5),
    "flame": lambda: _flame("ffe9a0", "ffa830", 5),
    "blaze": lambda: _flame("ff9a28", "e84410", 2.6),
    "ember": lambda: made.glow("ff5a14", 1.8),
}


@functools.cache
def _named(name):
    kind, *colour = name.split()
    return STOCK[kind](*colour)


def finish(what):
    """The material for a stock name or a PIL picture; a material of the kit's passes through."""
    if isinstance(what, str):
        return _named(what)
    return made.printed(what) if hasattr(what, "getpixel") else what
