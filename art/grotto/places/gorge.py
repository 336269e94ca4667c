"""The gorge that leads to the waterfall, and the rock that plugs it. All is measured by the plug's canvas box."""
import numpy as np

from kit.core import *
from kit.nature import all as nature
from kit.nature.meshes import generator, surface, unit
from kit.nature.strata import weathered

from .mouth import ROCK

GREY = "58505c 988c88 c8b8a4 f0e0c0"
PLUG = ((-.38, .47), (-.44, .2), (-.44, -.1), (-.33, -.33), (-.12, -.42), (.12, -.41), (.32, -.3), (.38, -.05),
        (.38, .22), (.35, .47))
LEFT = ((-.95, .6), (-.8, .15), (-.72, -.05), (-.68, -.5), (-.56, -.62), (-.4, -.56), (-.36, -.1), (-.3, .6))
RIGHT = ((.3, .6), (.36, 0), (.4, -.4), (.56, -.5), (.64, -.72), (.71, -.84), (.69, -1.13), (.9, -1.13), (.9, -.86),
         (1.02, -.7), (1.1, -.42), (1.24, -.34), (1.3, .1), (1.42, .6))
HEAD = ((-.7, .5), (-.6, -.7), (-.44, -1.02), (-.14, -1.06), (-.04, -.82), (.14, -.82), (.22, -.98), (.5, -.9),
        (.6, -.6), (.9, .5))


def stone(cam, box, depth, colours, fill):
    """A rounded, many-sided boulder that fills a box."""
    grid = np.moveaxis(np.mgrid[(slice(-1.4, 1.4, 100j),) * 3], 0, -1).astype("float32")
    facets = unit(np.vstack((np.eye(3), -np.eye(3), generator().normal(size=(20, 3))))).astype("float32")
    skin = surface(np.log(np.exp((grid @ facets.T - 1) * 30).sum(-1)) / 30, lambda index: index / 99 * 2.8 - 1.4)
    return cam.fit(add(weathered(*skin, .6, colours, rough=.9), scale=(1, .55, 1)), box, depth, fill=fill, stretch=True)


def basin(plug):
    """The canvas box of the pool under the fall, which the ground must leave hollow."""
    return plug.x + plug.width * .04, plug.y + plug.height * .41, plug.width * .95, plug.height * .17


def _plug(cam, plug, depth, metres):
    """It split as it fell, and the spray has greened its ledges."""
    with group() as rock:
        nature.crag(cam, [(plug.x + u * plug.width, plug.y + v * plug.height) for u, v in PLUG], depth * .99,
                    metres * .3, block=metres * .3, colours=GREY, moss=.2)
        for u, size in ((-.33, .1), (-.22, .06), (.2, .07), (.32, .12)):
            nature.boulder(cam.at(plug.x + u * plug.width, 0, depth * .98).xy.to_3d(), metres * size, colours=GREY)
    return rock


def gorge(cam, plug):
    """Builds the walls and the distant fall, and returns the plug."""
    def seen(outline):
        return [(plug.x + u * plug.width, plug.y + v * plug.height) for u, v in outline]

    depth = cam.on(plug.x, plug.bottom - plug.height * .06).y
    metres = cam.metres(plug.width, depth)
    with seeded("gorge"):
        for outline in (LEFT, RIGHT):
            nature.crag(cam, seen(outline), depth * 1.07, metres * .4, block=metres * .17, colours=ROCK)
        nature.crag(cam, seen(HEAD), depth * 1.45, metres * .4, block=metres * .24, moss=.2,
                    colours="2c2038 503850 785464 a07878")
        foot = float(cam.project((0, depth * 1.36, 0))[1])
        nature.waterfall(cam, [*seen(((.05, -.84), (.04, -.3))), (plug.x + plug.width * .03, foot)], depth * 1.36,
                         (plug.width * .13, plug.width * .24))
        lamp(cam.at(plug.x, plug.y, depth * 1.24), "60e0d8", metres ** 2 * 9, .5)
        nature.pool(cam, basin(plug), colours="0c6470 1890a0 40c8c4 b0f4e4", glow=.4)
        return _plug(cam, plug, depth, metres)
