"""A terse way to write shader node trees."""
import bpy


def rgb(code):
    """A colour written as "rrggbb", in linear RGBA. A tuple passes through."""
    if not isinstance(code, str):
        return (*code[:3], 1)
    return tuple((int(code.lstrip("#")[i:i + 2], 16) / 255) ** 2.2 for i in (0, 2, 4)) + (1,)


class Nodes:
    """The tree of a material or a world. Wherever a socket is taken, so is a number, a tuple or "rrggbb"."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree

    def add(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        self.feed(node, inputs or {})
        return node

    def feed(self, node, inputs):
        for name, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[name])
            else:
                node.inputs[name].default_value = rgb(value) if isinstance(value, str) else value

    def math(self, operation, *values, clamp=False):
        return self.add("Math", dict(enumerate(values)), operation=operation, use_clamp=clamp).outputs[0]

    def vector(self, operation, *values):
        return self.add("VectorMath", dict(enumerate(values)), operation=operation).outputs[0]

    def between(self, value, low, high, start=0, end=1):
        """Runs from `start` to `end` as the value runs from `low` to `high`."""
        return self.add("MapRange", {0: value, 1: low, 2: high, 3: start, 4: end}).outputs[0]

    def split(self, vector):
        return self.add("SeparateXYZ", {0: vector}).outputs

    def noise(self, vector, scale, detail=2, rough=.65):
        stretched = self.vector("MULTIPLY", vector, scale)
        return self.add("TexNoise", {"Vector": stretched, "Scale": 1, "Detail": detail, "Roughness": rough}).outputs[0]

    def ramp(self, value, *stops):
        node = self.add("ValToRGB", {0: value})
        for _ in stops[2:]:
            node.color_ramp.elements.new(1)
        for element, (at, code) in zip(node.color_ramp.elements, stops):
            element.position, element.color = at, rgb(code)
        return node.outputs[0]

    def mix(self, amount, a, b, blend="MIX"):
        return self.add("MixRGB", {0: amount, 1: a, 2: b}, blend_type=blend).outputs[0]

    def image(self, image, vector, **settings):
        return self.add("TexImage", {0: vector}, image=image, **settings)

    def blend(self, amount, a, b):
        return self.add("MixShader", {0: amount, 1: a, 2: b}).outputs[0]

    def output(self, shader):
        self.feed(self.tree.nodes["Material Output"], {0: shader})
