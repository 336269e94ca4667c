"""The town's end: the jail, and a rattlesnake coiled beside the trail to the grotto, within striking reach."""
from grotto.places import mouth
from kit.studio import *
from town.places.jail import jail, last_gate
from town.places.rattlesnake import rattle, rattlesnake
from town.places.west_end import grotto_rocks

cam = Camera(height=1.3, horizon=143)
nature.desert(cam, "town", clear=[(150, 150, 200, 190), (380, 190, 230, 110), (300, 280, 260, 120),
                                  (490, 220, 70, 80)],
              ruts=[[(262, 356), (300, 265), (314, 212), (322, 180), (312, 166), (304, 158)]],
              paths=[[(270, 320), (180, 255), (150, 226)]], mesas=[(500, 90, 40)],
              mood=dict(towards=(.6, .72, -.34), clouds=2))
jail(at=cam.on(150, 223), turn=10)
last_gate(4.3, at=cam.on(366, 207), turn=-4)
grotto_rocks(cam, cam.at(304, 0, 42).xy.to_3d())
# A spur of the bluff on the near side of the trail's bend, in front of the grotto's mouth: whatever is done there,
# blocked or blown open, cannot be seen from the town.
nature.crag(cam, [(258, 164), (263, 146), (272, 132), (284, 121), (298, 117), (311, 122), (322, 134), (330, 150),
                  (335, 164)], 30, 3, block=1.1, colours=mouth.ROCK)
props.fence(3, at=cam.on(560, 208))
nature.plant(nature.saguaro, cam.on(505, 182), 3.6)
nature.plant(nature.yucca, cam.on(505, 330), .8)
nature.outcrop(cam.on(-15, 335), .8)
nature.plant(nature.agave, cam.on(20, 262), .55)
props.bones(5, .3, at=cam.on(462, 262))
for edge in (((280, 204), (289, 184), (292, 168)), ((350, 204), (350, 184), (334, 168))):
    for x, y in spline(edge, 3):
        nature.boulder(cam.on(x + U(-2, 2), y), U(.16, .26), colours="6c4838 b08860 e0c090 f4e0b8")
for x, y in ((455, 170), (410, 166)):
    nature.outcrop(cam.on(x, y), 1.1)
nature.plant(nature.dead_tree, (-3.9, -1.6, 0), 4.5)  # out of sight: its shadow lies across the road

depth = cam.depth(cam.on(412, 227))
snake = rattlesnake(cam, depth)
# The tail is painted upright; the game tilts it about its foot.
TAIL = (418.62, 178.12, 12, 22)
room.sprite("e131cola.png", crisp(cam.fit(rattle(), TAIL, depth=depth, fill=.97)), box=TAIL)
room.cover("e131serpiente.png", snake)
