"""What the props are written with: the kit's shapes in stock finishes, and the joinery that they have in common."""
import functools
from math import cos, sin, tau

import bmesh
import numpy as np
from mathutils import Vector

from .. import shapes
from ..chance import U
from ..lights import lamp
from ..scene import crisp, group
from .clay import sculpt
from .finishes import finish
from .layout import spread, stations

ORIGIN = (0, 0, 0)


def prop(build):
    """A model of the kit's whose builder is handed the `Part` to build in."""
    @functools.wraps(build)
    def built(*arguments, at=ORIGIN, turn=0, scale=1, **options):
        with group(at, turn, scale) as root:
            build(Part(root), *arguments, **options)
        return root
    built.is_model = True
    return built


def along(build):
    """A prop whose first argument is a list of points."""
    return prop(functools.wraps(build)(lambda m, points, *a, **k: build(m, [Vector(p) for p in points], *a, **k)))


class Part:
    """A group being built. Several can be open at once, which suits hinged and leaning pieces."""

    def __init__(self, root):
        self.root = root

    def _own(self, obj):
        obj.parent = self.root
        return obj

    def part(self, at=ORIGIN, turn=0, scale=1):
        with group(at, turn, scale) as root:
            return Part(self._own(root))

    def put(self, other, at=ORIGIN, turn=0, scale=1, **options):
        return self._own(other(at=at, turn=turn, scale=scale, **options))

    def light(self, at, colour, power, size=.05):
        return self._own(lamp(at, colour, power, size))

    @staticmethod
    def glowing(obj):
        obj.visible_shadow = False

    def box(self, size, at, mat, turn=0):
        """A hair off its size, because faces that coincide exactly render black."""
        return self._own(shapes.box([side + U(0, .0006) for side in size], at, finish(mat), turn))

    def beam(self, a, b, width, mat, thick=None):
        return self._own(shapes.beam(a, b, width + U(0, .001), finish(mat), (thick or width) + U(0, .001)))

    def rod(self, a, b, radius, mat, top=None):
        return self._own(shapes.rod(a, b, radius, finish(mat), 10, top))

    def lathe(self, profile, mat, at=ORIGIN, turn=0, sides=20):
        return self._own(shapes.lathe(profile, at, finish(mat), turn, sides))

    def ball(self, radius, at, mat, turn=0):
        return self._own(shapes.ball(radius, at, finish(mat), turn, 8 if np.max(radius) < .025 else 14))

    def ring(self, radius, wire, at, mat, turn=0):
        return self._own(shapes.ring(radius, wire, at, finish(mat), turn, 16 if radius < .1 else 28))

    def hoop(self, inner, outer, width, mat, at=ORIGIN, turn=0):
        low, high = -width / 2, width / 2
        return self.lathe([(inner, low), (outer, low), (outer, high), (inner, high), (inner, low)], mat, at, turn, 28)

    def slab(self, outline, thick, mat, at=ORIGIN, turn=0, holes=()):
        return self._own(shapes.extrude(outline, thick, at, finish(mat), turn, holes, min(.003, thick * .2)))

    def text(self, words, size, at, mat):
        """`size` is roughly the height of a line."""
        return words and self._own(shapes.lettering(words, size * .72, at, finish(mat), width=size * .62 * len(words)))

    def tube(self, points, radius, mat, smooth=True):
        """Several radii are spread evenly from end to end."""
        points = shapes.spline(points, 4) if smooth else points
        radii = np.atleast_1d(radius)
        radii = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(radii)), radii)
        return self._own(shapes.tube(points, radii, finish(mat), steps=1))

    def sheet(self, surface, across, up, mat, thick=0, keep=None):
        """`keep(u, v)` says where the surface has not been cut or torn away."""
        obj = self._own(shapes.sheet(surface, finish(mat), steps=(across, up), thick=thick))
        if thick:
            obj.modifiers[0].offset, obj.data.use_auto_smooth = 0, True
        if keep:
            cloth = bmesh.new()
            cloth.from_mesh(obj.data)
            gone = [f for i, f in enumerate(cloth.faces)
                    if not keep((i % across + .5) / across, (i // across + .5) / up)]
            bmesh.ops.delete(cloth, geom=gone, context="FACES")
            for _ in range(2):
                rim = {v: [e.other_vert(v).co for e in v.link_edges if e.is_boundary] for v in cloth.verts}
                for v, moved in [(v, (v.co * 2 + n[0] + n[1]) / 4) for v, n in rim.items() if len(n) == 2]:
                    v.co = moved
            cloth.to_mesh(obj.data)
        return crisp(obj) if hasattr(mat, "getpixel") else obj

    def loft(self, rings, mat):
        return self._own(shapes.loft(rings, finish(mat), smooth=False))

    def clay(self, blobs, mat, cell, hollows=()):
        return self._own(shapes.mesh(*sculpt(tuple(blobs), tuple(hollows), cell), finish(mat), smooth=180))

    def many(self, pieces, mat, smooth=False):
        """Pieces, each (vertices, faces), as one object."""
        vertices, faces = [], []
        for points, polygons in pieces:
            faces += [[i + len(vertices) for i in polygon] for polygon in polygons]
            vertices += [tuple(point) for point in points]
        return self._own(shapes.mesh(vertices, faces, finish(mat), smooth=smooth))

    def strands(self, paths, radius, mat):
        """Thin three-sided threads along lists of points."""
        def thread(path):
            path = [Vector(p) for p in path]
            facing = (path[-1] - path[0]).to_track_quat("Z", "Y")
            corners = [facing @ Vector((radius * cos(a), radius * sin(a), 0)) for a in (0, tau / 3, -tau / 3)]
            return [p + c for p in path for c in corners], _sleeve(len(path), 3)
        return self.many(map(thread, paths), mat)

    def wisps(self, points, length, mat, rise=.3):
        """A straw through each point, lying any way; `rise` is how far they tip out of the level."""
        def straw(at):
            heading = U(0, tau)
            half = Vector((cos(heading), sin(heading), U(-rise, rise))).normalized() * length * U(.25, .6)
            return Vector(at) - half, Vector(at) + Vector((U(-.1, .1), U(-.1, .1), .04)) * length, Vector(at) + half
        return self.strands(map(straw, points), .0035, mat)

    def twist(self, points, radius, mat):
        """Three strands laid round a path."""
        path = stations(points, radius * 1.1)
        for start in (0, tau / 3, -tau / 3):
            lay = [at + facing @ Vector((cos(start + i * .85), sin(start + i * .85), 0)) * radius * .52
                   for i, (at, facing) in enumerate(path)]
            self._own(shapes.tube(lay, radius * .56, finish(mat), steps=1, sides=5))

    def links(self, points, length, mat):
        """Chain along a path."""
        def link(index, at, facing):
            points = []
            for a in spread(0, tau, 11):
                for b in spread(0, tau, 6)[:-1]:
                    reach = .24 + .085 * cos(b)
                    x, y, z = reach * cos(a), .085 * sin(b), reach * sin(a) + .19 * np.sign(round(sin(a), 3))
                    points.append(at + facing @ Vector((x, y, z) if index % 2 else (-y, x, z)) * length)
            return points, _sleeve(11, 5)
        return self.many([link(i, *s) for i, s in enumerate(stations(points, length * .68))], mat, 180)

    def log(self, a, b, radius, mat, top=None):
        """A round timber, not quite straight."""
        a, b = Vector(a), Vector(b)
        bends = [a.lerp(b, t) + Vector((U(-1, 1), U(-1, 1), U(-1, 1))) * radius * .2 for t in (.35, .7)]
        return self.tube([a, *bends, b], (radius, radius * U(.9, 1.05), top or radius * .92), mat)

    def cushion(self, size, at, mat, turn=0, square=.5):
        """Between a ball (square=1) and a box (0), and slightly lumpy."""
        obj = shapes.ball(1, at, finish(mat), turn, 20)
        for vertex in obj.data.vertices:
            vertex.co = [np.sign(c) * round(abs(c), 4) ** square * s / 2 for c, s in zip(vertex.co, size)]
        return self._own(shapes.roughen(obj, min(size) * .09, 2.2 / max(size)))

    def lumps(self, extent, at, size, count, mat):
        """Chunks heaped over a dome of the given radii."""
        def chunk():
            heading, out = U(0, tau), U(0, 1) ** .5
            dome = Vector((out * cos(heading), out * sin(heading), (1 - out * out) ** .7))
            centre = Vector(at) + dome * Vector(extent)
            bulk = size * U(.55, 1.15)
            facing = Vector((U(-1, 1), U(-1, 1), U(-1, 1))).to_track_quat("Z", "Y")
            corners, faces = _icosahedron()
            return [centre + facing @ c * Vector((1.15, 1.15, .8)) * bulk * U(.75, 1.15) for c in corners], faces
        return self.many([chunk() for _ in range(count)], mat)

    def boards(self, width, height, at, mat, board=.16, thick=.03, turn=0):
        """Level boards facing -Y about `at`."""
        count = max(1, round(height / board))
        pieces = [((width + U(-.008, .008), thick, height / count - .005),
                   (0, U(-.002, .002), (i + .5) * height / count - height / 2)) for i in range(count)]
        return self._own(shapes.boxes(pieces, finish(mat), at, turn))

    def deck(self, length, depth, at, mat, board=.16, thick=.03):
        return self.boards(length, depth, at, mat, board, thick, (90, 0, 0))

    def frame(self, width, height, bar, mat, at=ORIGIN, thick=None):
        """Four bars facing -Y, centred on the sides of a rectangle."""
        pieces = [((width + bar, thick or bar, bar), (0, 0, s * height / 2)) for s in (-1, 1)]
        pieces += [((bar, thick or bar, height - bar), (s * width / 2, 0, 0)) for s in (-1, 1)]
        return self._own(shapes.boxes(pieces, finish(mat), at))

    def trestle(self, foot, top, height, storeys, timber, mat):
        """A four-legged, cross-braced tower; `foot` and `top` are half widths."""
        levels = list(zip(spread(foot, top, storeys + 1), spread(.2, height - .1, storeys + 1)))
        for angle in range(0, 360, 90):
            side = self.part(turn=angle)
            side.beam((-foot, -foot, -.05), (-top, -top, height), timber, mat)
            for (r, z), (s, above) in zip(levels, levels[1:]):
                side.beam((-s, -s, above), (s, -s, above), timber * .65, mat)
                for way in (-1, 1):
                    side.beam((way * r, -r - way * .02, z), (-way * s, -s - way * .02, above), timber * .5, mat, .035)


def _sleeve(rings, sides):
    return [[r * sides + i, r * sides + (i + 1) % sides, (r + 1) * sides + (i + 1) % sides, (r + 1) * sides + i]
            for r in range(rings - 1) for i in range(sides)]


@functools.cache
def _icosahedron():
    shape = bmesh.new()
    bmesh.ops.create_icosphere(shape, subdivisions=1, radius=1)
    return [v.co.copy() for v in shape.verts], [[v.index for v in face.verts] for face in shape.faces]
