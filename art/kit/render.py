"""Runs Cycles on a box of the canvas and hands back its passes as arrays."""
import os
import struct
import tempfile

import bpy
import numpy as np

from .camera import Camera

PASSES = ("diffuse_direct", "diffuse_indirect", "diffuse_color", "glossy_direct", "glossy_indirect", "glossy_color",
          "emit", "environment", "normal", "z", "mist")
MIST_DEPTH = 4000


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
    mist.start, mist.depth, mist.falloff = 0, MIST_DEPTH, "LINEAR"
    for name in PASSES:
        setattr(layer, "use_pass_" + name, True)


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


def trace(box, scale, samples):
    """The passes of the canvas box at `scale` pixels to a canvas px, by name, each shaped (height, width, channels)."""
    scene, camera = bpy.context.scene, Camera.current
    camera.frame(box)
    if camera.aperture:
        lens = camera.data.dof
        lens.use_dof, lens.focus_distance = True, camera.sharp_at
        lens.aperture_fstop = camera.data.lens / 1000 / camera.aperture
    scene.render.resolution_x, scene.render.resolution_y = round(box.width * scale), round(box.height * scale)
    scene.cycles.samples = samples
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = folder + "/passes.exr"
        bpy.ops.render.render(write_still=True)
        channels = _read_exr(scene.render.filepath)
    names = {name.split(".")[0] for name in channels}
    return {name: np.nan_to_num(np.dstack([channels[f"{name}.{c}"] for c in "RGBAXYZ" if f"{name}.{c}" in channels]))
            for name in names}
