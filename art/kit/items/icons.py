"""The inventory pictures: every item posed to fill its square, under the same lamps, with the same outline."""

import os
import tempfile

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image, ImageChops, ImageFilter

from ink.output import PICTURES, save

from .. import items
from ..game import ROOT
from ..lights import fill, sun
from ..nodes import Nodes
from ..scene import add, group, points, remove

SIZE = 50
ZOOM = 6
MARGIN = 3.4
OUTLINE = (30, 16, 10)

FLAT, STANDING, OPEN_TOPPED = (8, -14), (14, 0), (30, 0)
# Name: (pitch towards the viewer, turn), clockwise lean, and how much wider than life it is drawn.
POSES = {
    "aceite": (STANDING, -6, 1), "acido": (STANDING, 0, 1.1), "anzuelo": (FLAT, 12, 1.15),
    "balde": (OPEN_TOPPED, -12, 1.05), "baldel": (OPEN_TOPPED, 0, 1.1), "bamarillo": (STANDING, 0, 1.15),
    "banda": ((38, -10), -32, 1), "barra": ((4, 26), 47, 1.6), "bazul": (STANDING, 0, 1.15),
    "bola": (FLAT, 0, 1), "botas": ((10, 8), 0, 1), "botellon": (STANDING, 0, 1.1),
    "bverde": ((12, -20), 0, 1.15), "carbon": ((20, 0), 0, 1), "cizalla": (FLAT, 45, 1.45),
    "crisol": ((34, 12), 0, 1), "disco": ((-8, -14), 8, 1), "emblema": ((4, -10), 0, 1),
    "escalera": ((6, -10), 42, 1), "estrella": ((4, -8), 0, 1), "flauta": ((-8, -6), 45, 1.4),
    "fosforos": ((12, -24), 16, 1.15), "fundido": ((34, 12), -12, 1), "gancho": (FLAT, 28, 1.1),
    "ganzua": (FLAT, 22, 1.15), "gata": (STANDING, 0, 1.05), "guantes": ((4, 0), 0, 1),
    "hacha": (FLAT, 46, 1.55), "herramienta": (FLAT, 45, 1.3), "lingote": ((-24, -22), -20, 1),
    "llavec": (FLAT, -45, 1.15), "llavem": (FLAT, -45, 1.15), "llavemetal": (FLAT, -45, 1.1),
    "llaveo": (FLAT, -45, 1.25), "llavep": (FLAT, -45, 1), "llaveverde": (FLAT, -45, 1.15),
    "maderac": ((2, -14), -30, 1), "martillo": ((10, -22), 38, 1.1), "mecha": (FLAT, 0, 1),
    "oro": ((20, 0), 0, 1), "polea": ((6, -22), 14, 1.2), "polvora": ((16, 0), 0, 1.1),
    "revolver": ((6, 12), 28, 1), "ron": (STANDING, 24, 1.25), "salvavidas": ((8, -10), 0, 1),
    "segueta": (FLAT, -38, 1), "soga": (FLAT, 14, 1.05), "soplador": ((36, 8), -38, 1),
    "soplete": (STANDING, 0, 1), "sombrilla": ((10, 0), 28, 1), "taladro": ((8, 10), -42, 1),
    "tijeras": (FLAT, 40, 1.2), "tuberia": ((-12, 24), 0, 1),
}
OPTIONS = {"soplete": {"lit": True}}
SHARE_OF_SQUARE = {"llavep": .82, "llavem": .95}


def _studio():
    """A warm key light, a cool rim, and a bright sky over a brown floor for the metals to mirror."""
    scene = bpy.context.scene
    scene.render.film_transparent, scene.render.use_persistent_data = True, False
    scene.render.resolution_x = scene.render.resolution_y = SIZE * ZOOM
    scene.render.image_settings.file_format, scene.render.image_settings.color_mode = "PNG", "RGBA"
    scene.render.image_settings.color_depth = "8"
    scene.view_settings.view_transform, scene.cycles.samples = "Standard", 32
    lens = bpy.data.cameras.new("icon")
    lens.type, lens.ortho_scale = "ORTHO", .3
    scene.camera = add(lens, (0, -2, 0), (90, 0, 0))
    n = Nodes(scene.world)
    height = n.between(n.split(n.add("TexCoord").outputs["Generated"])["Z"], -1, 1)
    sky = n.ramp(height, (.1, "54382c"), (.42, "8c7460"), (.6, "dcd4c8"), (1, "c4d4ec"))
    n.feed(n.tree.nodes["Background"], {0: sky, 1: .8})
    sun((.62, .6, -.62), "ffe8c4", 3.6, 22)
    sun((-.8, -.55, -.2), "bcd8ff", 4.5, 20)
    fill((-.9, -2, .5), (0, 0, 0), "fff0dc", 9, 1)


def _posed(name):
    """The item before the camera, as large as the margin allows."""
    (pitch, turn), lean, width = POSES[name]
    with group() as frame, group(turn=(0, lean, 0)), group(turn=(pitch, 0, 0)):
        getattr(items, name)(turn=turn, scale=(width, width, 1), **OPTIONS.get(name, {}))
    cloud = points(frame)
    low, high = cloud.min(0), cloud.max(0)
    room = bpy.context.scene.camera.data.ortho_scale * (1 - 2 * MARGIN / SIZE) * SHARE_OF_SQUARE.get(name, 1)
    factor = room / max((high - low)[[0, 2]])
    frame.matrix_world = Matrix.Scale(factor, 4) @ Matrix.Translation(-Vector(low + high) / 2)
    return frame


def _photograph():
    with tempfile.TemporaryDirectory() as folder:
        bpy.context.scene.render.filepath = folder + "/icon.png"
        bpy.ops.render.render(write_still=True)
        return Image.open(folder + "/icon.png").convert("RGBA")


def _inked(photograph):
    """A dark line around the item and a soft shadow under it. Through glass they are only a tint."""
    body = photograph.getchannel("A").point(lambda alpha: min(255, alpha * 12))
    line = body.filter(ImageFilter.GaussianBlur(ZOOM * .78)).point(lambda alpha: min(255, max(0, alpha - 12) * 9))
    shadow = ImageChops.offset(line, ZOOM // 2, ZOOM * 2 // 3).filter(ImageFilter.GaussianBlur(ZOOM * .5))
    ink = np.maximum(np.asarray(line) * .96, np.asarray(shadow) * .45) * (1 - np.asarray(body) / 255 * .7)
    icon = Image.new("RGBA", photograph.size, OUTLINE)
    icon.putalpha(Image.fromarray(ink.astype("uint8")))
    sharpened = photograph.convert("RGB").filter(ImageFilter.UnsharpMask(ZOOM, 35, 0))
    sharpened.putalpha(photograph.getchannel("A"))
    return Image.alpha_composite(icon, sharpened)


def make(names=()):
    folder = ROOT / "build" / "draft" if os.environ.get("ART_DRAFT") else PICTURES
    _studio()
    save(Image.new("RGBA", (SIZE, SIZE)), "vacio.png", (SIZE, SIZE), folder)
    for name in names or POSES:
        posed = _posed(name)
        save(_inked(_photograph()), f"{name}.png", (SIZE, SIZE), folder)
        remove(posed)
        print("made", name)
