"""Turns a whole place about in front of the camera, so that every room which sees it shares one plan."""
from mathutils import Matrix

from kit.core import *


def turned(point, degrees):
    return Matrix.Rotation(math.radians(degrees), 3, "Z") @ Vector(point)


def view_of(point, pixel, depth, eye, turn=0, focal=430, centre=240):
    """A camera `eye` high, and a group to build in whose `point` is seen at `pixel`, `depth` metres away."""
    cam = Camera(height=eye, horizon=pixel[1] - (eye - point[2]) * focal / depth, focal=focal, centre=centre)
    return cam, add(None, cam.at(*pixel[:2], depth) - turned(point, turn), turn)


def deepened(*powers):
    """A retouch that darkens the middle tones of red, green and blue, each by its own power."""
    curves = [round(255 * (level / 255) ** power) for power in (*powers, 1) for level in range(256)]
    return lambda image: image.point(curves)
