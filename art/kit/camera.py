"""The camera, and the way from the game's canvas (480 x 320, y down) into the room and back."""
import math
from typing import NamedTuple

import bpy
import numpy as np
from mathutils import Euler, Vector

from .scene import add, bounds, points


class Box(NamedTuple):
    """A rectangle of the canvas, by its centre."""
    x: float
    y: float
    width: float
    height: float

    left = property(lambda self: self.x - self.width / 2)
    right = property(lambda self: self.x + self.width / 2)
    top = property(lambda self: self.y - self.height / 2)
    bottom = property(lambda self: self.y + self.height / 2)

    def grown(self, by):
        return Box(self.x, self.y, self.width + 2 * by, self.height + 2 * by)

    def moved(self, dx, dy):
        return Box(self.x + dx, self.y + dy, self.width, self.height)

    def part(self, left, top, right, bottom):
        """A part of the box, by fractions of it."""
        return Box(self.left + self.width * (left + right) / 2, self.top + self.height * (top + bottom) / 2,
                   self.width * (right - left), self.height * (bottom - top))


class Camera:
    """Looks along +Y from (0, 0, height). Level, a canvas rectangle is a rectangle on any wall that faces it.

    `horizon` is the canvas y of its axis, `centre` the canvas x, and `focal` is in canvas px. `pitch` looks down by so
    many degrees; at 90 the top of the canvas is +Y. `at` and `yaw` (to the left) stand it elsewhere.
    """
    current = None
    sharp_at = far_blur = 0

    def __init__(self, height=1.6, horizon=160, focal=430, pitch=0, yaw=0, at=(0, 0), centre=240):
        self.height, self.horizon, self.focal, self.centre = height, horizon, focal, centre
        self.eye = Vector((at[0], at[1], height))
        self.axes = Euler((math.radians(90 - pitch), 0, math.radians(yaw))).to_matrix()
        self.data = bpy.data.cameras.new("camera")
        self.data.sensor_fit, self.data.sensor_width = "HORIZONTAL", 36
        self.data.clip_start, self.data.clip_end = .02, 20000
        self.object = bpy.context.scene.camera = add(self.data, self.eye, (90 - pitch, 0, yaw))
        Camera.current = self

    def frame(self, box):
        """Makes the next render cover exactly that box of the canvas, in or out of the frame."""
        self.data.lens = 36 * self.focal / box.width
        self.data.shift_x, self.data.shift_y = (box.x - self.centre) / box.width, (self.horizon - box.y) / box.width

    def focus(self, distance, blur=2):
        """Depth of field: sharp at a distance or a point, and the far distance blurred by `blur` canvas px."""
        self.sharp_at = self.depth(distance) if hasattr(distance, "__len__") else distance
        self.far_blur = blur

    def ray(self, x, y):
        return self.axes @ Vector(((x - self.centre) / self.focal, (self.horizon - y) / self.focal, -1))

    def depth(self, point):
        return (Vector(point) - self.eye).dot(self.axes @ Vector((0, 0, -1)))

    def at(self, x, y, depth):
        """The point seen at (x, y), `depth` metres ahead."""
        return self.eye + self.ray(x, y) * depth

    def on_plane(self, x, y, point, normal):
        ray = self.ray(x, y)
        depth = (Vector(point) - self.eye).dot(normal) / ray.dot(normal)
        if depth <= 0:
            raise ValueError(f"the plane is not seen at ({x}, {y}): is that across the horizon?")
        return self.eye + ray * depth

    def on(self, x, y, level=0):
        """The point seen at (x, y) on the floor, or on a table top at that level."""
        return self.on_plane(x, y, (0, 0, level), (0, 0, 1))

    def on_wall(self, x, y, wall_y):
        return self.on_plane(x, y, (0, wall_y, 0), (0, 1, 0))

    def hit(self, x, y):
        """The point seen at (x, y) on whatever has been built so far."""
        found, point, *_ = bpy.context.scene.ray_cast(bpy.context.evaluated_depsgraph_get(), self.eye, self.ray(x, y))
        return point if found else None

    def metres(self, pixels, depth):
        return pixels * depth / self.focal

    def rect(self, box, wall_y):
        """Left, right, bottom and top in metres of a canvas box on a facing wall."""
        box = Box(*box)
        a, b = self.on_wall(box.left, box.bottom, wall_y), self.on_wall(box.right, box.top, wall_y)
        return a.x, b.x, a.z, b.z

    def project(self, cloud):
        """Canvas (x, y) of a point, or of each row of an array."""
        local = (np.asarray(cloud) - np.array(self.eye)) @ np.array(self.axes)
        scale = self.focal / np.maximum(-local[..., 2], 1e-4)
        return np.stack((self.centre + local[..., 0] * scale, self.horizon - local[..., 1] * scale), -1)

    def box_of(self, *things):
        """The canvas box that the things fill."""
        seen = self.project(points(things))
        return Box(*(seen.min(0) + seen.max(0)) / 2, *np.ptp(seen, axis=0))

    def fit(self, thing, box, depth=None, on=None, wall=None, fill=.9, stretch=False):
        """Scales and moves a model, already turned and in no group, until it fills a canvas box.

        Its middle goes `depth` ahead, or its underside `on` a level, or its back against the `wall` at that Y.
        `stretch` fits its width and its height separately, for a door or a panel.
        """
        box = Box(*box)

        def settle(x, y, middle, low, high):
            if on is not None:
                goal = self.on(x, y, on + middle.z - low.z)
            elif wall is not None:
                goal = self.on_wall(x, y, wall - high.y + middle.y)
            else:
                goal = self.at(x, y, depth)
            thing.location += goal - middle

        low, high = bounds(thing)
        settle(box.x, box.y, *[(low + high) / 2] * 3)
        room_for = self.metres(max(box.width, box.height), self.depth(sum(bounds(thing), Vector()) / 2))
        thing.scale *= .5 * room_for / max(high - low)
        for step in range(9):
            if step > 1:
                seen = self.box_of(thing)
                wide, tall = box.width * fill / seen.width, box.height * fill / seen.height
                thing.scale *= Vector((wide, min(wide, tall), tall) if stretch else (min(wide, tall),) * 3)
            low, high = bounds(thing)
            middle, seen = (low + high) / 2, self.box_of(thing)
            x, y = self.project(middle) + (box.x - seen.x, box.y - seen.y) if step else box[:2]
            settle(x, y, middle, low, high)
        return thing
