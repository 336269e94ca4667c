"""The sign on the hotel's counter, which shows how keys are counted on the abacus."""
from kit.studio import *
from town.places.lobby import SIGN, lobby

room.background("E115INFO.jpg")
cam = Camera(height=SIGN.z + .14, horizon=36, centre=300, focal=640, at=(SIGN.x + .06, SIGN.y - .8))
lobby(ambient=6)
fill(SIGN + Vector((-.6, -.7, .3)), SIGN, "ffe0b0", 7, .4)
cam.focus(SIGN, 4)
grade(vignette=.5)
