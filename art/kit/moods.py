"""A sky, a light and a grade for each level."""
import bpy

from .grade import grade
from .lights import sun
from .nodes import Nodes


def town(towards=(.72, .55, -.36)):
    """Golden hour. Returns the sun."""
    n = Nodes(bpy.context.scene.world)
    ray = n.add("TexCoord").outputs["Generated"]
    air = n.ramp(n.split(ray)[2], (0, "f6cf9c"), (.09, "e6bfa4"), (.22, "84a9b8"), (.5, "4f7cb0"))
    clouds = n.noise(ray, (2.6, 2.6, 13), 5, .62)
    colour = n.mix(n.between(clouds, .5, .62), air, n.ramp(clouds, (.56, "ffe6c4"), (.75, "b8949a")))
    n.feed(n.tree.nodes["Background"], {0: colour, 1: 1})
    grade(haze="e2b79c", haze_distance=420)
    return sun(towards, "ffd9a8", 5)
