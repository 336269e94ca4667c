"""The town's end: the jail, and a rattlesnake coiled in the gate on the trail to the cliffs."""
from kit.studio import *
from town.places.jail import jail, last_gate
from town.places.rattlesnake import rattle, rattlesnake

cam = Camera(height=1.3, horizon=143)
nature.desert(cam, "town", clear=[(150, 150, 200, 190), (400, 190, 170, 110), (300, 280, 260, 120),
                                  (490, 220, 70, 80)],
              ruts=[[(250, 356), (350, 265), (402, 218), (398, 182), (378, 162), (402, 151)]],
              paths=[[(270, 320), (180, 255), (150, 226)]], mesas=[(335, 95, 72), (478, 110, 92), (408, 10, 50)],
              mood=dict(towards=(.6, .72, -.34), clouds=2))
jail(at=cam.on(150, 223), turn=10)
last_gate(at=cam.on(396, 207), turn=-4)
props.fence(2.6, at=cam.on(258, 205))
props.fence(3, at=cam.on(570, 208))
nature.plant(nature.saguaro, cam.on(282, 178), 3.6)
nature.plant(nature.yucca, cam.on(505, 330), .8)
nature.outcrop(cam.on(-15, 335), .8)
nature.plant(nature.agave, cam.on(20, 262), .55)
props.bones(5, .3, at=cam.on(462, 262))
for x, y in ((328, 172), (345, 160), (455, 170), (432, 158), (500, 180)):
    nature.outcrop(cam.on(x, y), 1.1)
nature.plant(nature.dead_tree, (-3.9, -1.6, 0), 4.5)  # out of sight: its shadow lies across the road

depth = cam.depth(cam.on(412, 227))
snake = rattlesnake(cam, depth)
# The tail is painted upright; the game tilts it about its foot.
TAIL = (418.62, 178.12, 12, 22)
room.sprite("e131cola.png", crisp(cam.fit(rattle(), TAIL, depth=depth, fill=.97)), box=TAIL)
room.cover("e131serpiente.png", snake)
