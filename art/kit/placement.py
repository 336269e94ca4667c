"""Where the game shows a picture, and the way between that picture's pixels and the canvas."""
import math
from typing import NamedTuple

import numpy as np
from scipy import ndimage

from .camera import Box

FRAME = Box(240, 160, 568, 384)
STAGE = Box(240, 160, 2048, 2048)
PADDING = 9


def cropped(pixels, box, window, scale, mode="edge"):
    """What an array over `box` holds of `window`, both on whole canvas px."""
    top, left = round((window.top - box.top) * scale), round((window.left - box.left) * scale)
    rows, columns = top + np.arange(round(window.height * scale)), left + np.arange(round(window.width * scale))
    held_rows, held_columns = rows.clip(0, pixels.shape[0] - 1), columns.clip(0, pixels.shape[1] - 1)
    part = pixels[held_rows][:, held_columns]
    return part if mode == "edge" else part * np.outer(rows == held_rows, columns == held_columns)[..., None]


class Placement(NamedTuple):
    """A picture's centre and own size, then how it is turned (clockwise) and scaled; a negative scale mirrors it."""
    x: float
    y: float
    width: float
    height: float
    rotation: float = 0
    scaleX: float = 1
    scaleY: float = 1

    def box(self):
        """The box that it would fill unturned."""
        return Box(self.x, self.y, self.width * abs(self.scaleX), self.height * abs(self.scaleY))

    def upright(self):
        return self._replace(rotation=0, scaleX=abs(self.scaleX), scaleY=abs(self.scaleY))

    def _axes(self):
        c, s = math.cos(math.radians(self.rotation)), math.sin(math.radians(self.rotation))
        return np.array(((c, -s), (s, c))) * (self.scaleX, self.scaleY)

    def window(self):
        """The box to trace for it: on whole canvas px, with room for the filters."""
        half = np.abs(self._axes()) @ (self.width / 2, self.height / 2) + PADDING
        low, high = np.floor((self.x, self.y) - half), np.ceil((self.x, self.y) + half)
        return Box(*(low + high) / 2, *(high - low))

    def inset(self, x, y):
        """How far each canvas point lies inside the picture. An edge that is off the frame does not count."""
        u, v = np.einsum("ij,jyx->iyx", np.linalg.inv(self._axes()), np.array((x - self.x, y - self.y)))
        inset = np.minimum(self.width / 2 - np.abs(u), self.height / 2 - np.abs(v))
        to_frame = np.minimum(FRAME.width / 2 - np.abs(x - FRAME.x), FRAME.height / 2 - np.abs(y - FRAME.y))
        return np.where(to_frame <= inset + .5, 99, inset)[..., None].astype("f4")

    def extract(self, pixels, window, scale):
        """The picture at twice its size, out of an array over the window."""
        v, u = (np.indices((round(self.height * 2), round(self.width * 2))) + .5) / 2
        x, y = np.einsum("ij,jyx->iyx", self._axes(), np.array((u - self.width / 2, v - self.height / 2)))
        where = ((y + self.y - window.top) * scale - .5, (x + self.x - window.left) * scale - .5)
        return np.dstack([ndimage.map_coordinates(layer, where, order=3, mode="nearest")
                          for layer in pixels.transpose(2, 0, 1)])
