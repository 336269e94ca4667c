"""The storehouse from below: no way in, and two hooks where a ladder used to hang."""
from grotto.places import mouth, storehouse, terrain
from kit.studio import *

cam = Camera(height=2.2, horizon=194)
nature.desert(cam, "sands", clear=[(225, 220, 330, 250)], mood=mouth.DUSK, flat=16, swell=1.6, growth=1.5,
              paths=[[(225, 370), (238, 322)]], path_width=.8, mesas=[(490, 110, 62), (0, 70, 36)])
site = dict(at=storehouse.behind(cam.on(236, 320)), turn=storehouse.TURN)
storehouse.storehouse(**site)
ladder = storehouse.ladder(**site)

with group(**site):
    terrain.drift((1.7, .9, .5), (-2.4, -.1, -.05))
    props.barrel("water", at=(2.6, -.55, 0))
    props.pipe_run([(2.75, .1, 4.1), (2.75, -.2, 4.1), (2.75, -.2, 1.3), (2.65, -.45, 1.05)], .05, "copper")
    props.crate(label="ORE", at=(3.6, .2, 0), turn=20)
    props.jug(at=(3.6, .2, .5), scale=1.4)
    props.clay_pot(True, at=(1.75, -.7, 0))
terrain.duckboards(cam, [(216, 380), (230, 340), (238, 318)], 1.2, level=.02)
props.wheelbarrow(at=cam.on(440, 262), turn=150)
nature.plant(nature.saguaro, cam.on(486, 246), 4.6)
nature.plant(nature.yucca, cam.on(14, 290), 1.9)
nature.plant(nature.tumbleweed, cam.on(120, 335), .6)
nature.outcrop(cam.on(505, 358), 1.2)
nature.smoke(cam, 157, 34, 70, 9.8, colours="486858 78a078 c0d8a0", density=.3, drift=-.5)

room.cutout("e313escalera.png", ladder, retouch=items.as_in_bag("escalera", .7))
