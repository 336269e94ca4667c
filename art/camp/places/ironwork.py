"""The riveted plates, hatches and wheels that the mining company's machines are made of."""
from ink import emblems
from kit.core import *

TEAL, OXIDE, SULPHUR, CREAM = "38686a", "903824", "c89c34", "dccca0"
COMPANY = "SAN LÁZARO"


def rust():
    return material("4a2416", "b0602c", 1.4, bump=1.2, cracks=.3)


def painted(colour, chipped=.33):
    return enamel(colour, chipped, .9)


def corners(rect):
    left, right, bottom, top = rect
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def slab(rect, y, thick, mat):
    """A box that fills a rect, its face at `y`."""
    left, right, bottom, top = rect
    return box((right - left, thick, top - bottom), ((left + right) / 2, y + thick / 2, (bottom + top) / 2), mat)


def rivets(outline, y, pitch=.1, radius=.014, closed=True):
    """Domed heads facing -Y along an outline of (x, z)."""
    outline, vertices, faces = [Vector(point) for point in outline], [], []
    for a, b in zip(outline, outline[1:] + outline[:closed]):
        count = max(1, round((b - a).length / pitch))
        for centre in (a.lerp(b, i / count) for i in range(count)):
            first = len(vertices)
            vertices += [(x, y - out * radius, z) for size, out in ((1, 0), (.6, .7))
                         for x, z in circle(radius * size, 6, centre)]
            faces += [[first + k for k in (i, (i + 1) % 6, (i + 1) % 6 + 6, i + 6)] for i in range(6)]
            faces.append(list(range(first + 6, first + 12)))
    return mesh(vertices, faces, metal("a89c88", .4, "6c4228", .3), smooth=180)


def rim(rect, y, mat, width=.05):
    """A riveted strip round the outside of a rect."""
    left, right, bottom, top = rect
    outer, middle = (corners((left - by, right + by, bottom - by, top + by)) for by in (width, width / 2))
    extrude(outer, .024, (0, y - .008, 0), mat, holes=[corners(rect)])
    rivets(middle, y - .02, width * 2.2, width * .26)


def recess(rect, depth, mat):
    """The lining of a hole in a plate at y = 0."""
    left, right, bottom, top = rect
    slab(rect, depth, .02, mat)
    for side in ((left - .02, left, bottom, top), (right, right + .02, bottom, top),
                 (left, right, top, top + .02), (left, right, bottom - .02, bottom)):
        slab(side, .01, depth, mat)


def hatch(rect, mat, hinge, name):
    """A riveted door over a rect, hinged at its "left", "right" or "bottom". Returns the group that turns, and one
    inside it whose origin is the middle of the door's face."""
    left, right, bottom, top = rect
    middle, x, z = Vector(((left + right) / 2, -.04, (bottom + top) / 2)), (right - left) / 2, (top - bottom) / 2
    pin = Vector({"left": (-x, 0, 0), "right": (x, 0, 0), "bottom": (0, 0, -z)}[hinge])
    with group(middle + pin, name=name) as door, group(-pin) as face:
        slab((-x, x, -z, z), 0, .022, mat)
        rim((-x + .045, x - .045, -z + .045, z - .045), .004, mat, .045)
        for slope in (-1, 1):
            beam((-x * .85, .026 + slope * .002, -z * .85 * slope), (x * .85, .026, z * .85 * slope), .04, rust(), .012)
        along = Vector((x, 0, 0) if hinge == "bottom" else (0, 0, z))
        for share in (-.6, .6):
            knuckle, half = pin + along * share, along.normalized() * .06
            rod(knuckle - half, knuckle + half, .026, iron(.4))
    return door, face


@model
def pickaxe_badge(radius=.15):
    """The emblem that the levers share with their clue."""
    cylinder(radius, .02, (0, 0, 0), enamel("e8bc48", .05), (90, 0, 0), 36)
    ring(radius, radius * .09, (0, -.02, 0), iron(.15), (90, 0, 0), 36)
    decal(emblems.pickaxe(256, (34, 22, 14)), radius * 1.55, (0, -.023, 0))


@model
def flywheel(radius=.9, paint=OXIDE, spokes=6):
    """A cast wheel with curved spokes, facing -Y about its axle."""
    mat, inner, wide = painted(paint), radius * .86, radius * .07
    lathe([(inner, -wide), (radius, -wide), (radius, wide), (inner, wide), (inner, -wide)], (0, 0, 0), mat,
          (90, 0, 0), 56)
    ring(radius, radius * .022, (0, -wide, 0), iron(.2), (90, 0, 0), 56)
    for i in range(spokes):
        curve = [(0, 0, 0), (radius * .32, 0, radius * .09), (radius * .62, 0, radius * .05), (inner, 0, -radius * .16)]
        tube(curve, [radius * k for k in (.075, .055, .045, .045)], mat, turn=(0, i * 360 / spokes + 12, 0))
    cylinder(radius * .17, wide * 3.2, (0, wide * 1.6, 0), mat, (90, 0, 0))
    cylinder(radius * .08, wide * 3, (0, 0, 0), brass(), (90, 0, 0))
