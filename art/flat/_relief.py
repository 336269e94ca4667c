"""Leather, brass and paper built up as a height field, then lit from the upper left like the rooms."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from _paths import spaced
from _plate import Plate, ramp, rgb, to_image

LIGHT = np.array([-0.42, -0.62, 0.66], np.float32)
HALFWAY = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))
OUTLINE = "#190d07"


@dataclass(frozen=True)
class Material:
    """`worn` shows through in patches and on edges; `grain` is the height of the surface's texture."""

    colour: str
    worn: str
    grain: float = 0.05
    gloss: float = 0.22
    metal: float = 0.0


DARK_LEATHER = Material("#38200f", "#6b4020")
SADDLE = Material("#8e4c1f", "#c98a45")
TAN = Material("#b3702f", "#e2ad66")
SUEDE = Material("#b99565", "#cdb083", 0.04, 0.02)
OXBLOOD = Material("#7a1c14", "#b24a2c")
TEAL = Material("#17504f", "#3a827a")
PAPER = Material("#efdcae", "#dcc088", 0.015, 0.0)
BONE = Material("#fbf0d2", "#efdcae", 0.008, 0.3)
BRASS = Material("#ffffff", "#e8dcc4", 0.012, 0.6, 1.0)
IRON = Material("#77808a", "#aab0b2", 0.03, 0.7)


class Relief(Plate):
    """A plate with thickness: each piece is laid on top of the ones before it."""

    def __init__(self, width, height, scale=8, seed=1):
        super().__init__(width, height, scale, seed)
        self.height, self.grain, self.gloss, self.metal = np.zeros((4,) + self.shape, np.float32)
        self.mottle = self.noise(9, octaves=5)
        self.pores = self.noise(0.8, octaves=2)

    def lay(self, mask, material, thickness=1.0, bevel=1.0, faceted=False):
        """Add a piece whose edge rises over `bevel` pixels; a negative thickness sinks it."""
        depth = self.depth(mask)
        rise = np.minimum(depth / bevel, 1)
        self.height += thickness * (rise if faceted else np.sin(rise * np.pi / 2))
        wear = 0.25 + 0.3 * self.mottle + 0.1 * self.pores + np.exp(-depth / 1.1) * (0.5 + 0.5 * self.mottle)
        self.colour[mask] = ramp(wear[mask], material.colour, material.worn)
        self.alpha[mask] = 1
        self.grain[mask], self.gloss[mask], self.metal[mask] = material.grain, material.gloss, material.metal

    def tool(self, mask, depth=0.4):
        """Press a darkened line or stamp into the surface."""
        pressed = self.blurred(mask, 0.2)
        self.height -= depth * pressed
        self.stain(pressed * 0.75, "#4a2a16")

    def burnish(self, mask, width, strength=0.7):
        """Darken a piece towards its edge, as handling does."""
        self.stain(mask * np.exp(-self.depth(mask) / width) * strength, "#4a2410")

    def stitch(self, *paths, step=3.2):
        """Sew along the paths with pale thread."""
        self.tool(self.stroke(1.1, *paths), 0.3)
        holes = [spaced(path, step) for path in paths]
        threads = [(a + (b - a) * 0.22, a + (b - a) * 0.78) for row in holes for a, b in zip(row, row[1:])]
        self.lay(self.stroke(0.75, *threads), PAPER, 0.35, 0.4)

    def rivets(self, places, radius=1.6, material=BRASS):
        heads = np.any([self.disc(x, y, radius) for x, y in places], axis=0)
        self.lay(heads, material, radius * 0.7, radius)

    def _shadow(self, height):
        """How much of the light each sample loses to taller things up-light of it."""
        blocked = np.zeros_like(height)
        for distance in (0.4, 0.8, 1.3, 2.0, 2.8):
            over = self.shifted(height, 0.56 * distance, 0.83 * distance) - height - 0.62 * distance
            blocked = np.maximum(blocked, np.clip(over * 2, 0, 1))
        return self.blurred(blocked, 0.35)

    def lit(self):
        """The colours under the lamp."""
        height = self.blurred(self.height, 0.16)
        down, right = np.gradient(height + self.grain * (self.pores + 3 * self.mottle), 1 / self.scale)
        normal = np.dstack([-right, -down, np.ones_like(down)])
        normal /= np.linalg.norm(normal, axis=2, keepdims=True)
        facing = normal @ LIGHT
        matte = self.colour * ramp(facing, "#4a444e", "#d9d9d9", "#fffbf0", stops=(0, 0.66, 1)) * 1.18
        sheen = facing + 0.07 * np.sin((self.x + 1.4 * self.y) / 9) + 0.05 * self.mottle
        brass = ramp(sheen, "#a8702a", "#3e230b", "#87561a", "#d6a23f", "#f7d878", "#fff8d8",
                     stops=(-0.35, 0.1, 0.42, 0.66, 0.84, 1.02))
        colour = np.where(self.metal[..., None] > 0, brass * self.colour, matte)
        colour += (np.clip(normal @ HALFWAY, 0, 1) ** 36 * self.gloss)[..., None] * rgb("#ffe9c0") * 0.8
        crevice = np.clip((self.blurred(height, 1.0) - height) * 0.55, 0, 0.5)
        return colour * ((1 - crevice) * (1 - 0.42 * self._shadow(height)))[..., None]

    def image(self, outline=0.7, shadow=1.1):
        """The lit piece, with a dark edge and a soft shadow to keep it clear of any room."""
        under = self.grown(self.alpha > 0.5, outline) if outline else self.alpha
        cast = self.shifted(self.blurred(under, shadow), 0.3 * shadow, 0.8 * shadow) * 0.6 if shadow else 0
        inside_frame = ndimage.gaussian_filter(np.ones(self.shape), self.scale * 0.7, mode="constant") * 2 - 1
        alpha = np.maximum(under, cast * inside_frame.clip(0, 1))
        return to_image(np.where(self.alpha[..., None] > 0.5, self.lit(), rgb(OUTLINE)), alpha)
