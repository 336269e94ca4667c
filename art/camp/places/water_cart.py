"""The water cart, and the tunnel to the mines that it stands in front of."""
from kit import props
from kit.core import *
from kit.nature import all as nature

from .diggings import OCHRE
from .ironwork import OXIDE, TEAL


def _tank():
    """A cask along X about its middle, brimming at the filler."""
    def girth(x):
        return .6 - .1 * (x / 1.05) ** 2

    for i in range(22):
        edges = [math.tau * (i + share) / 22 for share in (.03, .97)]
        loft([[(x, (girth(x) - sunk) * math.cos(a), (girth(x) - sunk) * math.sin(a))
               for a, sunk in ((edges[0], 0), (edges[1], 0), (edges[1], .04), (edges[0], .04))]
              for x in (-1.05, -.7, -.35, 0, .35, .7, 1.05)], wood("44848c", wear=.3))
    rod((-1.01, 0, 0), (1.01, 0, 0), .49, wood(), 22)
    for x in (-.98, -.58, .58, .98):
        rod((x - .035, 0, 0), (x + .035, 0, 0), girth(x) + .016, iron(.5), 28)
    lathe([(.2, .5), (.2, .66), (.25, .7), (.22, .7), (.18, .62)], (.1, 0, 0), copper())
    cylinder(.205, .02, (.1, 0, .665), plain("68c8d8", .15))
    drop = spline([(0, .2), (.05, .07), (.11, -.06), (0, -.16), (-.11, -.06), (-.05, .07), (0, .2)], 4)[:-1]
    extrude(drop, .03, (.24, -.575, .18), plain("f0e8cc"), (-17, 0, 0))
    tube([(-1, 0, -.25), (-1.17, 0, -.25), (-1.22, 0, -.4)], .035, brass())


@model
def water_cart():
    with seeded("water cart"):
        with group((0, 0, 1.22)):
            _tank()
        for y in (-.42, .42):
            box((2.4, .1, .13), (0, y, .62), wood(OXIDE))
        for x in (-.72, .72):
            box((.14, 1, .24), (x, 0, .74), wood())
            rod((x, -.7, .45), (x, .7, .45), .04, iron())
            for y in (-.66, .66):
                props.wagon_wheel(.45, 0, paint="d8a430", at=(x, y, 0))


def tunnel(cam, x, foot, size, reach=3.4):
    """A knoll with a timbered tunnel through it, its sill at the canvas point (x, foot), `size` pixels to the metre.
    The rock runs on for `reach` metres to the right."""
    sill = cam.on(x, foot)
    depth = cam.depth(sill)
    scale = cam.metres(size, depth)
    outline = [(-1.9, -.3), (-1.65, .9), (-1.25, 1.85), (-.4, 2.1), (1.2, 2.05), (reach - 1, 2.2), (reach, 2.7),
               (reach + .8, -.3)]
    mouth = (x, foot - .8 * size, 1.6 * size, 1.7 * size)
    nature.crag(cam, [(x + u * size, foot - v * size) for u, v in outline], depth + .25 * scale, 3.6 * scale,
                openings=[mouth], colours=OCHRE, block=.7 * scale)
    with group(sill, scale=scale):
        props.mine_portal(1.5, 1.55, "MINA", depth=0)
        for obj in family(props.lantern(power=60 * scale ** 2, at=(-.5, .4, .85), colour=TEAL)):
            obj.visible_glossy = False  # Its glint in the puddle would pass for something dropped there.
        props.rails([(x, y, -.06) for x, y in ((.5, 2), (0, 0), (-.3, -1.8), (-1.3, -3.4), (-2.6, -5.6))])
