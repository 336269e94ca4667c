"""Paints a room's background, and each of its changeable pictures as a layer that lies on it without a seam."""
import functools
from typing import NamedTuple

import bpy
import numpy as np
from PIL import Image
from scipy import ndimage

from . import finish, render
from .air import Air
from .camera import Box
from .filters import blur, ease
from .grade import current
from .placement import FRAME, STAGE, cropped
from .scene import family
from .states import Change, applied, as_subject, setting, show

GLASS_EFFORT = 4


class Shot(NamedTuple):
    """A window in one state: its passes, and its colours before and after the brushwork."""
    passes: render.Passes
    smooth: np.ndarray
    painted: np.ndarray


class Layer(NamedTuple):
    """Premultiplied colour and alpha over a window of the canvas."""
    window: Box
    colour: np.ndarray
    alpha: np.ndarray


def _grown(mask, pixels):
    return ndimage.maximum_filter(mask, (2 * pixels + 1, 2 * pixels + 1, 1))


class Easel:
    def __init__(self, scale, samples, overpaints, warn):
        self.scale, self.samples, self.overpaints, self.warn = scale, samples, overpaints, warn
        self.states = {}

    def _trace(self, window):
        return render.trace(window, self.scale, self.samples, STAGE)

    @functools.cached_property
    def _frame(self):
        """The background's passes, air, light, glare and bloom."""
        passes = self._trace(FRAME)
        air = Air(passes) if current.shafts else None
        light = finish.gather(passes, air)
        current.boost = float(np.clip(current.floor / (np.percentile(light @ finish.LUMINANCE, 60) + 1e-5), 1, 3.2))
        glare = finish.glare(light)
        return passes, air, light, glare, finish.bloom(glare, self.scale)

    @functools.cached_property
    def background(self):
        passes, _, light, _, bloom = self._frame
        return self._finished(passes, light + bloom)

    def _crop(self, pixels, window, mode="edge"):
        return cropped(pixels, FRAME, window, self.scale, mode)

    def _finished(self, passes, light):
        smooth = finish.tone(light, passes)
        shot = Shot(passes, smooth, finish.paint(smooth, passes))
        if passes.bare or self._overpaint is None:
            return shot
        over = self._crop(self._overpaint, passes.box, "zero")
        return Shot(passes, *(pixels + (over[..., :3] - pixels) * over[..., 3:] for pixels in shot[1:]))

    @functools.cached_property
    def _overpaint(self):
        if not self.overpaints:
            return None
        sheet = Image.new("RGBA", (FRAME.width * 2, FRAME.height * 2))
        for draw in self.overpaints:
            draw(sheet, lambda x, y: ((x - FRAME.left) * 2, (y - FRAME.top) * 2))
        return np.asarray(sheet.resize((FRAME.width * self.scale, FRAME.height * self.scale), Image.LANCZOS),
                          "f4") / 255

    def shot(self, window, changes, subject=()):
        whole, air, _, glare, bloom = self._frame
        with applied(changes), as_subject(subject):
            passes = self._trace(window)
            if (passes.sheer - self._crop(whole.sheer, window)).mean() > .02:
                passes = render.trace(window, self.scale, self.samples * GLASS_EFFORT, STAGE)
        light = finish.gather(passes, air)
        more = finish.bloom(finish.glare(light) - self._crop(glare, window), self.scale, "constant")
        return self._finished(passes, (light + self._crop(bloom, window) + more).clip(0))

    def beneath(self, window, layers=()):
        """What the game shows in the window: the background under those layers."""
        pixels = self._crop(self.background.painted, window)
        for layer in layers:
            colour, alpha = (cropped(part, layer.window, window, self.scale, "zero") for part in layer[1:])
            pixels = pixels * (1 - alpha) + colour
        return pixels

    def _state(self, window, changes):
        """A shot that is kept, since the next picture often lies on this one."""
        key = (window, *changes)
        if key not in self.states:
            self.states[key] = self.shot(window, changes)
        return self.states[key]

    def _before(self, window, changes):
        """Depth and unbrushed colour of the window in the state that a picture lies on."""
        if changes:
            shot = self._state(window, changes)
            return shot.passes.distance, shot.smooth
        return self._crop(self.background.passes.distance, window), self._crop(self.background.smooth, window)

    def _check(self, mask, inset, message):
        if (mask * (inset < -.75) * (inset > -3)).sum() > 4 * self.scale ** 2:
            self.warn(message)

    def patch(self, place, under, layers, changes, feather, opaque):
        """Things that have changed run right up to the edge; a change of light fades out before it."""
        window = place.window()
        shot, (distance, smooth) = self._state(window, under + changes), self._before(window, under)
        inset = place.inset(*shot.passes.canvas())
        in_frame = self._crop(np.ones_like(self.background.passes.alpha), window, "zero")
        moved = (np.abs(shot.passes.distance - distance) > .002 * distance + .001).astype("f4")
        self._check(ndimage.minimum_filter(moved, (3, 3, 1)) * in_frame, inset, "what changes runs out of the box")
        moved = blur(_grown(moved, self.scale), .6 * self.scale)
        feather = feather or min(14, .16 * min(place.width, place.height))
        share = np.maximum(ease(inset, .5, feather + .5), moved * ease(inset, 0, 1))
        if opaque:
            below = self.beneath(window, layers)
            return Layer(window, below + (shot.painted - below) * share, (inset > -1).astype("f4"))
        relit = ease(blur(np.abs(shot.smooth - smooth).max(2, keepdims=True), 1.5 * self.scale), .006, .025)
        alpha = share * np.maximum(relit, moved)
        return Layer(window, shot.painted * alpha, alpha)

    def cutout(self, place, under, things, shadow, occluded):
        window = place.window()
        shot, (_, smooth) = self.shot(window, under + [show(things)], things), self._before(window, under)
        inset, cover = place.inset(*shot.passes.canvas()), shot.passes.subject
        clear = 1 - _grown(cover, 1)
        lit, shaded = (blur(pixels.mean(2, keepdims=True) * clear, .6 * self.scale) + 1e-4
                       for pixels in (smooth, shot.smooth))
        dark = ((.975 - shaded / lit) * shadow).clip(0, .9)
        dark *= ease(inset, 0, min(7, .14 * min(place.width, place.height)))
        dark *= self._crop(np.ones_like(self.background.passes.alpha), window, "zero")
        if occluded:
            self._check(cover, inset, "is clipped by its box")
            colour = np.clip(shot.painted - (1 - cover) * smooth * (1 - dark), 0, cover)
        else:
            _, colour, cover = self.sprite(place, under, things)
        if cover.max() < .5:
            self.warn("shows nothing: is it hidden behind something, or outside its box?")
        return Layer(window, colour, cover + (1 - cover) * dark)

    def sprite(self, place, changes, things):
        """The room still lights the things and is mirrored in them, but is not seen."""
        air = self._frame[1]
        window, own, settings = place.window(), set(family(things)), bpy.context.scene.render
        alone = Change(lambda: [(settings, "film_transparent", True)] + [
            (obj, "visible_camera", False) for obj in bpy.context.scene.objects if obj not in own])
        with applied([show(things), *changes, alone]):
            passes = render.trace(window, self.scale, self.samples * (3 if window.width < 130 else 1), STAGE)
        light = finish.gather(passes, air)
        spread = blur(light * passes.alpha, 1.5) / (blur(passes.alpha, 1.5) + 1e-5)
        shot = self._finished(passes, np.where(passes.alpha > .15, light, spread))
        self._check(passes.alpha, place.inset(*passes.canvas()), "is clipped by its box")
        if passes.alpha.max() < .2:
            self.warn("shows nothing: is it outside its box?")
        return Layer(window, shot.painted * passes.alpha, passes.alpha)

    def cover(self, place, under, layers, things):
        window = place.window()
        pixels = self.beneath(window, layers)
        alpha = np.ones_like(pixels[..., :1])
        if things:
            with applied([*under, setting(bpy.context.scene.cycles, max_bounces=0)]), as_subject(things):
                alpha = self._trace(window).subject
        return Layer(window, pixels * alpha, alpha)
