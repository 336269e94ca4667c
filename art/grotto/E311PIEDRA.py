"""The ledge above the sands: a balanced boulder hangs over the rock that plugs the gorge."""
import numpy as np

from grotto.places import gorge, mouth, storehouse, terrain
from kit.studio import *

LEDGE = 4.3
BRINK = ((-500, 262), (60, 262), (120, 248), (215, 250), (290, 250), (350, 238), (980, 226))
cam = Camera(height=6, horizon=163)
plug, far_ladder = room.box("e311rocab.png"), room.box("e312escalera.png")
nature.desert(cam, "sands", clear=[(50, 185, 90, 60), plug.grown(14)], mood=mouth.DUSK, flat=75, path_width=1.9,
              paths=[[(175, 300), (146, 228), (132, 211), (58, 206)], [(160, 230), (200, 225), (233, 218)]],
              mesas=[(120, 70, 30), (-20, 80, 44), (480, 90, 40)], hollows=[gorge.basin(plug)])
storehouse.storehouse(at=storehouse.behind(cam.on(far_ladder.x, 205)), turn=storehouse.TURN)
rock = gorge.gorge(cam, plug)
perched = gorge.stone(cam, room.box("e311roca.png").moved(0, 1), 46.5, mouth.ROCK, .96)
terrain.duckboards(cam, [(140, 262), (146, 228), (132, 211), (62, 206)], 2.4, .6)
terrain.duckboards(cam, [(150, 230), (190, 227), (214, 225)], 2, .6)  # to the pool's brink


def wreck():
    """What the fallen boulder and the plug leave at the foot of the fall, all within the plug's outline, so that it
    is seen only once they are gone: a bank of their broken pieces, grey and red, across the back of the pool, with
    a few stones thrown out into the water."""
    depth = cam.on(plug.x, plug.bottom - plug.height * .06).y
    metre = cam.metres(plug.width, depth) / plug.width  # a canvas px, there
    pieces = []
    with seeded("gorge wreck"):
        for i in range(34):
            u, v, top = U(-.3, .28), U(.3, .41), i >= 22  # the bank, then pieces piled on it
            size = U(7, 13) if top else U(10, 22) * (1.15 - abs(u))
            pieces.append(nature.boulder(cam.on(plug.x + u * plug.width, plug.y + (v - .03 * top) * plug.height,
                                                size * metre * .35 * top),
                                         (size * metre, size * metre * U(.7, 1), size * metre * U(.45, .75)),
                                         colours=gorge.GREY if rnd.random() < .55 else mouth.ROCK))
        for u, v, size in ((-.22, .42, 7), (.05, .41, 6), (.22, .42, 6.5), (-.08, .44, 4.5)):
            pieces.append(nature.boulder(cam.on(plug.x + u * plug.width, plug.y + v * plug.height, -.1),
                                         (size * metre, size * metre * .8, size * metre * .5), colours=gorge.GREY,
                                         wet=True))
    return pieces


wreck()

ledge = terrain.brink(cam, BRINK, "rock", LEDGE, colours="603c34 9c6448 c89060 e8c090")
for x in (*range(-40, 112, 24), *range(245, 540, 26)):
    nature.boulder(cam.on(x, np.interp(x, *np.transpose(BRINK)) + 3, LEDGE - .05), (U(.5, .9), .6, U(.14, .3)),
                   colours=mouth.ROCK)
nature.scatter(ledge, nature.pebble, 90, region=(240, 315, 560, 70))
with group(cam.on(140, 251, LEDGE)):  # The gate at the head of the way down.
    for x in (-.74, .74):
        rod((x, 0, 0), (x, 0, 2.15), .065, wood())
        tube(sag((x, 0, .6), (x - .4, 3, -1), .15), .02, cloth("e0c898"))
    beam((-1.02, 0, 2.06), (1.02, 0, 2.09), .1, wood())
    with group((0, -.08, 1.98)):
        buildings.sign("ARENAS", 1.24, .36)
    props.lantern(18, at=(0, -.05, 2.18))
nature.outcrop(cam.on(196, 318, LEDGE), .75)
nature.plant(nature.agave, cam.on(150, 322, LEDGE), .55)
nature.scatter(ledge, nature.flowers, 7, region=(230, 305, 150, 40), colour="f4d060")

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
props.crow("fly", at=cam.at(110, 50, 18), turn=200, scale=1.2)

room.cutout("e311rocab.png", rock, shadow=.6)
room.sprite("e311roca.png", perched)
room.cutout("e31hacha.png", axe)
room.elsewhere("e312escalera.png")
