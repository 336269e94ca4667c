"""The workbench on which an item is put together.

Measures here are centimetres and degrees; the finished model is in metres. X is right, Z up, and -Y faces the
viewer. Wherever a point is wanted, (x, z) stands for (x, 0, z).
"""

import functools
import math
import random
from pathlib import Path

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector, noise

from ..scene import add, crisp, group, model
from .outlines import arc, circle, rounded

FONT = Path(__file__).resolve().parents[2] / "fonts" / "Rye.ttf"
CENTIMETRE = .01
CREASE = math.radians(38)


def point(p):
    return Vector((p[0], 0, p[1]) if len(p) == 2 else p)


def item(build):
    """Makes a kit model of `build(m, ...)`. One item builds on another through its `build`."""
    @functools.wraps(build)
    def assembled(*arguments, **options):
        m = Model(random.Random(build.__name__))
        build(m, *arguments, **options)
        m.done()
    assembled.build = build
    return model(assembled)


def _joined(meshes):
    data, joined = bpy.data.meshes.new("item"), bmesh.new()
    for mesh in meshes:
        mesh.to_mesh(data)
        joined.from_mesh(data)
    joined.to_mesh(data)
    return data


def _evaluated(data, *modifiers):
    """The mesh that a curve, a text or a modified mesh comes to."""
    obj = add(data)
    for kind, settings in modifiers:
        modifier = obj.modifiers.new(kind, kind)
        for name, value in settings.items():
            setattr(modifier, name, value)
    mesh = bmesh.new()
    mesh.from_mesh(obj.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh())
    bpy.data.objects.remove(obj)
    return mesh


def _skin(rings, capped=False, looped=False):
    mesh = bmesh.new()
    rows = [[mesh.verts.new(p) for p in ring] for ring in rings]
    for below, above in zip(rows, rows[1:] + rows[:looped]):
        for i in range(len(below)):
            mesh.faces.new((below[i - 1], below[i], above[i], above[i - 1]))
    if capped:
        mesh.faces.new(rows[0][::-1])
        mesh.faces.new(rows[-1])
    bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-4)
    return mesh


def _frames(path):
    """Each point with two directions across the path, carried along without twisting; the first starts as depth."""
    depth = Vector((1e-3, 1, 0))
    for i, here in enumerate(path):
        ahead = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        depth = (depth - ahead * depth.dot(ahead)).normalized()
        yield here, depth, ahead.cross(depth)


def _evenly(path, step):
    """The path again, with a point at every `step` of its length."""
    points, due = [], 0
    for a, b in zip(path, path[1:]):
        length = (b - a).length
        while due < length:
            points.append(a.lerp(b, due / length))
            due += step
        due -= length
    return points


class Model:
    """Collects the pieces of one item. `at` gives a view of the same item from a moved, turned or scaled origin."""

    def __init__(self, chance, matrix=Matrix.Scale(CENTIMETRE, 4), pieces=None, part=None):
        self.random, self.matrix, self.part = chance, matrix, part
        self.pieces = [] if pieces is None else pieces

    def named(self, part):
        """A view whose pieces the kit's `part` can find again."""
        return Model(self.random, self.matrix, self.pieces, part)

    def at(self, place=(0, 0), turn=(0, 0, 0), scale=1, lean=0):
        """`lean` turns clockwise as the viewer sees it, after `turn`."""
        size = Vector(scale if isinstance(scale, tuple) else (scale,) * 3)
        rotation = Matrix.Rotation(math.radians(lean), 3, "Y") @ Euler([math.radians(a) for a in turn]).to_matrix()
        moved = self.matrix @ Matrix.LocRotScale(point(place), rotation, size)
        return Model(self.random, moved, self.pieces, self.part)

    def facing(self, place=(0, 0)):
        """A view whose Z points at the viewer, to turn wheels and medals."""
        return self.at(place, (90, 0, 0))

    def add(self, mesh, finish, smooth=True):
        mesh.transform(self.matrix)
        bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
        for face in mesh.faces:
            face.smooth = smooth
        self.pieces.append((mesh, finish, self.part))

    def done(self):
        """Stand the item on the origin, centred, with one mesh for each finish of each named part."""
        corners = [v.co for mesh, _, _ in self.pieces for v in mesh.verts]
        low, high = (Vector([pick(c[axis] for c in corners) for axis in range(3)]) for pick in (min, max))
        shift = Matrix.Translation((-(low.x + high.x) / 2, -(low.y + high.y) / 2, -low.z))
        for part in dict.fromkeys(part for _, _, part in self.pieces):
            meshes = {}
            for mesh, finish, _ in (piece for piece in self.pieces if piece[2] == part):
                meshes.setdefault(finish, []).append(mesh)
            with group(name=part):
                for finish, alike in meshes.items():
                    data = _joined(alike)
                    data.transform(shift)
                    data.use_auto_smooth, data.auto_smooth_angle = True, CREASE
                    data.materials.append(finish.material())
                    crisp(add(data))

    def loft(self, rings, finish, capped=False, smooth=True):
        """A skin over rings of equally many points."""
        self.add(_skin([[point(p) for p in ring] for ring in rings], capped), finish, smooth)

    def lathe(self, profile, finish, soft=.25, sides=36):
        """(radius, z) points turned about Z, their corners rounded from `soft` away."""
        profile = rounded(profile, soft, False, 4) if soft else profile
        self.loft([[(x, y, z) for x, y in circle(r, steps=sides)] for r, z in profile], finish, smooth=sides > 8)

    def drum(self, radius, bottom, top, finish, sides=36):
        self.lathe([(0, bottom), (radius, bottom), (radius, top), (0, top)], finish,
                   min(radius, top - bottom) * .18, sides)

    def tube(self, points, radius, finish, soft=math.inf, depth=1, sides=12, closed=False):
        """A bent rod. `radius` may be one for each point; `depth` stretches its section front to back."""
        radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(points)
        knots = [(*point(p), r) for p, r in zip(points, radii)]
        knots = rounded(knots, soft, closed) if soft else knots
        section = circle(1, steps=sides)
        rings = [[here + (back * u * depth + side * v) * knot[3] for u, v in section]
                 for (here, back, side), knot in zip(_frames([Vector(k[:3]) for k in knots]), knots)]
        self.add(_skin(rings, not closed, closed), finish)

    def ring(self, radius, wire, finish, centre=(0, 0)):
        """A ring that faces the viewer."""
        self.facing(centre).hoop(radius, 0, wire, finish)

    def hoop(self, radius, z, wire, finish):
        """A ring around Z."""
        self.lathe(arc(wire, centre=(radius, z), steps=14), finish, 0)

    def rope(self, points, radius, finish, second=None):
        """Three twisted strands, one of them in the `second` finish if that is given."""
        path = _evenly([Vector(p) for p in rounded([tuple(point(p)) for p in points], closed=False)], radius * .7)
        for strand, made_of in enumerate((finish, finish, second or finish)):
            angles = (i * .52 + strand * math.tau / 3 for i in range(len(path)))
            twisted = [here + (back * math.cos(a) + side * math.sin(a)) * radius * .52
                       for (here, back, side), a in zip(_frames(path), angles)]
            self.tube(twisted, radius * .56, made_of, 0, sides=10)

    def coil(self, radius, bottom, top, turns, wire, finish):
        """A wrapping, spring or screw thread around Z."""
        count = round(turns * 16)
        self.tube([(radius * math.cos(i * math.tau / 16), radius * math.sin(i * math.tau / 16),
                    bottom + (top - bottom) * i / count) for i in range(count + 1)], wire, finish, 0, sides=10)

    def stitches(self, points, length, finish):
        path = _evenly([Vector(p) for p in rounded([tuple(point(p)) for p in points], closed=False)], length * .8)
        for pair in zip(path[::2], path[1::2]):
            self.tube(pair, length * .2, finish, 0, sides=5)

    def chain(self, points, link, finish):
        path = _evenly([Vector(p) for p in rounded([tuple(point(p)) for p in points], closed=False)], link * .72)
        for i, ((a, back, side), b) in enumerate(zip(_frames(path), path[1:])):
            across, along = (side + back * (2.2 if i % 2 else -.3)).normalized() * link * .26, (b - a) * .17
            self.tube([a - along + across, b + along + across, b + along - across, a - along - across],
                      link * .115, finish, link * .26, closed=True)

    def plate(self, outline, thick, finish, y=0, holes=(), bevel=None):
        """A flat piece that faces the viewer, centred at depth `y`."""
        bevel = min(thick * .25, .25) if bevel is None else bevel
        curve = bpy.data.curves.new("plate", "CURVE")
        curve.dimensions, curve.fill_mode, curve.bevel_resolution = "2D", "BOTH", 2
        curve.extrude, curve.bevel_depth, curve.offset = max(0, thick / 2 - bevel), bevel, -bevel
        for loop in (outline, *holes):
            spline = curve.splines.new("POLY")
            spline.use_cyclic_u = True
            spline.points.add(len(loop) - 1)
            for knot, (x, z) in zip(spline.points, loop):
                knot.co = (x, z, 0, 1)
        self.facing((0, y, 0)).add(_evaluated(curve), finish)

    def box(self, size, place, finish, bevel=.25):
        mesh = bmesh.new()
        bmesh.ops.create_cube(mesh, size=1, matrix=Matrix.Diagonal((*size, 1)))
        bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=min(bevel, min(size) * .3), segments=1, affect="EDGES")
        self.at(place).add(mesh, finish, False)

    def ball(self, radius, place, finish, squash=(1, 1, 1)):
        mesh = bmesh.new()
        bmesh.ops.create_icosphere(mesh, subdivisions=4 if radius > 2 else 2, radius=radius)
        self.at(place, scale=squash).add(mesh, finish)

    def rivets(self, places, y, radius, finish):
        for x, z in places:
            self.ball(radius, (x, y, z), finish, (1, .55, 1))

    def shard(self, size, place, finish):
        """A broken, faceted lump."""
        mesh = bmesh.new()
        for _ in range(26):
            mesh.verts.new(Vector([self.random.gauss(0, 1) for _ in range(3)]).normalized())
        bmesh.ops.convex_hull(mesh, input=mesh.verts)
        if max(size) > 1:
            bmesh.ops.subdivide_edges(mesh, edges=mesh.edges[:], cuts=2, use_grid_fill=True)
            for v in mesh.verts:
                v.co *= 1 + .1 * noise.cell(v.co * 2.2) + self.random.uniform(-.025, .025)
        self.at(place, scale=size).add(mesh, finish, False)

    def lump(self, size, place, finish):
        """A broken lump with worn edges: a few broad facets, bevelled, their faces pitted."""
        mesh, seed = bmesh.new(), Vector((self.random.uniform(0, 99), self.random.uniform(0, 99), 0))
        for _ in range(13):
            direction = Vector([self.random.gauss(0, 1) for _ in range(3)]).normalized()
            mesh.verts.new(direction * self.random.uniform(.82, 1.08))
        bmesh.ops.convex_hull(mesh, input=mesh.verts)
        bmesh.ops.dissolve_limit(mesh, angle_limit=math.radians(14), verts=mesh.verts, edges=mesh.edges)
        bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=.07, segments=2, affect="EDGES", clamp_overlap=True)
        bmesh.ops.triangulate(mesh, faces=mesh.faces[:])
        bmesh.ops.subdivide_edges(mesh, edges=mesh.edges[:], cuts=1)
        for v in mesh.verts:
            v.co *= 1 + .035 * noise.fractal(v.co * 3.4 + seed, .7, 2.2, 3)
        turn = tuple(self.random.uniform(0, 360) for _ in range(3))
        self.at(place, turn, size).add(mesh, finish)

    def nugget(self, size, place, finish):
        """A water-worn, knobbly lump."""
        mesh, seed = bmesh.new(), Vector((self.random.uniform(0, 99), 0, 0))
        bmesh.ops.create_icosphere(mesh, subdivisions=3, radius=1)
        for v in mesh.verts:
            v.co *= 1 + .36 * noise.fractal(v.co * 1.2 + seed, .9, 2, 3)
        self.at(place, scale=size).add(mesh, finish)

    def melt(self, count, grain):
        """Melt the last `count` pieces into one soft skin, as cloth or leather is; `grain` is its finest detail."""
        finish, data = self.pieces[-1][1], _joined([self.pieces.pop()[0] for _ in range(count)])
        mesh = _evaluated(data, ("REMESH", {"voxel_size": grain * CENTIMETRE, "use_smooth_shade": True}),
                          ("SMOOTH", {"iterations": 10}))
        for v in mesh.verts:
            v.co += noise.noise_vector(Vector((v.co.x * 25, v.co.y * 25, v.co.z * 70))) * grain * CENTIMETRE * .6
        self.pieces.append((mesh, finish, self.part))

    def text(self, words, size, place, finish, around=0):
        """Raised lettering; with `around`, it is bent onto a cylinder of that radius about Z."""
        text = bpy.data.curves.new("text", "FONT")
        text.body, text.size, text.align_x, text.align_y, text.extrude = words, size, "CENTER", "CENTER", size * .025
        text.font, text.resolution_u = bpy.data.fonts.load(str(FONT), check_existing=True), 3
        mesh = _evaluated(text)
        mesh.transform(Matrix.Translation(point(place)) @ Matrix.Rotation(math.pi / 2, 4, "X"))
        for v in mesh.verts if around else ():
            v.co = _bent(v.co.x, v.co.z, around - v.co.y)
        self.add(mesh, finish, False)

    def label(self, outline, around, finish):
        """A flat shape pasted onto the front of a cylinder of radius `around`."""
        mesh = bmesh.new()
        mesh.faces.new([mesh.verts.new((x, 0, z)) for x, z in outline])
        for i in range(-16, 17):
            bmesh.ops.bisect_plane(mesh, geom=mesh.verts[:] + mesh.edges[:] + mesh.faces[:],
                                   plane_co=(i * around / 9, 0, 0), plane_no=(1, 0, 0))
        for v in mesh.verts:
            v.co = _bent(v.co.x, v.co.z, around)
        self.add(mesh, finish)


def _bent(x, z, radius):
    return Vector((radius * math.sin(x / radius), -radius * math.cos(x / radius), z))
