"""From the passes of a render to a painted picture. Every step goes by canvas position, so that pieces match."""
import numpy as np
from PIL import Image
from scipy import ndimage

from . import filters
from .camera import Camera
from .filters import blur, ease
from .grade import current
from .nodes import rgb

LUMINANCE = np.array((.3, .56, .14), "f4")


def _colour(code):
    return np.array(rgb(code)[:3], "f4")


def _brightness(pixels):
    return (pixels @ LUMINANCE)[..., None]


def clean_light(passes):
    """The light of the surfaces without its noise, with grime in the corners. Colour and grain are left untouched."""
    guide = filters.surface_guide(passes["Normal"], passes["Depth"])
    levels = 4 if passes.scale > 1.5 else 3
    matt, shiny = passes["DiffCol"], passes["GlossCol"] + .02
    rest = passes["Combined"][..., :3] - matt * (passes["DiffDir"] + passes["DiffInd"]) - passes["Emit"]
    known = (matt.max(2) * 30).clip(0, 1)
    direct = filters.denoise(passes["DiffDir"], guide, known, levels, 14, 14)
    bounced = filters.denoise(passes["DiffInd"], guide, known, levels + 1, 300, 7)
    gleam = filters.denoise(rest.clip(0) / shiny, guide, (shiny.max(2) * 4).clip(0, 1) * (passes.alpha[..., 0] > 0),
                            levels - 1, 12, 30)
    openness = filters.denoise(passes["AO"], guide, passes.alpha[..., 0], 2, 300, 7)[..., :1]
    dirt = current.grime * (1 - ease(openness / passes.alpha.clip(.05), .15, .95))
    light = matt * (direct + bounced) * (1 - dirt * np.array((.72, .8, .82), "f4")) + gleam * shiny + passes["Emit"]
    return _through_glass(light, passes) if passes.sheer.any() else light


def _through_glass(light, passes):
    """Behind glass even the guiding passes are noisy, so there the light itself is smoothed."""
    flat = filters.surface_guide(np.zeros_like(light), np.ones_like(passes.alpha))
    smoothed = filters.denoise(light, flat, passes.sheer[..., 0] > .5, 3, 30, 0)
    if passes.bare:
        passes.alpha = passes.alpha + (blur(passes.alpha, 1.2) - passes.alpha) * (passes.sheer > .99)
    return light + (smoothed - light) * passes.sheer


def gather(passes, air=None):
    """All the light that reaches the eye: surfaces, haze, sky and lit dust. A bare render keeps only its surfaces."""
    light = clean_light(passes)
    if current.haze_distance:
        thickness = 1 - np.exp(-passes.distance / current.haze_distance)
        light += (_colour(current.haze) * passes.alpha - light) * thickness
    light = light / passes.alpha.clip(.02) if passes.bare else light + passes["Env"]
    if air:
        light += air.veil(passes)
    return light.clip(0) * 2 ** current.exposure


def glare(light):
    """The part of the light that blooms."""
    return np.minimum(light, 12) * ease(_brightness(light), .45, 2.2)


def bloom(bright, scale, mode="nearest"):
    return current.bloom * sum(blur(bright, radius * scale, mode) * share
                               for radius, share in ((2.5, .5), (9, .6), (28, .8)))


def tone(light, passes):
    """A film curve, cool darks and warm lights, and a vignette."""
    x, y = passes.canvas()
    away = (((x - 240) / 284) ** 2 + ((y - 160) / 192) ** 2).clip(0, 2)[..., None]
    light = light * (1 - current.vignette * .5 * away ** 1.3 * np.array((1, 1, .9), "f4")).clip(.05) * .8
    light = light * (1 + (current.boost - 1) / (1 + _brightness(light) / .14))
    cool = _colour(current.shadows) ** .16
    light = light * (1 + current.lift * np.exp(-_brightness(light) / .075) * cool / (cool @ LUMINANCE))
    light = light + (_brightness(light) - light) * .13
    shown = (light * (2.51 * light + .14) / (light * (2.43 * light + .78) + .16)).clip(0, 1) ** (1 / 2.2)
    shown = shown + (ease(shown, 0, 1) - shown) * (current.contrast - .9) * 1.5
    level = _brightness(shown)
    shown = level + (shown - level) * current.saturation
    warm = _colour(current.lights) ** (1 / 2.2)
    shown = shown * (1 + (warm / (warm @ LUMINANCE) - 1) * level * .3)
    return (shown + (1 - level) ** 4 * _colour(current.shadows) ** (1 / 2.2) * .2).clip(0, 1).astype("f4")


def _outlines(passes):
    """1 on the near side of a step in depth."""
    nearness = 1 / passes.distance[..., 0].clip(.02) * passes.alpha[..., 0]
    step = -ndimage.gaussian_laplace(nearness, .45 * max(passes.scale, 1.6)) / (nearness + 1e-3)
    near = np.exp(-passes.distance[..., 0] / (current.haze_distance * .08 or 60))
    depth = np.log(passes["Depth"].clip(.01, 1e5))
    solid = ndimage.maximum_filter(depth, (3, 3, 1)) - ndimage.minimum_filter(depth, (3, 3, 1)) > .004
    return (ease(step, .003, .03) * near)[..., None] * solid * (1 - passes.sheer)


def _bristles(passes, direction):
    """Streaks along the picture's grain, of about unit spread."""
    x, y = (c * passes.scale / 1.5 for c in passes.canvas())
    specks = np.random.default_rng(3).standard_normal((256, 256)).astype("f4")
    return sum(specks[(y + direction[1] * t).astype(int) & 255, (x + direction[0] * t).astype(int) & 255]
               for t in np.arange(-5, 6, dtype="f4"))[..., None] / 3.3


def _defocused(shown, passes):
    """Depth of field, done here because tracing it would take many more samples. What is sharp does not bleed."""
    camera = Camera.current
    if not camera.far_blur:
        return shown
    spread = camera.far_blur * passes.scale * .5 * np.abs(1 - camera.sharp_at / passes["Depth"].clip(.02))
    for sigma in (1, 2, 4):
        share = blur(ease(spread, sigma * .5, sigma), .7)
        shown = shown + (blur(shown * share, sigma) / (blur(share, sigma) + 1e-4) - shown) * share
    return shown


def paint(shown, passes):
    """Brushwork, broader in the distance and kept off whatever is marked crisp; then accents on the outlines."""
    crisp = blur(ndimage.maximum_filter(passes.crisp.clip(0, 1), (3, 3, 1)), .8)
    if current.paint:
        direction = filters.flow(shown, 1.6 * passes.scale)
        far = np.maximum(ease(passes.distance, 25, 200), 1 - passes.alpha) * (not passes.bare)
        painted = filters.strokes(shown, direction, (1.75 + .9 * far) * passes.scale * current.paint ** .5)
        painted *= 1 + .013 * blur(_bristles(passes, direction), .6) * min(1, passes.scale / 2)
        shown = shown + (painted - shown) * min(.9, .72 * current.paint) * (1 - crisp)
    shown = shown * (1 - current.ink * _outlines(passes) * (1 - crisp) * np.array((.85, 1, 1), "f4"))
    level = _brightness(shown)
    fine, broad = level - blur(level, 1), level - blur(level, 3 * passes.scale)
    return _defocused((shown + .16 * passes.scale * fine + .1 * broad).clip(0, 1), passes)


def develop(passes):
    """The finished RGB of a render that stands alone. Of a bare render it is not premultiplied by `passes.alpha`."""
    light = gather(passes)
    return paint(tone(light + bloom(glare(light), passes.scale), passes), passes)


def picture(pixels):
    return Image.fromarray((pixels.clip(0, 1) * 255).round().astype("uint8"))
