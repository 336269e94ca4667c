"""The cellar's box, holding the drill and the medium key. Its background is the trough's."""
from kit.studio import *
from town.places.open_box import open_box

room.background(None)
cam = open_box()
drill = cam.fit(items.taladro(turn=(-86, 0, 6)), room.box("e113taladro.png"), on=.004, fill=.9)
key = cam.fit(items.llavem(turn=(-86, 0, -36)), room.box("e113llave.png"), on=.004, fill=.9)
room.cutout("e113taladro.png", drill)
room.cutout("e113llave.png", key)
