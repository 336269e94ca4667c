"""The abacus, square on: six rods, and a picture for each colour of bead."""
from kit.studio import *
from town.places.abacus import ROWS, abacus, bead, spot_at
from town.places.office import ABACUS, ABACUS_SCALE, office

FOCAL = 900
eye = ABACUS + spot_at(240, 160, FOCAL) * ABACUS_SCALE
cam = Camera(height=eye.z, focal=FOCAL, at=eye.xy)
office(ambient=6)
fill(eye + Vector((-.7, .2, .5)), ABACUS + Vector((0, 0, .3)), "ffdcb0", 9, .6)
cam.focus(ABACUS, 5)
grade(vignette=.55, shafts=0)
abacus(beads=False, at=ABACUS, scale=ABACUS_SCALE)

for row, name in enumerate(("naranja", "azul", "verde", "morado", "rojo", "amarilla")):
    file = f"e116{name}.png"
    loose = bead(row, at=ABACUS + spot_at(240.75, ROWS[row]) * ABACUS_SCALE, scale=ABACUS_SCALE)
    room.sprite(file, loose, upright=False, box=(240.75, ROWS[row], 35, 20, 90, -1 if name == "rojo" else 1, 1))
