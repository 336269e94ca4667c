"""The signal board by the station door, close to: five arms on a post, under a horseshoe."""
from kit.studio import *
from town.places.station import SIGN, station

cam = Camera(height=SIGN.z, horizon=146, focal=560, centre=230, at=(SIGN.x, -2.3))
moods.town(towards=(.74, .5, -.44))
grade(vignette=.5)
nature.Ground(cam)
station()
props.crow("peck", at=SIGN + Vector((.3, -.06, .545)), scale=.5)
