"""Boulders, and masses of rock modelled from their outline on the canvas: cliffs, arches, ledges."""
import numpy as np

from .fields import fractal, noise, step
from .meshes import generator, place, relaxed, surface, unit
from .strata import weathered
from .view import View, outside_box, outside_outline


def stone_mesh(detail=40, colours=None, wet=False, moss=0):
    """A block about two units across with its corners knocked off."""
    rng = generator()
    grid = np.moveaxis(np.mgrid[(slice(-1.4, 1.4, detail * 1j),) * 3], 0, -1).astype("float32")
    planes = unit(np.vstack((np.eye(3), -np.eye(3), rng.normal(size=(12, 3)) * 2)) + rng.normal(0, .16, (18, 3)))
    field = np.log(np.exp((grid @ planes.T - rng.uniform(.8, 1.05, 18)) * 24).sum(-1)) / 24
    points, faces = surface(field, lambda index: index / (detail - 1) * 2.8 - 1.4)
    return weathered(points, faces, 1, colours, wet, moss, rough=.6 if detail > 20 else .1)


def boulder(at, size=1, colours=None, wet=False, moss=0):
    """Stands at `at`, a little sunk. `size` is its width, or its width, depth and height."""
    size = np.array((size, size * .85, size * .68) if np.isscalar(size) else size) / (1.9, 1.9, 1.5)
    data = stone_mesh(72 if size.max() > .5 else 44, colours, wet, moss)
    return place(data, np.array(at) + (0, 0, size[2] * .55), size)


def outcrop(at, size=2, **look):
    """A large boulder among the smaller ones that fell from it."""
    rng, stones = generator(), [stone_mesh(40, **look) for _ in range(3)]
    parts = [boulder(at, (size * .7, size * .6, size * .6), **look)]
    for i in range(14):
        radius, angle = size * .24 * .85 ** i, i * 2.4
        spot = np.array((np.cos(angle), np.sin(angle) * .8, 0)) * size * (.36 + i * .026) + (0, 0, radius * .3)
        parts.append(place(stones[i % 3], np.array(at) + spot, radius * np.array((1.1, 1, .75)), rng.uniform(0, 360)))
    return parts


class Block:
    """A part of what the camera sees, cut into cells of equal size on the canvas, to sculpt rock in."""

    def __init__(self, cam, left, right, top, bottom, near, far, layers, cell=1.8):
        self.view, self.corner, self.cell = View(cam), (left, top, near), cell
        self.growth = (far / near) ** (1 / (layers - 1))
        self.x = np.arange(left, right, cell, dtype="float32")[:, None, None]
        self.y = np.arange(top, bottom, cell, dtype="float32")[None, :, None]
        self.depth = (near * self.growth ** np.arange(layers)).astype("float32")[None, None]
        self.metres = self.depth * np.float32(self.view.pixel)  # to a canvas pixel
        self.height = self.view.rays(self.x, self.y)[..., 2].astype("float32") * self.depth + float(self.view.eye[2])

    def skin(self, field):
        left, top, near = self.corner
        points, faces = surface(field, lambda i: self.view.at(left + i[:, 0] * self.cell, top + i[:, 1] * self.cell,
                                                              near * self.growth ** i[:, 2]))
        return relaxed(points, faces, 4), faces

    def passage(self, box, mouth, bend=0, narrowing=.75):
        """Negative within a tunnel whose arched mouth fills the box at the depth `mouth`."""
        x, y, width, height = box
        shrink = np.minimum(1, mouth / self.depth) ** narrowing
        across = (self.x - x - bend * width * (1 - shrink) ** 2) / shrink
        vanishing = min(self.view.horizon, y + height / 4)
        down = (self.y - vanishing) / shrink + vanishing - y
        taper = 1.06 + .07 * noise(down / height * 2.5, across / width + x) + .26 * np.clip(-down / height, -.5, .5)
        return outside_box(across * taper, np.minimum(down, np.maximum(0, down - height * .2)),
                           (0, 0, width * 1.1, height * 1.04), min(width, height) * .42) * self.metres * shrink

    def roughness(self, points, smooth):
        """1, falling to nearly nothing within the boxes that are to stay smooth."""
        x, y, _ = self.view.canvas(points)
        return np.min([np.ones(len(x))] + [np.clip(outside_box(x, y, box) / 22, .04, 1) for box in smooth], 0)


def crag(cam, outline, depth=None, thickness=None, openings=(), smooth=(), block=None, recede=0, through=False, **look):
    """Rock that fills an outline of canvas points, its face at `depth` (by default where the lowest point meets the
    ground). `recede` is how many metres further off its right end is than its left. `openings` are boxes tunnelled
    into the dark, or `through` it, and within the `smooth` boxes the face is flat. `look` is colours, wet, moss."""
    view = View(cam)
    (left, top), (right, bottom) = np.min(outline, 0), np.max(outline, 0)
    depth = depth or float(view.floor_depth((left + right) / 2, bottom))
    span = min(right - left, bottom - top) * view.pixel * depth
    thickness = thickness or span * .7
    block = block or min(span * .45, depth * .13)
    space = Block(cam, left - 14, right + 14, top - 14, bottom + 14, max(.3, depth * .9 - abs(recede) / 2),
                  depth * 1.1 + thickness + abs(recede) / 2, 110, 1.2 if (right - left) * (bottom - top) < 5e4 else 1.6)
    scale, seed = view.pixel * depth, int(generator().integers(99))
    x, y = space.x * scale / block, space.y * scale / block
    edge = outside_outline(space.x, space.y, outline) * scale + block * .08 * noise(x, y * 2, seed=seed)
    calm = np.min([1 + 0 * edge] + [np.clip(outside_box(space.x, space.y, box) / 30, 0, 1) for box in smooth], 0)
    face = depth + recede * ((space.x - left) / (right - left) - .5)
    face = face + block * .35 * calm * fractal(x * .55, y * .22, seed=seed, octaves=2, fold=True)
    rounding = min(thickness / 2, span * .3)
    edge = edge + np.maximum(space.depth - face - rounding, 0) * .3
    slab = np.abs(space.depth - face - thickness / 2) - thickness / 2
    field = np.hypot(np.maximum(edge + rounding, 0), np.maximum(slab + rounding, 0)) - rounding
    for box in openings:
        end = np.inf if through else depth + thickness * .8
        field = np.maximum(field, np.minimum(-space.passage(box, depth), end - space.depth))
    points, faces = space.skin(field)
    across, down, away = space.view.canvas(points)
    gloom = 0 * away
    for box in () if through else openings:
        gloom += step(10, 2, outside_box(across, down, box)) * step(.08, .55, (away - depth) / thickness)
    return place(weathered(points, faces, block, rough=space.roughness(points, smooth), gloom=gloom, **look))


def cliff(cam, skyline, foot, **more):
    """A wall of rock under a row of canvas points, left to right, meeting the ground at the canvas y `foot`."""
    depth = float(View(cam).floor_depth(240, foot))
    return crag(cam, [*skyline, (skyline[-1][0], foot + 40), (skyline[0][0], foot + 40)], depth, **more)


def arch(cam, box, **more):
    """A natural arch whose opening is the box."""
    x, y, width, height = box
    shape = ((-1.15, .5), (-.95, -.1), (-.85, -.62), (-.45, -.9), (.2, -.98), (.8, -.8), (1, -.25), (1.25, .5))
    return cliff(cam, [(x + u * width, y + v * height) for u, v in shape], y + height / 2, openings=[box],
                 through=True, **more)
