"""Runs Cycles on a box of the canvas and hands back its passes as arrays."""
import os
import struct
import tempfile

import bpy
import numpy as np
from scipy import ndimage

from .camera import Camera
from .nodes import Nodes

PASSES = ("diffuse_direct", "diffuse_indirect", "diffuse_color", "glossy_color", "emit", "environment", "normal", "z",
          "mist", "ambient_occlusion")
MARKS = ("crisp", "subject")
SHINY = {"BSDF_GLOSSY", "BSDF_PRINCIPLED", "BSDF_GLASS"}
MIST_DEPTH = 6000


class Passes(dict):
    """A render's passes by Blender's names, each shaped (height, width, channels), and where on the canvas they lie."""

    def __init__(self, layers, box, scale, bare):
        super().__init__(layers)
        self.box, self.scale, self.bare = box, scale, bare
        self.alpha = self["Combined"][..., 3:].clip(0, 1)
        self.crisp, self.subject, self.sheer = (self[name].clip(0, 1) for name in (*MARKS, "sheer"))
        self.distance = ((self["Mist"] - 1 + self.alpha) / self.alpha.clip(.01)).clip(0, 1) ** 2 * MIST_DEPTH
        if self.sheer.any():
            self.distance = np.where(self.sheer > .3, ndimage.minimum_filter(self.distance, (3, 3, 1)), self.distance)

    def canvas(self):
        """The canvas x and y of every pixel."""
        rows, columns = (np.indices(self.alpha.shape[:2], "f4") + .5) / self.scale
        return columns + self.box.left, rows + self.box.top


def begin():
    """An empty scene, set up for few samples."""
    bpy.data.batch_remove(list(bpy.data.objects))
    scene, layer = bpy.context.scene, bpy.context.view_layer
    scene.render.engine, scene.render.use_persistent_data, scene.render.film_transparent = "CYCLES", True, False
    scene.render.threads_mode, scene.render.threads = "FIXED", int(os.environ.get("ART_THREADS", 3))
    formats = scene.render.image_settings
    formats.file_format, formats.exr_codec, formats.color_depth = "OPEN_EXR_MULTILAYER", "NONE", "32"
    for name, value in dict(use_denoising=False, use_adaptive_sampling=False, max_bounces=4, diffuse_bounces=2,
                            glossy_bounces=2, transmission_bounces=4, transparent_max_bounces=12, filter_width=1.3,
                            sample_clamp_indirect=3, caustics_reflective=False, caustics_refractive=False,
                            blur_glossy=1, debug_use_spatial_splits=False).items():
        setattr(scene.cycles, name, value)
    scene.world.cycles.sampling_method, scene.world.cycles.sample_map_resolution = "MANUAL", 128
    mist = scene.world.mist_settings
    mist.start, mist.depth, mist.falloff = 0, MIST_DEPTH, "INVERSE_QUADRATIC"
    for name in PASSES:
        setattr(layer, "use_pass_" + name, True)
    for name in (*MARKS, "sheer"):
        if name not in layer.aovs:
            mark = layer.aovs.add()
            mark.name, mark.type = name, "VALUE"
    scene.world.light_settings.distance = .3


def _carry_marks():
    """Has every material report its object's marks to their passes, and whether it is glass."""
    for material in bpy.data.materials:
        if not material.get("marked"):
            material["marked"], n = True, Nodes(material)
            for name in MARKS:
                mark = n.add("Attribute", attribute_type="OBJECT", attribute_name=name).outputs["Fac"]
                n.add("OutputAOV", {"Value": mark}, name=name)
            kinds = {node.type for node in n.tree.nodes if any(output.is_linked for output in node.outputs)}
            if "BSDF_TRANSPARENT" in kinds and kinds & SHINY and not material.name.startswith("printed"):
                n.add("OutputAOV", {"Value": 1}, name="sheer")


def _read_exr(path):
    """The channels of an uncompressed OpenEXR file of floats, by name."""
    raw, position, header = open(path, "rb").read(), 8, {}
    while raw[position]:
        name, kind, _ = raw[position:position + 600].split(b"\0", 2)
        position += len(name) + len(kind) + 6
        size, = struct.unpack_from("<i", raw, position - 4)
        header[name], position = raw[position:position + size], position + size
    names, listed = [], header[b"channels"]
    while listed[0]:
        name, listed = listed.split(b"\0", 1)
        names, listed = names + [name.decode().split(".", 1)[1]], listed[16:]
    left, top, right, bottom = struct.unpack("<4i", header[b"dataWindow"])
    height = bottom - top + 1
    rows = np.frombuffer(raw[position + 1 + 8 * height:], "<f4").reshape(height, -1)[:, 2:]
    return dict(zip(names, rows.reshape(height, len(names), -1).transpose(1, 0, 2)))


def expose(samples):
    """Renders with the camera and the size as they stand."""
    scene = bpy.context.scene
    _carry_marks()
    bare, scene.render.film_transparent, scene.cycles.samples = scene.render.film_transparent, True, samples
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = folder + "/passes.exr"
        bpy.ops.render.render(write_still=True)
        channels = _read_exr(scene.render.filepath)
    scene.render.film_transparent = bare
    names = {name.split(".")[0] for name in channels}
    return {name: np.nan_to_num(np.dstack([channels[f"{name}.{c}"] for c in "RGBAXYZ" if f"{name}.{c}" in channels]))
            for name in names}


def trace(box, scale, samples, within=None):
    """The passes of a canvas box at `scale` pixels to a canvas px; bare (without sky) if the film is transparent.

    Boxes traced `within` one larger box get the same noise where they overlap, so only real changes tell them apart.
    """
    settings, camera, whole = bpy.context.scene.render, Camera.current, within or box
    camera.frame(whole)
    settings.resolution_x, settings.resolution_y = round(whole.width * scale), round(whole.height * scale)
    settings.use_border = settings.use_crop_to_border = bool(within)
    if within:
        settings.border_min_x, settings.border_max_x = ((x - whole.left) / whole.width for x in (box.left, box.right))
        settings.border_min_y, settings.border_max_y = ((whole.bottom - y) / whole.height
                                                        for y in (box.bottom, box.top))
    return Passes(expose(samples), box, scale, settings.film_transparent)
