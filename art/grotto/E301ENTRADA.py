"""The trail forks at dusk: to the grotto's mouth, and up a stair of slabs towards the ledge."""
from grotto.places import mouth
from kit.studio import *

cam = Camera(height=2.2, horizon=173)
foot = cam.on(175, 237)
nature.desert(cam, "sands", clear=[(190, 260, 130, 130), (340, 220, 120, 90)], mood=mouth.DUSK, growth=1.8,
              paths=[[(240, 356), (205, 290), (176, 238)], [(245, 356), (300, 285), (345, 240)]], path_width=1,
              mesas=[(-10, 90, 50)])
mouth.bluff(cam, foot)

nature.crag(cam, [(285, 215), (300, 150), (350, 136), (420, 134), (470, 150), (480, 215)], 21, 3, block=1.2,
            colours=mouth.ROCK)
nature.crag(cam, [(402, 262), (412, 200), (436, 170), (444, 104), (462, 84), (468, 40), (510, 22), (560, 40),
                  (560, 262)], 14.5, 4, block=1.1, colours=mouth.ROCK)
nature.crag(cam, [(318, 180), (326, 110), (340, 98), (338, 78), (362, 76), (360, 100), (374, 140), (380, 180)], 44)
nature.boulder(cam.at(352, 78, 45), (3.4, 3, 2.7))

STAIR = spline([cam.on(338, 234), cam.at(372, 204, 16.8), cam.at(366, 174, 18.6), cam.at(398, 140, 20.4)], 4)
SLABS, rail = "6c4838 b08860 e0c090 f4e0b8", []
for i, point in enumerate(map(Vector, STAIR)):
    nature.boulder(point + Vector((U(-.15, .15), 0, -.15)), (2.3 - i * .04, 1.3, .42), colours=SLABS)
    if i % 2:
        for side in (-1, 1):
            nature.boulder((point.x + side * 1.25, point.y + .5, 0), (1.4, 1.6, point.z + .1), colours=mouth.ROCK)
    if i % 3 == 0:
        rail.append(point + Vector((.9, -.4, 1)))
        rod(point + Vector((.9, -.4, -.2)), rail[-1] + Vector((0, 0, .15)), .055, wood())
for a, b in zip(rail, rail[1:]):
    tube(sag(a, b, .18), .028, cloth("e0c898"))
for top in rail[::2]:
    props.lantern(power=110, at=top + Vector((0, 0, .15)), scale=1.3)

for edge in (((150, 300), (146, 270), (136, 248)), ((244, 250), (250, 274), (280, 262), (300, 242)),
             ((318, 326), (346, 284), (384, 246))):
    for x, y in spline(edge, 3):
        nature.boulder(cam.on(x + U(-3, 3), y), U(.2, .36), colours=SLABS)
nature.plant(nature.yucca, cam.on(268, 258), .9)
nature.plant(nature.dead_tree, cam.on(-26, 318), 3.6)
nature.plant(nature.saguaro, cam.on(500, 312), 2.6)
nature.outcrop(cam.on(450, 348), 1.2)
nature.plant(nature.agave, cam.on(385, 322), .6)
nature.plant(nature.barrel_cactus, cam.on(88, 318), .4)
for x, y, size in ((296, 52, 1.2), (322, 34, .9), (268, 24, .8)):
    props.crow("fly", at=cam.at(x, y, 16), turn=U(-30, 30), scale=size)

room.cutout("e301rocap.png", mouth.boulder(cam, foot, room.box("e301rocap.png")))
keg, fuse = mouth.charge(cam, room.box("e301polvora.png").moved(3, 2).grown(-2), room.box("e301mecha.png"))
room.cutout("e301polvora.png", keg)
room.cutout("e301mecha.png", fuse)
