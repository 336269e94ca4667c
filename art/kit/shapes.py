"""The shapes that models are made of. Sizes are metres, turns are degrees, and each function returns its object."""
import functools
import math

import bmesh
import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector, noise

from .chance import U
from .game import ROOT
from .materials import printed
from .scene import add, crisp

ORIGIN = (0, 0, 0)
FONTS = {"sign": ROOT / "art/fonts/Rye.ttf",
         "serif": "/usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Bold.ttf",
         "text": "/usr/share/fonts/truetype/adf/TribunADFStd-BoldCond.otf",
         "bold": "/usr/share/fonts/truetype/adf/TribunADFStd-ExtraBold.otf",
         "sans": "/usr/share/fonts/truetype/adf/GilliusADF-Bold.otf"}


def _read(collection, name, width, kind="f4"):
    values = np.empty(len(collection) * width, kind)
    collection.foreach_get(name, values)
    return values.reshape(-1, width)


def _grain(data, along=None):
    """Texture coordinates in metres, with V along the mesh's longest side."""
    corners = _read(data.vertices, "co", 3)[_read(data.loops, "vertex_index", 1, "i4")[:, 0]]
    sides = _read(data.polygons, "loop_total", 1, "i4")[:, 0]
    facing = np.abs(_read(data.polygons, "normal", 3)).argmax(1).repeat(sides)
    along = int((np.ptp(corners, axis=0) * (1, 1, 1.01)).argmax()) if along is None else along
    v = np.where(facing == along, (along + 1) % 3, along)
    rows = np.arange(len(corners))
    return np.column_stack((corners[rows, 3 - facing - v], corners[rows, v]))


def _dress(data, mat, smooth, uv=None, edges=None, along=None):
    data.materials.clear()
    data.materials.append(mat)
    if data.polygons:
        data.polygons.foreach_set("use_smooth", [bool(smooth)] * len(data.polygons))
        uv = _grain(data, along) if uv is None else uv
        (data.uv_layers.active or data.uv_layers.new()).data.foreach_set("uv", np.asarray(uv, "f4").ravel())
    if smooth and smooth < 180:
        data.use_auto_smooth, data.auto_smooth_angle = True, math.radians(42 if smooth is True else smooth)
    if edges is not None:
        data.attributes.new("edge", "FLOAT", "FACE").data.foreach_set("value", np.asarray(edges, "f4"))
    return data


def mesh(vertices, faces, mat, at=ORIGIN, turn=0, smooth=False, uv=None, edges=None, along=None):
    """`smooth` is True, or the sharpest angle to be smoothed; `along` is the axis (0 to 2) of a wood's grain."""
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(np.asarray(vertices, float).tolist(), [], faces)
    return add(_dress(data, mat, smooth, uv, edges, along), at, turn)


def solid(shape, mat, at=ORIGIN, turn=0, smooth=False, edges=None):
    """An object of a bmesh."""
    data = bpy.data.meshes.new("mesh")
    shape.to_mesh(data)
    shape.free()
    return add(_dress(data, mat, smooth, edges=edges), at, turn)


@functools.cache
def _chamfered_cube():
    """Each vertex's corner and how it is drawn in by a bevel; the faces; and which of them are bevels."""
    cube = bmesh.new()
    bmesh.ops.create_cube(cube, size=2)
    bmesh.ops.bevel(cube, geom=cube.edges[:], offset=.25, segments=1, affect="EDGES")
    cube.verts.index_update()
    places = np.array([v.co for v in cube.verts])
    faces = [[v.index for v in face.verts] for face in cube.faces]
    facing = np.concatenate([[np.abs(face.normal).argmax()] * len(face.verts) for face in cube.faces])
    return np.sign(places), (np.sign(places) - places) * 4, faces, facing, [f.calc_area() < 2 for f in cube.faces]


def boxes(pieces, mat, at=ORIGIN, turn=0, bevel=None):
    """Many bevelled boxes, each (size, centre) or (size, centre, turn), as one object: planks, bricks, shingles."""
    corner, inset, faces, facing, bevels = _chamfered_cube()
    order, vertices, uv = np.concatenate(faces), [], []
    for size, centre, *turned in pieces:
        size = np.abs(np.array(size, float))
        local = corner * size / 2 - inset * min(bevel or min(.011, size.min() * .2), size.min() * .49)
        along = (size * (1, 1, 1.01)).argmax()
        v = np.where(facing == along, (along + 1) % 3, along)
        uv.append(np.column_stack((local[order, 3 - facing - v], local[order, v])))
        if turned:
            angles = turned[0] if hasattr(turned[0], "__len__") else (0, 0, turned[0])
            local = local @ np.array(Euler([math.radians(a) for a in angles]).to_matrix()).T
        vertices.append(local + tuple(centre))
    if not vertices:
        return add(None, at, turn)
    every = [[i + 24 * n for i in face] for n in range(len(vertices)) for face in faces]
    return mesh(np.concatenate(vertices), every, mat, at, turn, uv=np.concatenate(uv), edges=bevels * len(vertices))


def box(size, at, mat, turn=0, bevel=None):
    """A bevelled box about its centre: a worn edge catches the light."""
    return boxes([(size, ORIGIN)], mat, at, turn, bevel)


def rounded(size, at, mat, radius=.03, turn=0):
    """A box with softly rounded edges: a suitcase, a cushion, a cast-iron safe."""
    shape = bmesh.new()
    bmesh.ops.create_cube(shape, size=1, matrix=Matrix.Diagonal((*size, 1)))
    bmesh.ops.bevel(shape, geom=shape.edges[:], offset=min(radius, min(size) * .49), segments=4, profile=.5,
                    affect="EDGES")
    obj = solid(shape, mat, at, turn, smooth=True)
    obj.modifiers.new("flat sides", "WEIGHTED_NORMAL").weight = 100
    return obj


def _aim(obj, direction):
    obj.rotation_euler = Vector((0, 0, 1)).rotation_difference(direction).to_euler()
    return obj


def beam(a, b, width, mat, thick=None):
    """A squared timber between two points. In a wall facing -Y, `width` is what shows and `thick` is its depth."""
    a, b = Vector(a), Vector(b)
    return _aim(box((width, thick or width, (b - a).length), (a + b) / 2, mat), b - a)


def _skin(rings, closed=False):
    """Faces between consecutive rings of an array shaped (ring, point, 3)."""
    count, sides = rings.shape[:2]
    return [[r * sides + i, r * sides + (i + 1) % sides, (r + 1) % count * sides + (i + 1) % sides,
             (r + 1) % count * sides + i] for r in range(count - (not closed)) for i in range(sides)]


def loft(rings, mat, at=ORIGIN, turn=0, smooth=True, caps=True):
    """A skin over rings of equally many points, each running anticlockwise seen from the next."""
    rings = np.array([[tuple(p) for p in ring] for ring in rings], float)
    count, sides = rings.shape[:2]
    ends = [list(range(sides))[::-1], list(range((count - 1) * sides, count * sides))] if caps else []
    return mesh(rings.reshape(-1, 3), _skin(rings) + ends, mat, at, turn, smooth)


def lathe(profile, at, mat, turn=0, sides=24, smooth=True):
    """A profile of (radius, z), from the bottom up, turned about Z. turn=(90, 0, 0) points its top at the viewer."""
    rings = np.array([[(x, y, z) for x, y in circle(max(r, 1e-5), sides)] for r, z in profile])
    return mesh(rings.reshape(-1, 3), _skin(rings), mat, at, turn, smooth, along=2)


def cylinder(radius, height, at, mat, turn=0, sides=24, top=None):
    """Stands on `at`; `top` is another radius for its upper end."""
    top = radius if top is None else top
    lip = min(.008, radius * .12, height * .2)
    profile = [(0, 0), (radius - lip, 0), (radius, lip), (top, height - lip), (max(0, top - lip), height), (0, height)]
    return lathe(profile, at, mat, turn, sides, 35)


def rod(a, b, radius, mat, sides=12, top=None):
    a, b = Vector(a), Vector(b)
    return _aim(cylinder(radius, (b - a).length, a, mat, sides=sides, top=top), b - a)


def ball(radius, at, mat, turn=0, sides=20):
    """A sphere, or with three radii an ellipsoid."""
    steps = [math.pi * i / (sides // 2) for i in range(sides // 2 + 1)]
    obj = lathe([(math.sin(a), -math.cos(a)) for a in steps], at, mat, turn, sides, 180)
    obj.data.transform(Matrix.Diagonal((*(radius if hasattr(radius, "__len__") else (radius,) * 3), 1)))
    return obj


def ring(radius, thickness, at, mat, turn=0, sides=28):
    """A torus lying flat, `thickness` being the radius of its wire."""
    rings = np.array([[((radius + r) * x, (radius + r) * y, -z) for r, z in circle(thickness, 8)]
                      for x, y in circle(1, sides)])
    return mesh(rings.reshape(-1, 3), _skin(rings, closed=True), mat, at, turn, 180)


def circle(radius, sides=24, centre=(0, 0), start=0, end=360):
    """Points of a circle or an arc, for outlines."""
    angles = np.radians(np.linspace(start, end, sides, endpoint=abs(end - start) != 360))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def spline(points, steps=6, closed=False):
    """A smooth run through points of any dimension: for profiles, outlines and paths."""
    p = np.array([tuple(point) for point in points], float)
    p = np.vstack((p[-1:], p, p[:2])) if closed else np.vstack((2 * p[0] - p[1], p, 2 * p[-1] - p[-2]))
    run = [b + .5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
           for a, b, c, d in zip(p, p[1:], p[2:], p[3:]) for t in np.arange(steps) / steps]
    return [tuple(point) for point in run + ([] if closed else [p[-2]])]


def tube(points, radius, mat, at=ORIGIN, turn=0, steps=6, sides=8, closed=False):
    """A rope, wire or branch through the points. `radius` may list one for each; steps=1 keeps corners sharp."""
    radii = radius if hasattr(radius, "__len__") else [radius] * len(points)
    run = spline([(*p, r) for p, r in zip(points, radii)], steps, closed)
    path, rings, frame = [Vector(p[:3]) for p in run], [], Euler().to_quaternion()
    for i, centre in enumerate(path):
        before, after = (i - 1, (i + 1) % len(path)) if closed else (max(i - 1, 0), min(i + 1, len(path) - 1))
        ahead = path[after] - path[before]
        frame = (frame @ Vector((0, 0, 1))).rotation_difference(ahead) @ frame
        rings.append([centre + frame @ Vector((x, y, 0)) for x, y in circle(max(run[i][3], 1e-5), sides)])
    return loft(rings + rings[:closed], mat, at, turn, 80, caps=not closed)


def sag(a, b, drop, count=7):
    """Points of a rope hanging between two others, for `tube`."""
    return [Vector(a).lerp(b, t) - Vector((0, 0, drop * 4 * t * (1 - t))) for t in np.linspace(0, 1, count)]


def _from_curve(curve, mat, at, turn):
    """A flat curve as a mesh standing in the XZ plane."""
    holder = bpy.data.objects.new("curve", curve)
    data = bpy.data.meshes.new_from_object(holder)
    bpy.data.objects.remove(holder)
    bpy.data.curves.remove(curve)
    data.transform(Matrix.Rotation(math.pi / 2, 4, "X"))
    data.update()
    slope = np.abs(_read(data.polygons, "normal", 3)[:, 1])
    return add(_dress(data, mat, 28, edges=(slope > .15) & (slope < .97)), at, turn)


def extrude(outline, thick, at, mat, turn=0, holes=(), bevel=None):
    """A plate cut to an outline of (x, z), facing -Y, `thick` about its middle. turn=(-90, 0, 0) lays it face up."""
    curve = bpy.data.curves.new("outline", "CURVE")
    bevel = min(.006, thick * .2) if bevel is None else bevel
    curve.dimensions, curve.fill_mode, curve.bevel_resolution = "2D", "BOTH", 0
    curve.extrude, curve.bevel_depth, curve.offset = max(0, thick / 2 - bevel), bevel, -bevel
    for loop in (outline, *holes):
        line = curve.splines.new("POLY")
        line.points.add(len(loop) - 1)
        line.points.foreach_set("co", [c for x, z in loop for c in (x, z, 0, 1)])
        line.use_cyclic_u = True
    return _from_curve(curve, mat, at, turn)


def lettering(words, size, at, mat, turn=0, font="sign", width=None, thick=.002, align="CENTER", spacing=1):
    """Text facing -Y about `at`, its capitals `size` high, and squeezed if need be to fit `width`."""
    def written(body):
        text = bpy.data.curves.new("text", "FONT")
        text.body, text.align_x, text.extrude, text.resolution_u = body, align, .5, 4
        text.font = bpy.data.fonts.load(str(FONTS.get(font, font)), check_existing=True)
        text.space_character = spacing
        obj = _from_curve(text, mat, at, turn)
        return obj, _read(obj.data.vertices, "co", 3)

    gauge, capital = written("H")
    bpy.data.objects.remove(gauge)
    obj, cloud = written(words)
    tall = size / np.ptp(capital[:, 2])
    wide = min(tall, width / np.ptp(cloud[:, 0])) if width else tall
    middle = (cloud[:, 2].max() + cloud[:, 2].min()) / 2
    obj.data.transform(Matrix.Diagonal((wide, thick, tall, 1)) @ Matrix.Translation((0, 0, -middle)))
    _dress(obj.data, mat, False)
    return crisp(obj)


def sheet(surface, mat, at=ORIGIN, turn=0, steps=(20, 20), thick=0):
    """The surface `surface(u, v) -> (x, y, z)`, with u and v from 0 to 1. A `printed` picture covers it once."""
    across, up = steps
    grid = [(i / across, j / up) for j in range(up + 1) for i in range(across + 1)]
    faces = [[k, k + 1, k + across + 2, k + across + 1] for j in range(up) for k in
             range(j * (across + 1), j * (across + 1) + across)]
    uv = [grid[i] for face in faces for i in face] if mat.name.startswith("printed") else None
    obj = mesh([tuple(surface(u, v)) for u, v in grid], faces, mat, at, turn, 180, uv)
    if thick:
        obj.modifiers.new("thickness", "SOLIDIFY").thickness = thick
    return obj


def drape(width, height, at, mat, turn=0, folds=5, depth=.05, gather=0, ragged=0):
    """Cloth hanging from `at`, the middle of its top. `gather` ties it to the left (-1) or right (1)."""
    seed = U(0, 99)

    def hanging(u, v):
        wander = noise.noise((u * 3, v * 1.2, seed))
        tie = abs(gather) * .75 * math.exp(-((v - .3) / (.42 if v > .3 else .7)) ** 2)
        x = (u - .5) * (1 - tie) + math.copysign(tie / 2, gather)
        hem = 1 - ragged * abs(noise.fractal((u * 7, seed, 0), .6, 2, 4))
        return x * width, depth * (1 - .6 * v) * math.sin(u * folds * math.tau + wander * 4), (v - 1) * height * hem

    return sheet(hanging, mat, at, turn, (folds * 8, 14))


def decal(picture, width, at, turn=0, height=None, curl=0, **finish):
    """A PIL picture facing -Y about `at`: a label, a poster, a painted emblem. `finish` goes to `printed`."""
    height = height or width * picture.height / picture.width
    lifts = [U(0, curl) for _ in range(4)]

    def curled(u, v):
        lift = lifts[(u > .5) + 2 * (v > .5)] * (abs(2 * u - 1) * abs(2 * v - 1)) ** 2
        return (u - .5) * width, -lift, (v - .5) * height

    return crisp(sheet(curled, printed(picture, **finish), at, turn, (10, 10) if curl else (1, 1)))


def roughen(obj, amount, scale=3):
    """Pushes a mesh's vertices about with noise, so that it looks made by hand, dented or slumped."""
    seed = Vector((U(0, 99), U(0, 99), 0))
    for vertex in obj.data.vertices:
        vertex.co += noise.noise_vector(vertex.co * scale + seed) * amount
    return obj


def lump(radii, at, mat, rugged=.35, detail=3, smooth=False, turn=None):
    """A stone, a clod or (smooth) a sack."""
    shape, seed = bmesh.new(), Vector((U(0, 99), U(0, 99), 0))
    bmesh.ops.create_icosphere(shape, subdivisions=detail, radius=1)
    for vertex in shape.verts:
        vertex.co *= 1 + rugged * noise.fractal(vertex.co + seed, .9, 2, 3)
        vertex.co *= Vector(radii if hasattr(radii, "__len__") else (radii,) * 3)
    return solid(shape, mat, at, U(0, 360) if turn is None else turn, smooth and 180)
