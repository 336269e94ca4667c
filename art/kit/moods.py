"""A sky, a light and a grade for each level. The outdoor moods return their sun and take `towards` (where it shines),
`power`, `ambient` (the strength of the sky's fill), `clouds` (which of the skies, a number) and any field of `Sky`."""
import dataclasses
import hashlib
import math
import os
from pathlib import Path

import bpy
import numpy as np

from .camera import Camera
from .chance import rnd
from .grade import grade
from .lights import fill, lamp, sun
from .nature import palette, sky
from .nature.sky import Sky
from .nodes import Nodes
from .textures import CACHE, from_pixels

GOLDEN = Sky("fbd49a f2c79c b4c2b4 68a2b4 3f78a2 2b5488", "77749a a3889f e0a290 fbcf98 fff0cc", "ffdca0", (-60, 14))
SMOKY = Sky("e4bc78 c4a07c 8c8c8c 64727e 485868", "303846 4c5462 77767a b4a08a f0d8a4", "f8d890", (-48, 16), .45, 0, .9)
DUSK = Sky("ffb45e f0805c b4587a 62478a 2c3068 171c44", "2e2850 5a3a68 b0506e f58a5c ffd890", "ffd080", (-36, 2), 0,
           .75, stars=500)
DAWN = Sky("fde6c0 f4d4c0 b4d0d0 7cb4cc 5490c0", "8490b8 aca8c8 e8c0bc ffe4c8 fff8e6", "fff0c8", (60, 10), .8, .55)


def _painting(look, variant):
    """The sky as light: brightened so that the finish's tone curve brings it back to the colours painted."""
    key = hashlib.sha1(f"{look}{variant}{Path(sky.__file__).read_text()}".encode()).hexdigest()[:12]
    path = CACHE / f"sky-{key}.npy"
    if not path.exists():
        CACHE.mkdir(exist_ok=True)
        partial = path.with_suffix(f".{os.getpid()}.npy")
        np.save(partial, sky.paint(look, variant).astype("f2"))
        partial.rename(path)
    light = np.geomspace(1e-4, 8, 400)
    shown = light * (2.51 * light + .12) / (light * (2.43 * light + .75) + .16)
    pixels = np.interp(np.load(path).astype("f4") ** 2.2 * .9, shown, light / .8)
    return from_pixels(np.dstack((pixels, np.ones(pixels.shape[:2]))))


def heavens(look, low, high, ambient=1, clouds=None, **changes):
    """Shows a painted sky, and fills the shadows with a plain one that runs from `low` to `high`."""
    n = Nodes(bpy.context.scene.world)
    x, y, z = n.split(n.add("TexCoord").outputs["Generated"])
    across = n.math("PINGPONG", n.math("MULTIPLY_ADD", n.math("ARCTAN2", x, y), 90 / math.pi / sky.SPAN, .5), 1)
    up = n.math("MULTIPLY", n.math("ARCSINE", z), 180 / math.pi / sky.TOP)
    up = n.math("PINGPONG", n.math("MAXIMUM", up, 0), 1)
    image = _painting(dataclasses.replace(look, **changes), rnd.randrange(8) if clouds is None else clouds)
    seen = n.image(image, n.add("CombineXYZ", {0: across, 1: up}).outputs[0], extension="EXTEND").outputs[0]
    path = n.add("LightPath").outputs
    shown = n.math("MAXIMUM", path["Is Camera Ray"], path["Is Glossy Ray"])
    lighting = n.add("Background", {0: n.ramp(z, (0, low), (.45, high)), 1: ambient}).outputs[0]
    n.feed(n.tree.nodes["World Output"], {0: n.blend(shown, lighting, n.add("Background", {0: seen}).outputs[0])})


def town(towards=(.78, .48, -.34), power=5.4, ambient=.8, **weather):
    """Golden hour."""
    palette.now = palette.TOWN
    heavens(GOLDEN, "d8b8a4", "84a0d4", ambient, **weather)
    grade(haze="dcb4a4", haze_distance=1300)
    return sun(towards, "ffd49c", power)


def camp(towards=(.76, .36, -.5), power=4.6, ambient=.85, **weather):
    """Smoke and low cloud, with a sulphurous sun breaking through."""
    palette.now = palette.CAMP
    heavens(SMOKY, "b0a490", "94a8c4", ambient, **weather)
    grade(haze="a89884", haze_distance=900, shadows="24404e", lights="ffe8b4", contrast=1.12)
    return sun(towards, "ffe0ac", power, 9)


def sands(towards=(.9, .12, -.3), power=6, ambient=.75, **weather):
    """Dusk: the last red light, and violet shadows."""
    palette.now = palette.SANDS
    heavens(DUSK, "b890b0", "7488d8", ambient, **weather)
    grade(haze="c87880", haze_distance=1200, shadows="34286e", lights="ffd8b0")
    return sun(towards, "ffbc78", power, 2)


def stable(towards=(-.8, .44, -.36), power=4.8, ambient=.85, **weather):
    """Early morning, from the right."""
    palette.now = palette.STABLE
    heavens(DAWN, "e0d4cc", "98b8e0", ambient, **weather)
    grade(haze="c8ccd8", haze_distance=1100, shadows="2c4868", lights="fff4dc")
    return sun(towards, "ffeccc", power)


def _plain_world(colour, strength):
    n = Nodes(bpy.context.scene.world)
    n.feed(n.tree.nodes["World Output"], {0: n.add("Background", {0: colour, 1: strength}).outputs[0]})


def grotto(torch=(150, 120, 5.6), watts=340, cool=1, ambient=1):
    """Amber from a torch at (canvas x, canvas y, depth), against turquoise from its far side and a violet fill.
    Returns the torch's lamp, if there is one."""
    cam, palette.now = Camera.current, palette.GROTTO
    _plain_world("000000", 0)
    grade(haze="28486c", haze_distance=80, shadows="2c2470", lights="ffe4b8", bloom=.35, vignette=.42,
          contrast=1.1)
    side = 1 if not torch or torch[0] < 240 else -1
    fill(cam.at(240 + side * 170, 90, 3.6), cam.at(240 + side * 40, 150, 9), "48c8d8", 130 * cool, 1)
    fill(cam.at(240, -160, 1), cam.at(240, 190, 8), "7c80d8", 48 * ambient, 2)
    return torch and lamp(cam.at(*torch), "ffb458", watts, .12)


def interior(level="town", towards=(.8, .42, -.36), power=9, ambient=110, **weather):
    """The level's sky and a strong sun for the windows, and `ambient` watts of cool fill from beside the camera.
    The room adds its own lamp."""
    cam = Camera.current
    light = globals()[level](towards, power, **weather)
    grade(shafts=1)
    fill(cam.at(110, 70, .5), cam.at(260, 170, 4), "a4b8dc", ambient, 1.6)
    return light


def close_up(level="town", indoors=False, towards=(.6, .55, -.58), power=3.6, **weather):
    """Raking light on something near, whether on a wall or a table. Indoors and in the grotto it is a lamp's."""
    if level == "grotto" or indoors:
        palette.now = getattr(palette, level.upper())
        _plain_world("5080a8" if level == "grotto" else "8c9cc4", .55)
        grade(haze_distance=0, vignette=.42)
        return sun(towards, "ffd088" if level == "grotto" else "ffd4a0", power * (1.4 if level == "grotto" else 1), 10)
    return globals()[level](towards, power, **weather)
