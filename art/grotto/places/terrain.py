"""Ground and water that the rooms beyond the ledge share: brinks, duckboards, stairs, drifts and trickles."""
import bmesh
import bpy
import numpy as np

from kit import props
from kit.core import *
from kit.nature import air, all as nature
from kit.nature.fields import fractal, noise, ramp, step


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


def stair(foot, head, width, count):
    """An open timber flight on trestles, with rope rails and a lantern at each end of them."""
    timber, across = wood(None, "d0ac78", "fff0c8"), Vector((width / 2, 0, 0))
    boxes([((width * U(1, 1.08), .45, .2), foot.lerp(head, (i + .5) / count), (0, U(-2, 2), 0)) for i in range(count)],
          timber)
    for side in (-across, across):
        beam(foot + side, head + side, .24, timber)
        tops = [foot.lerp(head, i / 4) + side + Vector((0, -.2, 1.25)) for i in range(5)]
        for top in tops:
            rod((top.x, top.y, 0), top, .075, timber)
        for a, b in zip(tops, tops[1:]):
            tube(sag(a, b, .2), .04, cloth("e0c898"))
        for top in tops[::4]:
            props.lantern(70 if side.x < 0 else 30, at=top, scale=1.7)


def drift(radii, at):
    return lump(radii, at, material("b88458", "dcac78", .8, bump=.6, vary=0, stain=0), .2, 4, True, 0)


def trickle(cam, x, top, bottom, depth):
    """A thread of water that frays as it falls, and throws up a crown of drops."""
    across, down = np.meshgrid(np.arange(-14, 14, .25), np.arange(top, bottom, .7))
    fallen = (down - top) / (bottom - top)
    aside = (across + fallen * np.sin(down / 9) * .7) / (1.6 + 8 * fallen)
    threads = fractal(aside * 3.2, np.sqrt(fallen) * 9, gain=.7) + .5 * fallen * noise(across * .9, down / 3)
    dense = step(1, .4, np.abs(aside)) * step(-.7 + .65 * fallen, .55, threads)
    air.veil(cam, x + across, down, depth, ramp(.5 + .7 * threads, "2890a0 80dcdc f0fffc"), dense * .9, 1)
    nature.mist(cam, (x, bottom - 8, 54, 36), depth - .2, "c8fff8", .4)
    beads = [(x + U(-9, 9) * t, top + (bottom - top) * t) for t in np.linspace(.3, 1, 26)]
    beads += [(x + side * 17 * t, bottom - U(30, 56) * t * (1.1 - t)) for side in (-1, 1)
              for t in np.linspace(.2, 1, 9)]
    for bead in beads:
        size = cam.metres(U(.4, .9), depth)
        crisp(shadowless(ball((size, size, size * 1.8), cam.at(*bead, depth - .3), glow("c8fff8", 1), sides=8)))
