"""What the items are made of. Their grain and wear are sized for things held in the hand, not for buildings."""

import functools
from dataclasses import dataclass

from ..materials import Surface, shade


@dataclass(frozen=True)
class Finish:
    """Two tones along a grain, patches of `stain` over a share `stained`, rubbed edges and grimy corners."""

    dark: str
    light: str
    rough: float = .6
    metal: float = 0
    grain: tuple = (45, 45, 45)
    bump: float = .15
    stain: str = "4a3222"
    stained: float = .1
    edge: str = ""
    glow: float = 0

    @functools.cache
    def material(self):
        n = Surface("item")
        place = n.places["Object"]
        fibre = n.noise(place, self.grain)
        threshold = .3 + .38 * self.stained
        patches = n.ramp(n.noise(place, (38, 38, 38), 4, .75), (threshold - .03, "ffffff"), (threshold + .04, "000000"))
        colour = n.ramp(fibre, (.3, self.dark), (.66, self.light))
        if self.stained:
            colour = n.mix(patches, colour, self.stain)
        if self.edge:
            normals = {0: n.add("Bevel", {"Radius": .003}, samples=3).outputs[0],
                       1: n.add("NewGeometry").outputs["Normal"]}
            flatness = n.add("VectorMath", normals, operation="DOT_PRODUCT").outputs["Value"]
            colour = n.mix(n.ramp(flatness, (.9, "d0d0d0"), (.995, "000000")), colour, self.edge)
        if not self.glow:
            open_air = n.add("AmbientOcclusion", {"Distance": .012}, samples=2, only_local=True).outputs["AO"]
            colour = n.mix(1, colour, n.ramp(open_air, (.3, "6c5646"), (.9, "ffffff")), "MULTIPLY")
        n.feed(n.tree.nodes["Principled BSDF"], {
            "Base Color": colour, "Metallic": self.metal, "Specular": .35,
            "Roughness": n.add("MapRange", {0: patches, 3: self.rough, 4: min(1, self.rough + .25)}).outputs[0],
            "Emission": colour, "Emission Strength": self.glow,
            "Normal": n.add("Bump", {"Strength": self.bump, "Distance": .004, "Height": fibre}).outputs[0]})
        return n.material


@dataclass(frozen=True)
class Glass:
    """Clear face on and milky at the rim. It bends no light, so it is free of noise and cuts out with true alpha."""

    tint: str = "bce8e8"
    haze: float = .14

    @functools.cache
    def material(self):
        n = Surface("item")
        rim = n.add("LayerWeight", {"Blend": .32}).outputs["Facing"]
        density = n.add("MapRange", {0: rim, 1: .08, 2: .7, 3: self.haze, 4: .85}).outputs[0]
        milk = n.add("BsdfPrincipled", {"Base Color": self.tint, "Roughness": .15}).outputs[0]
        body = n.blend(density, n.add("BsdfTransparent").outputs[0], milk)
        shine = n.add("BsdfGlossy", {"Roughness": .14}).outputs[0]
        n.output(n.blend(.06, body, shine))
        return n.material


def liquid(colour):
    """Faintly lit from within, as a liquid is by the light that passes through it."""
    return Finish(shade(colour, .72), colour, .12, grain=(14, 14, 14), bump=0, stained=0, glow=.22)


def paint(dark, light):
    """Enamel, chipped down to the iron."""
    return Finish(dark, light, .38, stain="4a3a34", stained=.26, edge="d8bfa4")


ALONG_X, ALONG_Z = (9, 170, 170), (170, 170, 9)

STEEL = Finish("8793a0", "ccd4dc", .32, .75, stain="7c5a40", stained=.14, edge="ffffff")
HONED = Finish("a4b0c0", "e8eef4", .26, .7, stain="8c8478", edge="ffffff")
# Blued and blackened, as a barber's shears are in the bows.
BLACKED = Finish("16171c", "44485a", .3, .7, stain="2e2824", stained=.12, edge="a0a6b4")
GUNMETAL = Finish("566272", "8e9caf", .3, .8, stain="54463e", edge="e8eef4")
IRON = Finish("484c54", "7e838c", .42, .6, bump=.35, stain="84502e", stained=.27, edge="c8c8c8")
TIN = Finish("9cacb8", "d8e2e8", .36, .5, stain="8c5a36", stained=.24)
RUST = Finish("9c4018", "e88438", .85, .1, (130, 130, 130), .8, "48302a", .33)
BRASS = Finish("c88c2c", "fcd068", .3, .7, stain="6c5626", stained=.2, edge="fff0b8")
BRONZE = Finish("b87038", "f4b878", .33, .75, edge="ffdcb0")
COPPER = Finish("b4562c", "f09660", .3, .75, stain="4f9680", stained=.22, edge="ffd4b4")
VERDIGRIS = Finish("1c8448", "54cc7c", .45, .2, stain="9a8438", stained=.18, edge="c4f0b0")
GOLD = Finish("f0a020", "ffd050", .3, .66, bump=.08, stained=0, edge="fff4b8")
MOLTEN = Finish("f05800", "ffc030", .3, stained=0, glow=.9)
RED = paint("9c2016", "d8402a")
TEAL = paint("1f6c74", "3fa4a4")
ASH = Finish("a06c38", "e6bc80", .55, grain=ALONG_Z, stain="7c5430")
PINE = Finish("8c5426", "dca864", .75, grain=ALONG_X, bump=.4, stain="7c5430")
WALNUT = Finish("5c2812", "b8642e", .36, grain=ALONG_Z, edge="d8985c")
OAK = Finish("74441f", "c08a4c", .65, grain=ALONG_Z, bump=.4, edge="dcb078")
CANE = Finish("c8983c", "f0d484", .35, grain=ALONG_Z, stain="9a6428", stained=.22)
CORK = Finish("a06c3c", "e0b880", .9, grain=(260, 260, 260), bump=.6)
LEATHER = Finish("8a4620", "c47a3c", .45, bump=.3, stain="7c401e", stained=.2, edge="e0a868")
DARK_LEATHER = Finish("3c2014", "6c3c22", .5, bump=.3, edge="a06c44")
RED_LEATHER = Finish("7c2018", "bc4430", .48, bump=.3, stain="5c2018")
BUCKSKIN = Finish("c88c38", "f0c470", .75, bump=.35, stain="b47c38", stained=.3)
HEMP = Finish("b48c4c", "ecd29a", .9, grain=(300, 300, 300), bump=.5, stain="8c6838")
CANVAS = Finish("dccca8", "f8f0dc", .8, bump=.25, stain="b49c74", stained=.22)
RED_CANVAS = Finish("b02418", "e2452c", .7, bump=.25, stain="d88c68", stained=.18)
PAPER = Finish("e4cf9c", "faf0d0", .85, stain="c4a068", stained=.2)
INK = Finish("1c120e", "2c1c16", .7, stained=0)
RED_INK = Finish("b02014", "d43420", .5, stained=0)
COAL = Finish("14141a", "40424e", .27, .45, (90, 90, 90), .5, stained=0, edge="8890a4")
# Lump coal: black and rough, with a dull lustre on its breaks.
LUMP_COAL = Finish("07080a", "25272e", .5, .2, (170, 170, 170), .8, "1e1f24", .25, edge="30333c")
# Fireclay blackened by the furnace, so that the crucible reads as the same pot in the bag, the cabin and the ruins.
FIRECLAY = Finish("4e4038", "9c8470", .9, bump=.6, stain="342a24", stained=.22)
GLASS = Glass()
