"""Organic forms (skulls, birds, saddles) melted together from simple blobs, with hollows scooped out."""
import functools

import numpy as np


def _distance(points, blob):
    """A blob is (centre, radii), an ellipsoid, or (a, b, radius at a, radius at b), a tapering limb."""
    if len(blob) == 2:
        radii = np.ones(3) * blob[1]
        return (np.linalg.norm((points - blob[0]) / radii, axis=-1) - 1) * radii.min()
    a, b = np.array(blob[0]), np.array(blob[1])
    t = ((points - a) @ (b - a) / ((b - a) @ (b - a))).clip(0, 1)
    return np.linalg.norm(points - a - t[..., None] * (b - a), axis=-1) - blob[2] - t * (blob[3] - blob[2])


def _melt(a, b, softness):
    return np.minimum(a, b) - np.maximum(softness - abs(a - b), 0) ** 2 / (4 * softness)


def mirrored(*blobs):
    """Each blob with its twin across X."""
    def twin(blob):
        ends = len(blob) // 2
        return tuple((-x, y, z) for x, y, z in blob[:ends]) + blob[ends:]
    return blobs + tuple(map(twin, blobs))


@functools.cache
def sculpt(blobs, hollows, cell):
    """Vertices and faces: one vertex in each grid cell that the surface crosses, slid onto the surface."""
    def field(points):
        body = functools.reduce(lambda a, b: _melt(a, b, cell * 4), (_distance(points, blob) for blob in blobs))
        for hollow in hollows:
            body = -_melt(-body, _distance(points, hollow), cell * 1.5)
        return body

    ends = [(np.array(end), np.max(blob[len(blob) // 2:]) + cell * 4) for blob in blobs
            for end in blob[:len(blob) // 2]]
    low, high = np.min([end - r for end, r in ends], 0), np.max([end + r for end, r in ends], 0)
    solid = field(np.stack(np.meshgrid(*map(np.arange, low, high, [cell] * 3), indexing="ij"), -1)) < 0
    unit, quads = np.eye(3, dtype=int), []
    for axis in range(3):
        crossed = np.argwhere(np.diff(solid, axis=axis))
        u, v = unit[(axis + 1) % 3], unit[(axis + 2) % 3]
        corners = np.stack((crossed - u - v, crossed - v, crossed, crossed - u), 1)
        quads.append(np.where(solid[tuple(crossed.T)][:, None, None], corners, corners[:, ::-1]))
    cells, faces = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    points = low + (cells + .5) * cell
    for _ in range(3):
        slope = np.stack([field(points + e * cell / 2) - field(points - e * cell / 2) for e in unit], -1) / cell
        step = slope * (field(points) / ((slope ** 2).sum(1) + 1e-3))[:, None]
        points -= step.clip(-cell / 2, cell / 2)
    return points, faces.reshape(-1, 4).tolist()
