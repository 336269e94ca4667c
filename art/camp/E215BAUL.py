"""The trunk on the loft's floor, and the padlock that the bolt cutters take off."""
from mathutils import Euler

from camp.places.loft import TRUNK, rigger_loft
from camp.places.strong_trunk import BODY, DEPTH, STAPLE, padlock, strong_trunk, trunk_lid
from kit.studio import *

DISTANCE, VIEW = 2.05, dict(focal=540, pitch=21, yaw=2)
made = rigger_loft()
hide(made.infill).keep()
foot = Vector(TRUNK["at"]) - Vector((0, .25, 0))  # Clear of the flue, for the lid to open.
trunk = strong_trunk(at=foot, turn=TRUNK["turn"])
grade(shafts=0)
staple = foot + Euler((0, 0, math.radians(TRUNK["turn"]))).to_matrix() @ STAPLE
eye = staple - Camera(**VIEW).ray(285.6, 198) * DISTANCE
cam = Camera(eye.z, at=eye.xy, **VIEW)
fill(eye + Vector((-.9, .3, .3)), staple, "ffe0b8", 14, 1)
cam.focus(DISTANCE + .1, 3)
for x, y, turn in ((-.9, 4.75, 20), (-.83, 4.95, 70), (.8, 4.6, -30), (.78, 4.9, 50)):
    box((.19, .1, .09), (x, y, .045), stone("a08058", "d0b080", 1.5), turn)
lock = cam.fit(padlock(turn=(-12, 0, 8)), room.box("e2015candado.png"), DISTANCE - .04, fill=.98)

# The open trunk fades in without its lid, and the raised lid is there at once above it. That picture also holds the
# open trunk wherever the closed lid was, so that the closed lid goes the moment the raised one comes, and never shows
# through what is under it.
turning = Euler((0, 0, math.radians(TRUNK["turn"]))).to_matrix()
raised = trunk_lid(100, at=foot + turning @ Vector((0, DEPTH / 2, BODY + .004)), turn=TRUNK["turn"])
room.patch("e215abierto.jpg", hide(part(trunk, "lid")))
room.patch("e215tapa.png", hide(part(trunk, "lid")), show(raised))
room.sprite("e2015candado.png", lock)
