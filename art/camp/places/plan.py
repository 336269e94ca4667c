"""Models that are drawn to fit their close-up, in its canvas pixels, and seen again from afar."""
from typing import NamedTuple

from kit.core import *


class Plan(NamedTuple):
    """The close-up's canvas laid on the plane y = 0: `scale` pixels to the metre, the earth at canvas y `ground`."""
    scale: float
    ground: float

    def at(self, x, y, back=0):
        return Vector(((x - 240) / self.scale, back, (self.ground - y) / self.scale))

    def rect(self, left, top, right, bottom):
        low, high = self.at(left, bottom), self.at(right, top)
        return low.x, high.x, low.z, high.z

    def camera(self, horizon, focal=430, centre=240):
        """The close-up's camera, its eye in front of the canvas point (centre, horizon)."""
        eye = self.at(centre, horizon, -focal / self.scale)
        return Camera(eye.z, horizon, focal, at=eye.xy, centre=centre)

    def stand(self, thing, point, seen_at, ratio, turn=0):
        """Stands the model in another room, with a point of its close-up `seen_at` a point of this room's canvas and
        everything `ratio` times as large."""
        cam, anchor, pixels = Camera.current, self.at(*point), self.scale * ratio
        foot = cam.on(seen_at[0], seen_at[1] + anchor.z * pixels)
        size, angle = cam.metres(pixels, cam.depth(foot)), math.radians(turn)
        return place(thing, foot - Vector((math.cos(angle), math.sin(angle), 0)) * anchor.x * size, turn, size)
