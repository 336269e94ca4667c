"""The camera's conversions between canvas and room, for whole arrays of points."""
import numpy as np


class View:
    def __init__(self, cam):
        middle = np.array(cam.at(240, 160, 1))
        self.eye = 2 * middle - np.array(cam.at(240, 160, 2))
        right, down = ((np.array(cam.at(x, y, 1)) - middle) / 100 for x, y in ((340, 160), (240, 260)))
        self.axes = np.array((right, down, middle - self.eye))
        self.pixel = np.linalg.norm(right)  # metres to a canvas pixel, one metre away
        self.horizon = 160 - self.axes[2, 2] / down[2] if abs(down[2]) > 1e-7 else -1e6

    def rays(self, x, y):
        return np.stack(np.broadcast_arrays(x - 240., y - 160., 1.), -1) @ self.axes

    def at(self, x, y, depth):
        return self.eye + self.rays(x, y) * np.asarray(depth)[..., None]

    def floor_depth(self, x, y, level=0):
        return (level - self.eye[2]) / np.minimum(self.rays(x, y)[..., 2], -1e-4)

    def on(self, x, y, level=0):
        return self.at(x, y, self.floor_depth(x, y, level))

    def canvas(self, points):
        """Canvas x, canvas y and depth."""
        x, y, depth = np.moveaxis((np.asarray(points) - self.eye) @ np.linalg.inv(self.axes), -1, 0)
        return 240 + x / depth, 160 + y / depth, depth


def outside_box(x, y, box, corner=0):
    """Canvas pixels from the edge of a box (centre x, centre y, width, height), negative within it."""
    cx, cy, width, height = box
    dx, dy = np.abs(x - cx) - width / 2 + corner, np.abs(y - cy) - height / 2 + corner
    return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner


def outside_outline(x, y, outline):
    """The same for any closed row of points."""
    nearest, within = np.inf, False
    for (ax, ay), (bx, by) in zip(outline, [*outline[1:], outline[0]]):
        t = np.clip(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 + 1e-9), 0, 1)
        nearest = np.minimum(nearest, np.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)))
        within = within ^ (((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay + 1e-9)))
    return np.where(within, -nearest, nearest)
