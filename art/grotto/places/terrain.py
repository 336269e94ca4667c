"""Ground and water that the rooms beyond the ledge share: brinks, duckboards, drifts and trickles."""
import bmesh
import bpy
import numpy as np

from kit.core import *
from kit.nature import all as nature


def brink(cam, edge, kind, level=0, **look):
    """Ground that stops at a row of canvas points, without the plain that would run on to the horizon."""
    before = set(bpy.data.objects)
    ground = nature.Ground(cam, kind, level=level, swell=0, **look)
    for plain_beyond in set(bpy.data.objects) - before - {ground.object}:
        remove(plain_beyond)
    shape = bmesh.new()
    shape.from_mesh(ground.object.data)
    x, y = cam.project(np.array([vertex.co for vertex in shape.verts])).T
    over = y < np.interp(x, *np.transpose(edge))
    bmesh.ops.delete(shape, geom=[vertex for vertex, gone in zip(shape.verts, over) if gone])
    shape.to_mesh(ground.object.data)
    return ground


def duckboards(cam, row, width=1.1, pitch=.3, level=.04):
    """Planks laid across the sand along a row of canvas points."""
    line = np.array(spline([cam.on(*point, level) for point in row], 40))
    along = np.append(0, np.cumsum(np.linalg.norm(np.diff(line, axis=0), axis=1)))
    planks = []
    for distance in np.arange(0, along[-1] - .1, pitch):
        here, ahead = (Vector([np.interp(distance + by, along, axis) for axis in line.T]) for by in (0, .1))
        heading = math.degrees(math.atan2(here.x - ahead.x, ahead.y - here.y))
        planks.append(((width * U(.88, 1.1), pitch * .74, .05), here + Vector((U(-.06, .06), 0, U(-.02, .01))),
                       (0, U(-2, 2), heading + U(-6, 6))))
    return boxes(planks, wood(None, "4a3020", "a07850"))


def drift(radii, at):
    return lump(radii, at, material("b88458", "dcac78", .8, bump=.6, vary=0, stain=0), .2, 4, True, 0)


def trickle(cam, x, top, bottom, depth):
    """A thread of water that breaks into drops as it falls."""
    water, y = glow("a8f0ec", .9), top
    while y < bottom:
        fallen = (y - top) / (bottom - top)
        length = min(U(.5, 1.3) * (26 - 21 * fallen), bottom - y + 1)
        across = x + U(-3.5, 3.5) * fallen
        shadowless(rod(cam.at(across, y + length, depth), cam.at(across, y, depth), cam.metres(.7, depth), water,
                       top=cam.metres(.2, depth)))
        y += length * U(.5, 1.1)
