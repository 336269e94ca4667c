"""A supersampled surface to paint on through masks, measured in canvas pixels."""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFont
from scipy import ndimage

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from ink import output  # noqa: E402

RYE = ART / "fonts" / "Rye.ttf"
TRIBUN = "TribunADFStd-Bold.otf"
OLD_ITALIC = "OldStandard-Italic.ttf"


def rgb(colour):
    """A "#rrggbb" colour as three numbers from 0 to 1; arrays of colour pass through."""
    return np.array(ImageColor.getrgb(colour), np.float32) / 255 if isinstance(colour, str) else colour


def ramp(values, *colours, stops=None):
    """Colour each value from 0 to 1 along a gradient."""
    stops = np.linspace(0, 1, len(colours)) if stops is None else stops
    channels = np.array([rgb(colour) for colour in colours]).T
    return np.stack([np.interp(values, stops, channel) for channel in channels], -1).astype(np.float32)


def to_image(colour, alpha):
    """Arrays of colour and opacity as an RGBA picture."""
    return Image.fromarray((np.dstack([colour, alpha]).clip(0, 1) * 255 + 0.5).astype(np.uint8))


class Plate:
    """Colour and opacity, with the masks and noises to fill them. `x` and `y` hold every sample's place."""

    def __init__(self, width, height, scale=8, seed=1):
        self.size, self.scale = (width, height), scale
        self.shape = (height * scale, width * scale)
        self.y, self.x = (np.indices(self.shape, np.float32) + 0.5) / scale
        self.colour = np.zeros(self.shape + (3,), np.float32)
        self.alpha = np.zeros(self.shape, np.float32)
        self.random = np.random.default_rng(seed)

    def _blank(self):
        image = Image.new("1", self.shape[::-1])
        return image, ImageDraw.Draw(image)

    def _samples(self, path):
        return [tuple(point) for point in np.array(path, float) * self.scale]

    def fill(self, *paths):
        """The mask inside the paths."""
        image, draw = self._blank()
        for path in paths:
            draw.polygon(self._samples(path), fill=1)
        return np.array(image)

    def stroke(self, width, *paths):
        """The mask of round-ended lines along the paths."""
        image, draw = self._blank()
        half = width * self.scale / 2
        for points in map(self._samples, paths):
            draw.line(points, fill=1, width=max(1, round(2 * half)))
            for x, y in points if half > 1 else ():
                draw.ellipse([x - half + 0.5, y - half + 0.5, x + half - 0.5, y + half - 0.5], fill=1)
        return np.array(image)

    def disc(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) < radius

    def text(self, words, x, y, size, face=RYE, anchor="mm"):
        """The mask of one line of lettering."""
        image = Image.new("L", self.shape[::-1])
        font = ImageFont.truetype(str(face), round(size * self.scale))
        ImageDraw.Draw(image).text((x * self.scale, y * self.scale), words, 255, font, anchor)
        return np.array(image) > 120

    def depth(self, mask):
        """How far inside the mask each sample lies."""
        return (ndimage.distance_transform_edt(np.pad(mask, 1))[1:-1, 1:-1] / self.scale).astype(np.float32)

    def grown(self, mask, by):
        return ndimage.distance_transform_edt(~mask) <= by * self.scale

    def blurred(self, field, radius):
        return ndimage.gaussian_filter(field.astype(np.float32), radius * self.scale)

    def shifted(self, field, right, down):
        return ndimage.shift(field, (round(down * self.scale), round(right * self.scale)), order=0)

    def noise(self, width, height=None, octaves=3):
        """Cloudy noise about 0, mostly within 1, whose largest features are `width` by `height`."""
        total = np.zeros(self.shape, np.float32)
        for octave in range(octaves):
            cells = [int(side / feature * 2**octave) + 2 for side, feature in zip(self.size, (width, height or width))]
            coarse = Image.fromarray(self.random.normal(size=cells[::-1]).astype(np.float32))
            total += np.array(coarse.resize(self.shape[::-1], Image.BICUBIC)) * 0.5 * 0.6**octave
        return total

    def paint(self, mask, colour, opacity=1.0):
        """Lay colour over what is there; the mask may be soft."""
        cover = np.clip(mask * np.float32(opacity), 0, 1)
        self.alpha += cover * (1 - self.alpha)
        self.colour += (rgb(colour) - self.colour) * (cover / np.maximum(self.alpha, 1e-6))[..., None]

    def stain(self, amount, colour):
        """Darken towards a colour, leaving the opacity alone."""
        self.colour *= 1 + (rgb(colour) - 1) * np.clip(amount, 0, 1).astype(np.float32)[..., None]

    def image(self):
        return to_image(self.colour, self.alpha)

    def save(self, name):
        output.save(self.image(), name, self.size)
