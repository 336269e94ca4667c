"""The grotto's mouth: a carved ring in a red bluff, the boulder that stops it, and the charge that shifts it."""
import numpy as np

from ink import animals
from kit import items
from kit.core import *
from kit.nature import all as nature
from kit.nature.meshes import generator, surface, unit
from kit.nature.strata import weathered

from . import glyphs, masonry
from .murals import BLOOD, CHALK, mural

SKYLINE = ((-8.2, -.6), (-6.6, 1), (-5.1, 1.4), (-4.5, 2.9), (-3.7, 3.3), (-3.3, 5.4), (-2.2, 5.8), (-1.7, 6.9),
           (.3, 7.1), (1, 6.1), (2.1, 5.7), (2.6, 4.2), (3.5, 3.6), (3.9, 2), (4.9, 1.2), (5.6, -.6))
ROCK = "382430 683c3c 985c48 c08860 dcb48c"
DUSK = dict(towards=(.85, .48, -.2), power=5.6, ambient=.62, clouds=2)


def bluff(cam, foot):
    """`foot` is the middle of the threshold."""
    metre = cam.focal / foot.y

    def seen(x, z, *sizes):
        return (*map(float, cam.project(foot + Vector((x, 0, z)))), *(size * metre for size in sizes))

    with seeded("grotto mouth"):
        rock = nature.crag(cam, [seen(*point) for point in SKYLINE], foot.y + .2, 4.5, block=1.25, colours=ROCK,
                           openings=[seen(0, 1.35, 2.85, 3.2), seen(1.95, .42, 1.1, 1.35)],
                           smooth=[seen(.3, 1.4, 4, 3.4)])
        masonry.wheel(1.58, .58, 19, missing=range(5, 12), at=foot + Vector((0, -.2, 1.4)))
        nature.boulder(foot + Vector((2.3, 1.55, 0)), (1.5, .7, 1.6), colours="1c1018 38242c 583838")
        for x, y, sign, turn in ((3.05, -.9, glyphs.sun, (-14, 16, -24)), (3.7, -1.3, glyphs.spiral, (-40, -12, 18))):
            masonry.block((.56, .5, .54), foot + Vector((x, y, .24)), [sign], turn=turn)
        mural(cam, rock, (glyphs.blast, *seen(2.75, 1.15, .56), CHALK),
              *((glyphs.hand, *seen(x, z, .36), CHALK)
                for x, z in ((-2.7, 2.3), (-3.1, 1.7), (-2.65, 1.5), (-3.3, 2.3))))
        nature.crystals(foot + Vector((.75, 2.3, 0)), 1, watts=0)
        nature.crystals(foot + Vector((-.8, 1.7, 0)), .65, watts=0)
        lamp(foot + Vector((-.2, 2, 1.1)), "40d0f0", 300, .3)
        nature.mist(cam, seen(0, .7, 2.5, 3.2), foot.y + 2.9, "1878a8", .42, .8)
        for x, length in ((-1, .8), (-.45, 1.05), (.2, .7), (.85, 1)):
            nature.stalactites(foot + Vector((x, 1.5, 3 - abs(x) * .35)), length, colours="203c58 407090 70a8b8")
        nature.outcrop(foot + Vector((-2.9, -.7, 0)), 1.3)
        nature.plant(nature.yucca, foot + Vector((-4, -1.2, 0)), 1.2)


def boulder(cam, foot, box):
    """Grey, since it was rolled here from elsewhere, and daubed with El Cuervo's mark."""
    with seeded("grotto boulder"):
        grid = np.moveaxis(np.mgrid[(slice(-1.3, 1.3, 110j),) * 3], 0, -1).astype("float32")
        facets = unit(generator().normal(size=(46, 3))).astype("float32")
        field = np.maximum(np.log(np.exp((grid @ facets.T - 1) * 40).sum(-1)) / 40,
                           np.linalg.norm(grid, axis=-1) - 1.08)
        skin = surface(field, lambda index: index / 109 * 2.6 - 1.3)
        stone = add(weathered(*skin, .8, "403a48 6c6470 988c90 c0b4a8", rough=.8), scale=(1, .5, 1))
    cam.fit(stone, box.moved(0, box.height * .035), depth=foot.y - .3, fill=.92, stretch=True)
    mural(cam, stone, (animals.crow, box.x - 2, box.y - 2, box.width * .46, BLOOD))
    return stone


def charge(cam, keg_box, fuse_box):
    """The keg, and the fuse that runs from it towards the viewer, laid out straight as a man would lay it."""
    keg = cam.fit(items.polvora(turn=-8, scale=(1.15, 1.15, 1)), keg_box, on=0, fill=.92)
    top, depth = cam.box_of(keg), bounds(keg)[0].y - .05
    ground = [cam.on(fuse_box.left + u * fuse_box.width, fuse_box.top + v * fuse_box.height, .03)
              for u, v in ((.7, .24), (.6, .36), (.53, .48), (.5, .6), (.45, .72), (.36, .82), (.25, .88))]
    run = spline([cam.at(min(top.left + 4, fuse_box.right - 3), fuse_box.top + 4, depth), *ground], 14)
    wire = cam.metres(fuse_box.width * .02, ground[3].y)
    with group() as fuse:
        seen = np.cumsum(np.hypot(*np.gradient(cam.project(np.array(run)), axis=0).T)) / fuse_box.width * 34
        # The same tarred fuse as the coil: one dull colour, its twist only a shade lighter, and a frayed cut end.
        for strand, colour in enumerate(("2e2822", "2e2822", "4e4234")):
            tube([Vector(p) + Vector((math.cos(a), 0, math.sin(a))) * wire * .7
                  for p, a in zip(run, seen + strand * math.tau / 3)], wire * .85, plain(colour), steps=2)
        for x, z in circle(wire * 1.6, 6):
            rod(run[-1], Vector(run[-1]) + Vector((x - wire * 2, -wire * 4, z)), wire * .35, plain("5c4e3c"))
    return keg, crisp(fuse)
