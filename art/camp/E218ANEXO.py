"""The annex where the miners were paid, and the desk that is still locked."""
from camp.places.annex import annex
from kit.studio import *

cam = Camera(height=1.75, horizon=60)
moods.interior("camp", (.82, .38, -.42), 13, 150)
grade(shafts=.1, contrast=1.14, vignette=.28)
nature.Ground(cam, level=-.5)
nature.horizon(cam, mesas=[(110, 60, 26)])
props.headframe(at=cam.on(132, 100, -.5), scale=.6, turn=20)
desk = annex()

# The raised lid is foreshortened to stay within its picture.
room.patch("e218abierto.jpg", move(part(desk, "lid"), turn=(-118, 0, 0), scale=(1, .45, 1)), feather=2)
