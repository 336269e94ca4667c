"""Dust in the air: sunbeams and halos round lamps, marched through a map of the sun's shadows."""
import math

import bpy
import numpy as np
from mathutils import Vector
from scipy import ndimage

from . import render
from .camera import Camera
from .grade import current
from .scene import add, remove

SLICES, CELL, MAP = 64, 2, 640


def _sunlit(sun, cloud):
    """Which points the sun reaches, by the depths that it sees."""
    scene, axes = bpy.context.scene, sun.matrix_world.to_3x3().normalized()
    local = cloud @ np.array(axes, "f4")
    low, high = local.min((0, 1, 2)), local.max((0, 1, 2))
    side, eye = float((high - low)[:2].max()), Vector((*(low + high)[:2] / 2, high[2] + 60))
    data = bpy.data.cameras.new("sun's eye")
    data.type, data.ortho_scale, data.clip_end = "ORTHO", side, 500
    scene.camera = add(data, axes @ eye, [math.degrees(a) for a in axes.to_euler()])
    scene.render.resolution_x = scene.render.resolution_y = MAP
    scene.render.use_border = False
    unlike = [obj for obj in scene.objects if obj.type != "LIGHT" and obj.visible_camera != obj.visible_shadow]
    for obj in unlike:
        obj.visible_camera = not obj.visible_camera
    depths = render.expose(1)["Depth"][..., 0]
    for obj in unlike:
        obj.visible_camera = not obj.visible_camera
    remove(scene.camera)
    scene.camera = Camera.current.object
    column = ((local[..., 0] - eye.x) / side * MAP + MAP / 2).astype(int).clip(0, MAP - 1)
    row = ((eye.y - local[..., 1]) / side * MAP + MAP / 2).astype(int).clip(0, MAP - 1)
    streaks = ndimage.gaussian_filter(np.random.default_rng(1).standard_normal((MAP, MAP)), 3)
    return (eye.z - local[..., 2] < depths[row, column]) * (1 + .4 * streaks / streaks.std()).clip(.1)[row, column]


def _lamplit(lamp, cloud):
    offset = cloud - np.array(lamp.matrix_world.translation, "f4")
    squared = (offset ** 2).sum(-1)
    if lamp.data.type == "POINT":
        return .0035 / (squared + .03)
    axis = np.array(lamp.matrix_world.to_3x3().normalized() @ Vector((0, 0, -1)), "f4")
    aim = offset @ axis / np.sqrt(squared + 1e-6)
    edge = math.cos(lamp.data.spot_size / 2)
    return .03 / (squared + .3) * ((aim - edge) / (1 - edge) * 2).clip(0, 1)


class Air:
    """The light scattered towards the eye up to each distance, over the box of a render."""

    def __init__(self, passes):
        camera, self.box = Camera.current, passes.box
        self.reach = float(np.clip(np.percentile(passes.distance, 85) * 1.1, .5, 30))
        x, y = np.meshgrid(np.arange(self.box.left, self.box.right, CELL),
                           np.arange(self.box.top, self.box.bottom, CELL))
        rays = np.dstack((x + CELL / 2 - camera.centre, camera.horizon - y - CELL / 2, np.full_like(x, -camera.focal)))
        rays = rays @ np.array(camera.axes).T / np.linalg.norm(rays, axis=2, keepdims=True)
        steps = (np.arange(SLICES)[:, None, None] + np.random.default_rng(2).random(x.shape)) / SLICES
        cloud = (np.array(camera.eye) + rays * steps[..., None] * self.reach).astype("f4")
        scattered = np.zeros_like(cloud)
        for light in [obj for obj in bpy.context.scene.objects if obj.type == "LIGHT" and not obj.hide_render]:
            if light.data.type != "AREA" and (light.data.type != "SUN" or light.data.energy > 1):
                reached = (_sunlit if light.data.type == "SUN" else _lamplit)(light, cloud)
                scattered += reached[..., None].astype("f4") * np.array(light.data.color, "f4") * light.data.energy
        density = current.shafts * .085 / SLICES
        self.total = ndimage.gaussian_filter(scattered.cumsum(0) * density, (0, .9, .9, 0))

    def veil(self, passes):
        x, y = passes.canvas()
        distance = np.where(passes.alpha > .5, passes.distance, self.reach)[..., 0]
        where = (distance / self.reach * SLICES - 1.3, (y - self.box.top) / CELL - .5, (x - self.box.left) / CELL - .5)
        veil = np.dstack([ndimage.map_coordinates(self.total[..., c], where, order=1, mode="nearest")
                          for c in range(3)])
        return veil / (1 + veil.max(2, keepdims=True))
