"""Materials for meshes whose colours are painted on their vertices."""
import functools

from ..materials import Surface
from ..textures import tile


def _painted(name):
    s = Surface(name)
    paint = s.add("Attribute", attribute_name="paint").outputs
    return s, paint["Color"], paint["Alpha"]


def _from_above(s, scale):
    """Mottling, tooth and cracks, laid flat on the world."""
    return s.split(s.image(tile("stuff"), s.vector("MULTIPLY", s.geometry["Position"], (scale,) * 3)).outputs[0])[:3]


def _shine(s, colour, strength):
    """Adds light of its own to a finished surface."""
    lit = s.tree.nodes["Material Output"].inputs[0].links[0].from_socket
    s.output(s.add("AddShader", {0: lit, 1: s.add("Emission", {0: colour, 1: strength}).outputs[0]}).outputs[0])
    return s.material


@functools.cache
def plain():
    s, colour, _ = _painted("painted")
    tint = s.ramp(s.add("ObjectInfo").outputs["Random"], (0, "d8d8d8"), (.5, "fff4dc"), (1, "ffffff"))
    return s.finish(s.mix(1, colour, tint, "MULTIPLY"))


@functools.cache
def stone(wet=False):
    s, colour, _ = _painted("rock")
    mottle, tooth, _ = s.pattern((.4, .4, .9), world=True)[:3]
    grain = s.ramp(s.math("MULTIPLY_ADD", tooth, .6, s.math("MULTIPLY", mottle, .4)), (.25, "b8b0b0"), (.6, "ffffff"))
    return s.finish(s.mix(1, colour, grain, "MULTIPLY"), .4 if wet else .9)


@functools.cache
def soil(burning=False):
    """The mask is how cracked the ground is; below zero, how hot."""
    s, colour, mask = _painted("soil")
    mottle, tooth, _ = _from_above(s, .33)
    colour = s.mix(1, colour, s.ramp(tooth, (.2, "c4b8b0"), (.55, "ffffff")), "MULTIPLY")
    bent = s.vector("MULTIPLY_ADD", mottle, (.22, .22, 0), s.geometry["Position"])
    edge = s.add("TexVoronoi", {"Vector": bent, "Scale": 1.7 if burning else 3.4}, voronoi_dimensions="2D",
                 feature="DISTANCE_TO_EDGE").outputs[0]
    width = s.math("MULTIPLY", s.math("ABSOLUTE", mask), s.between(mottle, .25, .75, .025, .085))
    crack = s.between(s.math("SUBTRACT", width, edge), 0, .025)
    s.finish(s.mix(crack, colour, "80645a", "MULTIPLY"))
    if burning:
        heat = s.math("MULTIPLY", s.between(mask, 0, -1), s.between(_from_above(s, .09)[0], .35, .65, .2, 1))
        heat = s.math("MULTIPLY", heat, s.math("POWER", s.between(edge, .22, 0), 3))
        _shine(s, s.ramp(heat, (.03, "000000"), (.35, "78180a"), (.7, "f05410"), (1, "ffb040")), 2.6)
    return s.material


@functools.cache
def luminous(strength=1., rough=.2):
    """Crystal and water: lit from within, as strongly as the mask says."""
    s, colour, mask = _painted("luminous")
    s.finish(s.mix(.5, colour, "000000"), rough)
    return _shine(s, colour, s.math("MULTIPLY", mask, strength))


@functools.cache
def veil(strength=1.):
    """Smoke, spray and beams of light: unlit, and as dense as the mask says."""
    s, colour, mask = _painted("veil")
    s.add("OutputAOV", {"Value": s.between(mask, 0, .002)}, name="sheer")
    s.output(s.blend(mask, s.add("BsdfTransparent").outputs[0], s.add("Emission", {0: colour, 1: strength}).outputs[0]))
    return s.material
