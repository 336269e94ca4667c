"""A dip pen and a watercolour brush: lines that swell and waver, hatching, and washes that pool at their edges."""

import contextlib
import functools

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import paper, paths
from .palette import INK

LETTER_FONT = "OldStandard-Bold.ttf"


class Pen:
    """Draws on a transparent sheet of `size` pixels, in the coordinates of `view` (fitted and centred)."""

    def __init__(self, size, view, colour=INK, washes=True, rough=1.0, seed=1, origin=(0, 0)):
        self.size, self.colour, self.washes, self.rough = size, tuple(colour[:3]), washes, rough
        self.random = np.random.default_rng(seed)
        sheet = np.array(size) * (4 if max(size) < 400 else 2)
        self._unit = min(sheet / view)
        self._axes = np.eye(2) * self._unit
        self._origin = (sheet - np.array(view) * self._unit) / 2 + np.array(origin) * self._unit
        self._ink = Image.new("L", tuple(sheet.tolist()))
        self._paint = Image.new("RGBA", self._ink.size)
        self._draw = ImageDraw.Draw(self._ink)

    @contextlib.contextmanager
    def at(self, x, y, scale=1.0, turn=0.0, flip=False):
        """Move the origin for the strokes inside; `turn` is in degrees clockwise."""
        saved = self._axes, self._origin
        cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
        self._origin = self._pixels([(x, y)])[0]
        self._axes = self._axes @ np.array([[cos, -sin], [sin, cos]]) @ np.diag([-scale if flip else scale, scale])
        yield
        self._axes, self._origin = saved

    def place(self, symbol, x, y, width, turn=0.0, flip=False, **details):
        """Draw a `@drawing` centred on (x, y)."""
        with self.at(x, y, width / symbol.view[0], turn, flip), self.at(-symbol.view[0] / 2, -symbol.view[1] / 2):
            symbol.draw(self, **details)

    def line(self, path, width=1.0, erase=False):
        """A stroke. With a list of widths it swells and thins through them from end to end."""
        widest = np.max(width)
        spine, along = paths.resampled(path, max(min(widest * 0.4, 1), 1.5 / self._scale))
        if np.ndim(width):
            widths = np.interp(along, np.linspace(0, along[-1], len(width)), width)
        else:
            landing = np.minimum(1, 0.55 + np.minimum(along, along[::-1] * 0.6) / (5 * width))
            pressure = landing * (1 + 0.17 * self._waver(along, 7 + 3 * width))
            widths = width * (1 + (pressure - 1) * self.rough * min(1, 2.5 / width))
        spine, radii = self._pixels(self._shaken(spine, along)), widths * self._scale / 2
        heading = np.gradient(spine, axis=0)
        side = heading[:, ::-1] * (1, -1) / (np.hypot(*heading.T)[:, None] + 1e-9) * radii[:, None]
        left, right, value = spine + side, spine - side, 0 if erase else 255
        for quad in np.hstack([left[:-1], left[1:], right[1:], right[:-1]]).tolist():
            self._draw.polygon(quad, value)
        for disc in np.hstack([spine - radii[:, None], spine + radii[:, None]]).tolist():
            self._draw.ellipse(disc, value)

    def lines(self, strokes, width=1.0, erase=False):
        """Several strokes, written as paths with ";" between them."""
        for stroke in strokes.split(";"):
            self.line(stroke, width, erase)

    def dashes(self, path, width=1.0, dash=4.0, gap=3.0):
        spine, along = paths.resampled(path, dash / 6)
        self._runs(spine, along % (dash + gap) < dash, width)

    def solid(self, shape, erase=False):
        outline = self._pixels(self._shaken(*paths.resampled(shape, 1.5 / self._scale)))
        self._draw.polygon(outline.ravel().tolist(), 0 if erase else 255)

    def dot(self, x, y, radius, erase=False):
        self._draw.polygon(self._pixels(paths.oval(x, y, radius)).ravel().tolist(), 0 if erase else 255)

    def shape(self, shape, width=1.0, wash=None, strength=0.6):
        """An outlined, optionally tinted shape that hides whatever was drawn behind it."""
        outline = self._pixels(shape).ravel().tolist()
        self._draw.polygon(outline, 0)
        ImageDraw.Draw(self._paint).polygon(outline, (0, 0, 0, 0))
        if wash:
            self.wash(shape, wash, strength)
        self.line(shape, width)

    def hatch(self, shape, gap=2.5, angle=40, width=0.5):
        """Shade a shape with quick parallel strokes at a bearing of `angle`."""
        outline = paths.points(shape)
        centre, reach = (outline.min(0) + outline.max(0)) / 2, np.hypot(*np.ptp(outline, axis=0)) / 2
        mask, corner = self._mask(outline, 2)
        for offset in np.arange(-reach, reach, gap):
            middle = paths.polar(*centre, offset + self.random.normal(0, gap * 0.1), angle + 90)
            spine = np.column_stack(paths.polar(*middle, np.arange(-reach, reach, 0.4), angle + self.random.normal()))
            x, y = np.clip(self._pixels(spine) - corner, 0, np.array(mask.shape[::-1]) - 1).astype(int).T
            self._runs(spine, mask[y, x] > 0.5, width)

    def wash(self, shape, colour, strength=0.5, bleed=0.0):
        """Watercolour. It pools along its edge, unless it is left to `bleed` that far into wet paper."""
        if not self.washes:
            return
        slip = self.random.normal(0, 0.35, 2) * self.rough
        mask, corner = self._mask(paths.points(shape) + slip, int(3 * (bleed + 1) * self._scale) + 2)
        size, seed = mask.shape[::-1], self.random.integers(1 << 30)
        cloud = paper.noise(size, 14 * self._unit, seed, 4)
        mask = paper.blurred(mask, (bleed or 0.25) * self._scale)
        pooled = 0.85 + 0.16 * cloud + (0 if bleed else 0.8 * (1 - paper.blurred(mask, self._unit)))
        layer = Image.new("RGBA", size, tuple(colour))
        layer.putalpha(paper.to_image(255 * strength * mask * pooled))
        frame = (*corner.tolist(), *(corner + size).tolist())
        self._paint.paste(Image.alpha_composite(self._paint.crop(frame), layer), frame)

    def letters(self, text, x, y, size, font=LETTER_FONT):
        """Upright printed letters, centred on (x, y)."""
        face = ImageFont.truetype(str(font), round(size * self._scale))
        self._draw.text(tuple(self._pixels([(x, y)])[0]), text, 255, face, anchor="mm")

    def image(self, grain=0.0):
        """The drawing as RGBA. `grain` from 0 to 1 lets the ink run thin here and there, as it does on paper."""
        cover = np.asarray(self._ink.resize(self.size, Image.LANCZOS), np.float32)
        if grain:
            unit = self._unit * self.size[0] / self._ink.width
            flow = 0.06 * paper.noise(self.size, 9 * unit, 5, 3) + 0.05 * paper.noise(self.size, 0.8 * unit, 6)
            cover = cover * np.clip(1 + grain * (flow - 0.07), 0, 1)
        ink = Image.new("RGBA", self.size, self.colour)
        ink.putalpha(paper.to_image(cover))
        # Even the clear pixels take the ink's colour, so that filtering the picture leaves no dark fringe.
        result = np.array(Image.alpha_composite(self._paint.resize(self.size, Image.LANCZOS), ink))
        result[result[..., 3] == 0, :3] = self.colour
        return Image.fromarray(result)

    @property
    def _scale(self):
        return np.hypot(*self._axes[0])

    def _pixels(self, path):
        return paths.points(path) @ self._axes.T + self._origin

    def _waver(self, along, wavelength):
        phases = self.random.uniform(0, 2 * np.pi, 3)
        return sum(np.sin(along / wavelength * rate + phase) / rate for rate, phase in zip((1.3, 2.3, 4.1), phases))

    def _shaken(self, spine, along):
        return spine + 0.3 * self.rough * np.column_stack([self._waver(along, 16), self._waver(along, 16)])

    def _mask(self, shape, margin):
        outline = self._pixels(shape)
        corner = outline.min(0).astype(int) - margin
        size = tuple((outline.max(0).astype(int) + margin - corner).tolist())
        return paper.mask_of(size, outline - corner, 1), corner

    def _runs(self, spine, drawn, width):
        edges = np.flatnonzero(np.diff(np.concatenate([[0], drawn, [0]])))
        for start, end in edges.reshape(-1, 2):
            if end - start > 2:
                self.line(spine[start:end], width)


def drawing(width=100, height=100, washes=False):
    """Turn `draw(pen, **details)` into `picture(size, colour, **details)`, which returns a transparent RGBA image.

    `size` is (width, height) in pixels, or the width alone. The result can also be given to `Pen.place`.
    """
    def decorate(draw):
        @functools.wraps(draw)
        def picture(size, colour=INK, washes=washes, rough=1.0, **details):
            size = tuple(size) if np.ndim(size) else (size, size * height / width)
            pen = Pen((round(size[0]), round(size[1])), (width, height), colour, washes, rough)
            draw(pen, **details)
            return pen.image()
        picture.draw, picture.view = draw, (width, height)
        return picture
    return decorate
