"""Worn surfaces. Every function is cached, so asking twice costs nothing; colours are "rrggbb".

Each gives every piece a tone of its own, rubs bevelled edges lighter and lets stains run across neighbouring pieces.
"""
import functools

import bpy

from .nodes import Nodes, rgb
from .textures import from_picture, tile


def shade(code, factor):
    """The colour made darker (below 1) or lighter."""
    return "".join(f"{min(255, round(int(code[i:i + 2], 16) * factor)):02x}" for i in (0, 2, 4))


class Surface(Nodes):
    """A material being written, with the inputs that all of them share."""

    def __init__(self, name):
        self.material = bpy.data.materials.new(name)
        self.material.cycles.sample_as_light = False
        super().__init__(self.material)
        self.geometry, self.places = self.add("NewGeometry").outputs, self.add("TexCoord").outputs
        self.own = self.math("FRACT", self.math("ADD", self.add("ObjectInfo").outputs["Random"],
                                                self.geometry["Random Per Island"]))
        self.edge = self.add("Attribute", attribute_name="edge").outputs["Fac"]

    def pattern(self, scale, world=False):
        """Mottling, tooth and cracks, repeating `scale` times a metre (a number, or one for each axis)."""
        scale = scale if isinstance(scale, tuple) else (scale,) * 3
        place = self.geometry["Position"] if world else self.places["Object"]
        vector = self.vector("MULTIPLY_ADD", place, scale, (0, 0, 0) if world else self.math("MULTIPLY", self.own, 37))
        return self.split(self.image(tile("stuff"), vector, projection="BOX", projection_blend=.15).outputs[0])

    def weathered(self, colour, vary=1, stain=1, rub=.5):
        colour = self.mix(self.math("MULTIPLY", self.edge, rub), colour, "d8c4a4", "SCREEN")
        tone = self.ramp(self.own, (0, "c2b8b4"), (.35, "e6e6ea"), (.7, "fff4e4"), (1, "ffffff"))
        colour = self.mix(vary, colour, tone, "MULTIPLY")
        if stain:
            x, y, z = self.split(self.geometry["Position"])[:3]
            spread = self.add("CombineXYZ", {0: self.math("MULTIPLY_ADD", y, .6, x),
                                             1: self.math("MULTIPLY_ADD", z, .4, y)}).outputs[0]
            blotch = self.split(self.image(tile("stuff"), self.vector("MULTIPLY", spread, (.13,) * 3)).outputs[0])[0]
            colour = self.mix(stain, colour, self.ramp(blotch, (.22, "b09c8c"), (.55, "ffffff")), "MULTIPLY")
        return colour

    def sheen(self):
        """The bands of light that a painter gives to metal, so that it gleams even with nothing to reflect."""
        tilt = self.add("VectorMath", {0: self.places["Reflection"], 1: (-.5, -.2, .84)}, operation="DOT_PRODUCT")
        return self.ramp(self.between(tilt.outputs["Value"], -1, 1), (0, "484848"), (.3, "202020"), (.5, "585858"),
                         (.62, "8c8c8c"), (.74, "484848"), (.95, "b0b0b0"))

    def finish(self, colour, rough=.85, metal=0, height=None, bump=0):
        """Matt things get a plain diffuse shader, which is much the quickest."""
        normal = {}
        if bump and height:
            normal["Normal"] = self.add("Bump", {"Strength": min(1, bump), "Distance": .004 * max(1, bump),
                                                 "Height": height}).outputs[0]
        if metal == 0 and isinstance(rough, (int, float)) and rough >= .75:
            shader = self.add("BsdfDiffuse", {"Color": colour, **normal})
        else:
            shader = self.add("BsdfPrincipled", {"Base Color": colour, "Roughness": rough, "Metallic": metal,
                                                 "Specular": .4, **normal})
            if metal != 0:
                self.feed(shader, {"Emission": colour, "Emission Strength": self.math("MULTIPLY", self.sheen(), metal)})
        self.output(shader.outputs[0])
        return self.material


@functools.cache
def material(dark, light=None, scale=1, rough=.85, metal=0, bump=.4, cracks=0, vary=.6, stain=.6, rub=.25):
    """Two mottled tones. `scale` is about 1 for furniture, .2 for a cliff, 5 for a thing held in the hand."""
    s = Surface("mottled")
    mottle, tooth, cracked = s.pattern(scale)[:3]
    height = s.math("MULTIPLY_ADD", tooth, .35, mottle)
    colour = s.ramp(height, (.4, dark if light else shade(dark, .8)), (.9, light or shade(dark, 1.1)))
    if cracks:
        colour = s.mix(s.math("MULTIPLY", cracked, cracks), colour, shade(dark, .4))
    return s.finish(s.weathered(colour, vary, stain, rub), rough, metal, height, bump)


@functools.cache
def plain(colour, rough=.8, metal=0):
    s = Surface("plain")
    return s.finish(colour, rough, metal)


@functools.cache
def wood(paint=None, dark="4a3527", light="b29778", wear=.4, rough=.85, scale=1, bump=.5):
    """Grain runs along each piece's longest side. `wear` is how much of the paint has peeled, from 0 to 1."""
    s = Surface("wood")
    vector = s.vector("MULTIPLY_ADD", s.places["UV"], (1.15 * scale, .36 * scale, 0),
                      s.vector("MULTIPLY", s.own, (53, 171, 0)))
    grain, held, split = s.split(s.image(tile("wood"), vector).outputs[0])[:3]
    colour = s.ramp(grain, (.15, dark), (.75, light))
    if paint:
        coat = s.ramp(grain, (.1, shade(paint, .74)), (.5, paint), (.85, shade(paint, 1.12)))
        limit = .2 + .48 * wear
        held = s.math("MULTIPLY_ADD", s.edge, -.16, s.math("MULTIPLY_ADD", s.own, .1, held))
        coat = s.mix(s.between(held, limit + .25, limit, .02, .17), coat, "dcd0b8")
        bare = s.mix(s.between(held, limit - .05, limit, .45, 1), colour, "8c8c94", "MULTIPLY")
        colour = s.mix(s.between(held, limit, limit + .016), bare, coat)
    if rough >= .6:
        colour = s.mix(s.math("MULTIPLY", split, .8), colour, shade(dark, .45))
    return s.finish(s.weathered(colour, rub=.22 if rough >= .6 else .08), rough, 0, grain, bump)


def polished(dark="2a130b", light="8a4a24", scale=1):
    """Varnished furniture wood."""
    return wood(None, dark, light, rough=.33, scale=scale, bump=.06)


@functools.cache
def metal(colour, rough=.35, tarnish="4a2a16", amount=.3, scale=2, metallic=.85):
    """Bare or painted metal, with `amount` of it under rust or tarnish; edges are rubbed bright."""
    s = Surface("metal")
    mottle, tooth, _ = s.pattern(scale)[:3]
    height = s.math("MULTIPLY_ADD", tooth, .4, mottle)
    limit = 1.05 - .7 * amount
    eaten = s.between(s.math("MULTIPLY_ADD", s.edge, -.15, height), limit - .09, limit + .07)
    base = s.mix(eaten, s.ramp(mottle, (.2, colour), (.8, shade(colour, .84))),
                 s.ramp(tooth, (.25, shade(tarnish, .65)), (.75, shade(tarnish, 1.25))))
    return s.finish(s.weathered(base, .35, 0, .22), s.between(eaten, 0, 1, rough, .8),
                    s.between(eaten, 0, 1, metallic, .05), height, .1)


def iron(rust=.35, scale=2):
    return metal("55555c", .45, "6c4228", rust, scale, .65)


def steel(scale=4):
    return metal("c0c4cc", .3, "6a5444", .12, scale)


def brass(scale=4):
    return metal("e2b45a", .3, "6e5426", .22, scale)


def copper(scale=3):
    return metal("d8865a", .33, "4f8c78", .22, scale)


def gold(scale=4):
    return metal("ffcb4a", .24, "c48a20", .08, scale, .88)


def enamel(colour, rust=.25, scale=2):
    """Painted metal, chipped to rust."""
    return metal(colour, .42, "6e3a1e", rust, scale, 0)


def stone(dark="6e6258", light="b8a890", scale=.6):
    return material(dark, light, scale, bump=2.5, cracks=.6, vary=1, rub=.15)


def plaster(colour="d8bf98", scale=.35):
    return material(shade(colour, .8), colour, scale, bump=1.5, cracks=.7, vary=0, stain=1, rub=.1)


def cloth(colour, scale=3):
    return material(shade(colour, .76), colour, scale, bump=.3, vary=.3, rub=0)


def leather(colour="7a4526", scale=3):
    return material(shade(colour, .58), shade(colour, 1.12), scale, rough=.5, bump=.25, cracks=.35, rub=.15)


def paper(colour="ecdcb4"):
    return material(shade(colour, .84), colour, 2.5, bump=.08, vary=.3, stain=.3, rub=0)


@functools.cache
def glass(colour="dfeee8", clear=.75, rough=.06, shine=0):
    """Tinted glass or liquid without refraction: quick, and light gets through. `shine` makes it glow a little."""
    s = Surface("glass")
    facing = s.add("LayerWeight", {0: .35}).outputs["Facing"]
    body = s.add("BsdfPrincipled", {"Base Color": shade(colour, .75), "Roughness": rough, "Specular": 1,
                                    "Emission": colour, "Emission Strength": shine}).outputs[0]
    through = s.blend(s.between(facing, 0, .9, clear, clear * .25), body,
                      s.add("BsdfTransparent", {0: colour}).outputs[0])
    mirror = s.add("BsdfGlossy", {"Roughness": rough + .05}).outputs[0]
    s.output(s.blend(s.between(facing, 0, 1, .06, .35), through, mirror))
    return s.material


@functools.cache
def pane(dust=.5):
    """Window glass with its reflections painted on, which casts no noise."""
    s = Surface("pane")
    x, y, z = s.split(s.places["Object"])[:3]
    slant = s.math("FRACT",
                   s.math("MULTIPLY_ADD", s.math("MULTIPLY_ADD", z, -.7, x), 1.3, s.math("MULTIPLY", s.own, .2)))
    streaks = s.ramp(slant, (0, "242c34"), (.3, "2c3840"), (.34, "60747c"), (.5, "48585e"), (.54, "283238"),
                     (.66, "4c5c60"),
                     (.72, "242c34"))
    film = s.mix(s.between(s.pattern(1)[0], .45, .85, 0, dust), streaks, "8c7858")
    s.output(s.add("AddShader", {0: s.add("BsdfTransparent", {0: "dce0d8"}).outputs[0],
                                 1: s.add("Emission", {0: film}).outputs[0]}).outputs[0])
    return s.material


@functools.cache
def glow(colour, strength=3):
    """Looks bright and blooms, but hardly lights anything: put a `lamp` beside it."""
    s = Surface("glow")
    s.output(s.add("Emission", {0: rgb(colour), 1: strength}).outputs[0])
    return s.material


def printed(picture, rough=.85, metal=0, wear=0, repeat=None, shine=0):
    """A PIL picture, alpha and all, over a `decal` or `sheet`; or tiled on any shape every `repeat` metres."""
    s = Surface("printed")
    vector = s.vector("MULTIPLY", s.places["UV"], (1 / (repeat or 1),) * 3)
    texture = s.image(from_picture(picture), vector, extension="REPEAT" if repeat else "EXTEND").outputs
    s.finish(s.weathered(texture[0], 0, 1, 0) if repeat else texture[0], rough, metal)
    shader = s.tree.nodes["Material Output"].inputs[0].links[0].from_socket
    if shine:
        shader = s.add("AddShader", {0: shader, 1: s.add("Emission", {0: texture[0], 1: shine}).outputs[0]}).outputs[0]
    if picture.mode == "RGBA" or wear:
        left = s.between(s.pattern(2.5)[0], wear * .6 - .05, wear * .6 + .08) if wear else 1
        shader = s.blend(s.math("MULTIPLY", texture[1], left), s.add("BsdfTransparent").outputs[0], shader)
    s.output(shader)
    return s.material
