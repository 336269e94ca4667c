"""Meshes straight from numpy arrays, with their colours painted on the vertices."""
import bpy
import numpy as np

from ..chance import rnd
from ..scene import add
from .fields import tone


def generator():
    """Numpy randomness that follows the room's own seed."""
    return np.random.default_rng(rnd.getrandbits(32))


def unit(vectors):
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-9)


def quads(rows, columns):
    corner = (np.arange(rows - 1)[:, None] * columns + np.arange(columns - 1)).ravel()
    return np.stack((corner, corner + 1, corner + columns + 1, corner + columns), 1)


def normals(points, faces):
    facing = np.cross(points[faces[:, 2]] - points[faces[:, 0]], points[faces[:, 3]] - points[faces[:, 1]])
    return unit(_gather(facing, faces))


def _gather(values, faces):
    """For each point, the mean of a vector over the faces around it."""
    corners = faces.ravel()
    return np.stack([np.bincount(corners, np.repeat(v, 4)) for v in values.T], 1) / np.bincount(corners)[:, None]


def relaxed(vectors, faces, times):
    """Evens out points, or their normals, with their neighbours."""
    for _ in range(times):
        vectors = _gather(vectors[faces].mean(1), faces)
    return vectors


def surface(field, places):
    """The skin of a solid: `field` is negative inside it, on a grid whose cells stand at `places(indices)`."""
    inside = field < 0
    size = np.array(field.shape)
    corners, spots = [], []
    for axis in range(3):
        forward, u, v = np.roll(np.eye(3, dtype=int), -axis, 0)
        start = np.argwhere(np.diff(inside, axis=axis))
        start = start[((start @ u > 0) & (start @ v > 0) & (start @ u < size @ u - 1) & (start @ v < size @ v - 1))]
        a, b = field[tuple(start.T)], field[tuple((start + forward).T)]
        ring = np.stack([np.ravel_multi_index((start - o).T, size) for o in (u + v, v, 0, u)], 1)
        corners.append(np.where((a < 0)[:, None], ring, ring[:, ::-1]))
        spots.append(start + forward * (a / (a - b))[:, None])
    faces = np.unique(np.concatenate(corners), return_inverse=True)[1].reshape(-1, 4)
    return places(_gather(np.concatenate(spots), faces)), faces


class Heap:
    """Gathers many small parts into one mesh."""

    def __init__(self):
        self.points, self.faces, self.colours, self.count = [], [], [], 0

    def add(self, points, faces, colours):
        colours = tone(colours) if isinstance(colours, str) else colours
        self.colours.append(np.broadcast_to(colours, points.shape).reshape(-1, 3))
        self.points.append(points.reshape(-1, 3))
        self.faces.append(faces + self.count)
        self.count += len(self.points[-1])
        return self

    def sheet(self, points, colours):
        """A grid of points, (rows, columns, 3)."""
        return self.add(points, quads(*points.shape[:2]), colours)

    def limb(self, path, radii, colours, sides=6, flutes=0.):
        """A tube along the path. With flutes, every other side is sunk by that share of the radius."""
        path = np.asarray(path, float)
        along = unit(np.gradient(path, axis=0))
        side = unit(np.cross(along, (.13, .97, .2)))
        angle = np.linspace(0, 2 * np.pi, sides + 1)[:, None]
        reach = np.broadcast_to(radii, len(path))[:, None, None] * (1 - flutes * (np.arange(sides + 1) % 2))[:, None]
        ring = side[:, None] * np.cos(angle) + np.cross(along, side)[:, None] * np.sin(angle)
        return self.sheet(path[:, None] + ring * reach, colours)

    def blades(self, feet, reaches, width, colours, droop=0., outline=(1, .8, .5, .05), keel=0., across=None):
        """Many leaves at once, each from its foot along its reach. Colours are (leaves or 1, len(outline) or 1, 3)."""
        t = np.linspace(0, 1, len(outline))[:, None]
        length = np.linalg.norm(reaches, axis=1)[:, None, None]
        spine = (feet + 0 * reaches)[:, None] + reaches[:, None] * t - droop * length * t * t * (0, 0, 1)
        side = unit(np.cross(reaches, (.01, .02, 1)) if across is None else across)
        wide = np.array(outline)[:, None] * width / 2
        middle = spine - unit(np.cross(side, reaches))[:, None] * wide * keel
        points = np.stack([spine - side[:, None] * wide] + [middle] * bool(keel) + [spine + side[:, None] * wide], 2)
        faces = quads(*points.shape[1:3]) + (np.arange(len(points)) * points[0].size // 3)[:, None, None]
        return self.add(points, faces.reshape(-1, 4), colours if isinstance(colours, str) else colours[:, :, None])

    def ball(self, centre, radii, colours, turn=np.eye(3), rings=7):
        up, around = np.mgrid[-np.pi / 2:np.pi / 2:rings * 1j, 0:2 * np.pi:(rings + 4) * 1j]
        sphere = np.stack((np.cos(up) * np.cos(around), np.cos(up) * np.sin(around), np.sin(up)), -1)
        return self.sheet(sphere * radii @ np.transpose(turn) + centre, colours)

    def mesh(self, material, smooth=True, mask=None):
        return mesh(*map(np.concatenate, (self.points, self.faces, self.colours)), material, smooth, mask)


def mesh(points, faces, colours, material, smooth=True, mask=None):
    """The colours become the attribute "paint"; the mask, a number for each point, becomes its alpha."""
    data = bpy.data.meshes.new("nature")
    data.vertices.add(len(points))
    data.vertices.foreach_set("co", points.astype("float32").ravel())
    data.loops.add(faces.size)
    data.loops.foreach_set("vertex_index", faces.astype("int32").ravel())
    data.polygons.add(len(faces))
    data.polygons.foreach_set("loop_start", np.arange(len(faces), dtype="int32") * 4)
    data.polygons.foreach_set("loop_total", np.full(len(faces), 4, "int32"))
    data.polygons.foreach_set("use_smooth", np.full(len(faces), smooth))
    data.update(calc_edges=True)
    paint = np.column_stack((colours.clip(0, 1) ** 2.2, np.zeros(len(points)) if mask is None else mask))
    data.attributes.new("paint", "FLOAT_COLOR", "POINT").data.foreach_set("color", paint.astype("float32").ravel())
    data.materials.append(material)
    return data


def place(data, at=(0, 0, 0), size=1, turn=0):
    """Another copy of a mesh, which costs next to nothing."""
    return add(data, tuple(at), turn, size)
