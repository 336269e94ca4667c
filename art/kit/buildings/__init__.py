"""Western buildings, outside and in. Walls lie in the XZ plane and face -Y; a rect is (left, right, bottom, top)."""
from .facades import building, cornice, false_front, sign
from .interiors import shell, wallpaper
from .openings import Door, Window, boarding, casing, leaf
from .porches import boardwalk, porch, post, railing, steps
from .roofs import chimney, gable_roof, roof
from .walls import floor, nails, wall
