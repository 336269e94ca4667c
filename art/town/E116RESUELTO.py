"""The abacus has sprung its drawer, and in it lies the tag of the left suitcase."""
from kit.studio import *
from town.places.abacus import PX, abacus, beads_to_the_right, luggage_tag
from town.places.office import ABACUS, ABACUS_SCALE, office

cam = Camera(height=ABACUS.z + .68, pitch=36, focal=800, horizon=160, at=(ABACUS.x, ABACUS.y - .9))
office(ambient=5)
grade(vignette=.55, shafts=0)
counter = abacus(at=ABACUS, scale=ABACUS_SCALE)
for bead in beads_to_the_right(counter):
    bead.location.x += 80 * PX
part(counter, "drawer").location.y -= .27
with inside(counter):
    luggage_tag(at=(-.005, -.225, .15), turn=(-70, 0, 5), scale=.88)
