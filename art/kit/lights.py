"""Lamps. One strong warm light and a cool fill do most of the work in any room."""
import math

import bpy
from mathutils import Vector

from .nodes import rgb
from .scene import add


def _light(kind, colour, power, at=(0, 0, 0), towards=None, **settings):
    data = bpy.data.lights.new("light", kind)
    data.color, data.energy = rgb(colour)[:3], power
    for name, value in settings.items():
        setattr(data, name, value)
    obj = add(data, at)
    obj.visible_camera = False
    if towards is not None:
        obj.rotation_euler = Vector(towards).to_track_quat("-Z", "Y").to_euler()
    return obj


def sun(towards, colour="ffd9a8", power=5, soft=1.5):
    """Shines along `towards`; `soft` is its width in degrees."""
    return _light("SUN", colour, power, towards=towards, angle=math.radians(soft))


def lamp(at, colour="ffb868", power=60, size=.05):
    """A flame or lantern, in watts: 60 lights a table, 200 a room."""
    return _light("POINT", colour, power, at, shadow_soft_size=size)


def fill(at, target, colour="9db8e0", power=100, size=2):
    """A soft panel aimed at a point. It is also what metal and glass reflect."""
    return _light("AREA", colour, power, at, Vector(target) - Vector(at), size=size)


def spot(at, target, colour="ffd9a8", power=400, angle=40, soft=.5, size=.05):
    return _light("SPOT", colour, power, at, Vector(target) - Vector(at), spot_size=math.radians(angle),
                  spot_blend=soft, shadow_soft_size=size)
