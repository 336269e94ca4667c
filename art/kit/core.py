"""Everything that a model or a room is written with: `from kit.core import *`."""
import math

from mathutils import Vector, noise

from .camera import Box, Camera
from .chance import U, pick, rnd, seeded
from .grade import grade
from .lights import fill, lamp, spot, sun
from .materials import (Surface, brass, cloth, copper, enamel, glass, glow, gold, iron, leather, material, metal, pane,
                        paper, plain, plaster, polished, printed, shade, steel, stone, wood)
from .nodes import Nodes, rgb
from .scene import add, bounds, copy, crisp, family, group, inside, model, part, place, remove, shadowless
from .shapes import (FONTS, ball, beam, box, boxes, circle, cylinder, decal, drape, extrude, lathe, lettering, loft,
                     lump, mesh, ring, rod, roughen, rounded, sag, sheet, solid, spline, tube)
