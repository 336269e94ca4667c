"""Groups, models and copies. Whatever is made inside `with group(...)` or a `@model` belongs to it."""
import contextlib
import functools
import itertools
import math

import bpy
import numpy as np
from mathutils import Euler, Vector

_parents = [None]
_serial = itertools.count()


def place(obj, at=None, turn=None, scale=None):
    """`turn` is degrees about Z, or about X, Y and Z; `scale` is one number or three."""
    if at is not None:
        obj.location = at
    if turn is not None:
        obj.rotation_euler = Euler([math.radians(a) for a in (turn if hasattr(turn, "__len__") else (0, 0, turn))])
    if scale is not None:
        obj.scale = scale if hasattr(scale, "__len__") else (scale,) * 3
    return obj


def add(data, at=(0, 0, 0), turn=0, scale=1):
    """A new object of the mesh, light or None, in the group being built."""
    obj = bpy.data.objects.new(f"piece{next(_serial)}", data)
    obj.parent = _parents[-1]
    bpy.context.scene.collection.objects.link(obj)
    return place(obj, at, turn, scale)


@contextlib.contextmanager
def inside(parent):
    """Goes on building in a group that already exists (None for the world)."""
    _parents.append(parent)
    try:
        yield parent
    finally:
        _parents.pop()


def group(at=(0, 0, 0), turn=0, scale=1, name=None):
    """For `with group(...) as lid:`. A group with a name can be found again with `part`."""
    root = add(None, at, turn, scale)
    if name:
        root["part"] = name
    return inside(root)


def model(build):
    """Makes a function return what it builds as one group, and gives it the keywords `at`, `turn` and `scale`."""
    @functools.wraps(build)
    def built(*arguments, at=(0, 0, 0), turn=0, scale=1, **options):
        with group(at, turn, scale) as root:
            build(*arguments, **options)
        return root
    built.is_model = True
    return built


def family(*things):
    """The objects, or lists of them, with all their descendants."""
    children = {}
    for obj in bpy.data.objects:
        children.setdefault(obj.parent, []).append(obj)
    found, waiting = [], list(things)
    while waiting:
        thing = waiting.pop()
        if isinstance(thing, bpy.types.Object):
            found.append(thing)
            waiting += children.get(thing, ())
        elif thing is not None:
            waiting += thing
    return found


def part(root, name):
    """The group of that name inside a model."""
    for obj in family(root):
        if obj.get("part") == name:
            return obj
    raise KeyError(f"no part {name!r}, only {[obj['part'] for obj in family(root) if 'part' in obj]}")


def copy(root, at=(0, 0, 0), turn=0, scale=1):
    """Another of the same, sharing its meshes, in the group being built."""
    twins = {}
    for obj in family(root) if root.type == "EMPTY" else [root]:
        twin = twins[obj] = obj.copy()
        twin.name = f"piece{next(_serial)}"
        twin.parent = twins.get(obj.parent, _parents[-1])
        bpy.context.scene.collection.objects.link(twin)
    return place(twins[root], at, turn, scale)


def remove(*things):
    bpy.data.batch_remove(set(family(things)))


def points(*things):
    """Every vertex of the things in world space, as rows of an array."""
    bpy.context.view_layer.update()
    found = []
    for obj in family(things):
        if obj.type == "MESH":
            local = np.empty(len(obj.data.vertices) * 3, "f4")
            obj.data.vertices.foreach_get("co", local)
        elif obj.type in ("CURVE", "FONT"):
            local = np.array(obj.bound_box)
        else:
            continue
        matrix = np.array(obj.matrix_world)
        found.append(local.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3])
    return np.concatenate(found)


def bounds(*things):
    """The lowest and the highest corner, in world space."""
    cloud = points(things)
    return Vector(cloud.min(0)), Vector(cloud.max(0))


def crisp(thing):
    """Keeps the brushwork of the finish off the thing. Lettering and decals are crisp already."""
    for obj in family(thing) if getattr(thing, "type", None) != "MESH" else [thing]:
        obj["crisp"] = 1.0
    return thing


def shadowless(thing):
    """For flames, lamp glass and whatever else must let the light by."""
    for obj in family(thing):
        obj.visible_shadow = False
    return thing
