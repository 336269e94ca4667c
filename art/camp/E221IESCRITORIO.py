"""The desk's open drawer, holding the rope and the flute. Its background is the trough's."""
from kit.studio import *
from town.places.open_box import open_box

room.background(None)
cam = open_box()
rope = cam.fit(items.soga(turn=(-88, 0, -35)), room.box("e221soga.png"), on=.004, fill=.88)
flute = cam.fit(items.flauta(turn=(-88, 0, -33), scale=(1.15, 1.15, 1)), room.box("e215flauta.png"), on=.004,
                fill=1.08)
room.cutout("e221soga.png", rope)
room.cutout("e215flauta.png", flute)
