"""The trail forks at dusk: to the grotto's mouth, and up a timber stair to the ledge."""
from grotto.places import mouth, terrain
from kit.studio import *

cam = Camera(height=2.2, horizon=173)
foot = cam.on(175, 237)
nature.desert(cam, "sands", clear=[(190, 260, 130, 130), (320, 210, 110, 60)], mood=mouth.DUSK, growth=1.8,
              paths=[[(240, 356), (205, 290), (176, 238)], [(245, 356), (292, 262), (334, 218)]], path_width=1,
              mesas=[(-10, 90, 50)])
mouth.bluff(cam, foot)

nature.crag(cam, [(270, 215), (286, 160), (318, 140), (330, 112), (372, 108), (440, 108), (480, 120), (490, 215)], 27,
            4, block=1.5, colours=mouth.ROCK)
nature.crag(cam, [(402, 262), (412, 216), (442, 190), (454, 124), (470, 104), (476, 50), (510, 22), (560, 40),
                  (560, 262)], 14.5, 4, block=1.1, colours=mouth.ROCK)
terrain.stair(cam.on(334, 217), cam.at(388, 108, 26.2), 2.9, 13)
spot(cam.at(330, 60, 15), cam.at(358, 165, 24), "ffb868", 2700, 44, .8, .3)
nature.plant(nature.dead_tree, cam.at(446, 112, 28.5), 4.4)

for edge in (((150, 300), (146, 270), (136, 248)), ((244, 250), (246, 274), (236, 300))):
    for x, y in spline(edge, 3):
        nature.boulder(cam.on(x + U(-3, 3), y), U(.2, .36), colours="6c4838 b08860 e0c090 f4e0b8")
nature.outcrop(cam.on(392, 256), 1.3)
nature.plant(nature.yucca, cam.on(350, 272), .9)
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
