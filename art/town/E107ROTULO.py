"""The brand register by the sheriff's door, close to: every brand over its letter."""
from kit.studio import *
from town.places.sheriff import REGISTER, sheriff_office

cam = Camera(height=REGISTER.z, horizon=146, focal=560, centre=247, at=(REGISTER.x, -3.4))
nature.desert(cam, "town", growth=.4, clear=[(200, 160, 560, 384)], mood=dict(towards=(.66, .66, -.26), clouds=5))
grade(vignette=.5)
sheriff_office(False)
