"""Inside the trunk: the jack and the fish-hook lie on the rigger's Sunday linen."""
from camp.places.strong_trunk import BED, strong_trunk
from kit.studio import *

cam = Camera(height=1.75, focal=600, pitch=76, at=(0, -.32))
moods.close_up("camp", indoors=True, towards=(.5, -.2, -.8), power=4.4)
lamp((-.3, -.5, 1.3), power=9, size=.2)
buildings.floor(-2, 2, -1.2, 1.5)
move(part(strong_trunk(scale=(.96, 1.06, 1)), "lid"), turn=(-100, 0, 0)).keep()
hook = cam.fit(items.anzuelo(turn=(-84, 0, 22)), room.box("e215anzuelo.png"), on=BED - .015, fill=.92)
jack = cam.fit(items.gata(turn=(-80, 0, -8)), room.box("e215jack.png").moved(-4, 3), on=BED - .05, fill=.86)

room.cutout("e215anzuelo.png", hook)
room.cutout("e215jack.png", jack, occluded=False)
