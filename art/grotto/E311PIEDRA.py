"""The ledge above the sands: a balanced boulder hangs over the rock that plugs the gorge."""
import numpy as np

from grotto.places import gorge, mouth, storehouse, terrain
from kit.studio import *

LEDGE = 4.3
BRINK = ((-500, 262), (60, 270), (130, 262), (215, 266), (300, 268), (350, 242), (980, 226))
cam = Camera(height=6, horizon=163)
plug, far_ladder = room.box("e311rocab.png"), room.box("e312escalera.png")
nature.desert(cam, "sands", clear=[(50, 185, 90, 60), plug.grown(14)], mood=mouth.DUSK, flat=75, path_width=1.9,
              paths=[[(175, 300), (150, 245), (120, 222), (58, 206)], [(150, 245), (200, 232), (233, 218)]],
              mesas=[(120, 70, 30), (-20, 80, 44), (480, 90, 40)])
storehouse.storehouse(at=storehouse.behind(cam.on(far_ladder.x, 205)), turn=storehouse.TURN)
rock = gorge.gorge(cam, plug)
perched = gorge.stone(cam, room.box("e311roca.png").moved(0, 1), 46.5, mouth.ROCK, .96)
terrain.duckboards(cam, [(176, 290), (160, 245), (128, 220), (62, 206)], 2, .6)
terrain.duckboards(cam, [(160, 242), (200, 230), (230, 220), (236, 208)], 2, .6)

ledge = terrain.brink(cam, BRINK, "rock", LEDGE, colours="603c34 9c6448 c89060 e8c090", path_width=.55,
                      paths=[[(250, 356), (205, 300), (172, 255)]])
for x in (*range(-40, 112, 24), *range(245, 540, 26)):
    nature.boulder(cam.on(x, np.interp(x, *np.transpose(BRINK)) + 3, LEDGE - .05), (U(.5, .9), .6, U(.14, .3)),
                   colours=mouth.ROCK)
nature.scatter(ledge, nature.pebble, 90, region=(240, 315, 560, 70))
terrain.duckboards(cam, [(236, 360), (200, 305), (172, 264)], .85, .24, LEDGE + .04)
for x, y in ((122, 268), (222, 272)):
    foot = cam.on(x, y, LEDGE)
    rod(foot, foot + Vector((0, 0, .5)), .05, wood())
    tube(sag(foot + Vector((0, 0, .45)), foot + Vector((-.3, 3, -1.2)), .15), .018, cloth("e0c898"))
props.lantern(14, at=cam.on(122, 268, LEDGE) + Vector((0, 0, .5)), scale=.9)

stump = cam.on(408, 252, LEDGE) + Vector((0, .3, 0))
roughen(lathe([(.5, -.05), (.38, .08), (.33, .25), (.32, .5)], stump, wood(None, "2c1c14", "7c5c40"), sides=30), .04)
cylinder(.3, .015, stump + Vector((0, 0, .5)), wood(None, "b08858", "f0d8a8"))
axe = cam.fit(items.hacha(turn=(-6, 2, 18)), room.box("e31hacha.png"), on=LEDGE, fill=.95)
props.firewood(.9, 3, at=cam.on(470, 262, LEDGE), turn=-20)
props.broken_boards(4, .3, at=cam.on(372, 274, LEDGE), scale=.7)
nature.plant(nature.dead_tree, cam.on(515, 290, LEDGE), 3.4)
nature.plant(nature.yucca, cam.on(-14, 312, LEDGE), 1.2)
for x, y in ((96, 300), (290, 290), (330, 340), (120, 345), (440, 335)):
    nature.plant(nature.grass, cam.on(x, y, LEDGE), .35)
nature.plant(nature.prickly_pear, cam.on(350, 345, LEDGE), .6)
props.crow("fly", at=cam.at(150, 60, 18), turn=200, scale=1.2)

room.cutout("e311rocab.png", rock, shadow=.6)
room.sprite("e311roca.png", perched)
room.cutout("e31hacha.png", axe)
room.elsewhere("e312escalera.png")
