"""The grotto's mouth: a carved ring in a red bluff, the boulder that stops it, and the charge that shifts it."""
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter
from scipy.spatial import ConvexHull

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


# What the blast leaves of the boulder, as the mouth is seen close to: its pieces (canvas x, y, width in px), the bank
# against the far jamb and pieces strewn over the threshold; and the soot over the floor, the threshold and the foot of
# the far jamb (canvas x, y, radii across and up, strength).
PIECES = ((266, 146, 30), (244, 150, 24), (284, 140, 18), (222, 154, 20), (202, 154, 15), (256, 158, 14),
          (236, 162, 12), (214, 163, 10), (190, 150, 12), (276, 154, 11), (230, 142, 16), (204, 144, 12))
SOOT = ((234, 163, 70, 12, .75), (268, 146, 40, 16, .5), (298, 124, 16, 34, .7), (156, 138, 14, 30, .5),
        (226, 146, 50, 14, .35))


def blast_pieces(place):
    """The boulder's broken pieces, some of them scorched, one at a time. `place(x, y)` gives, for a canvas point of
    the mouth close to, the floor there and a function that turns px there into metres."""
    with seeded("grotto mouth blast"):
        grey, burnt = "403a48 6c6470 988c90 c0b4a8", "1c1618 3a3034 5c5054 847874"
        for x, y, size in PIECES:
            at, metres = place(x, y)
            size = metres(size * U(1.6, 1.9))
            yield nature.boulder(at, (size, size * U(.7, 1), size * U(.55, .8)),
                                 colours=burnt if rnd.random() < .4 else grey)


def soot(outline, seed, edge, feather, grain, seen=lambda x, y: (x, y), shrink=1):
    """A retouch for a background that blackens where the blast blew soot, only within the boulder's outline (canvas
    points) pulled in by `edge` px and feathered by `feather`, so that it shows once the boulder is gone. `seen` and
    `shrink` carry the soot from the mouth close to into a view from farther off."""
    def retouch(image):
        k = image.width / 568

        def at(x, y):
            return (x + 44) * k, (y + 32) * k
        hull = outline[ConvexHull(outline).vertices]
        shape = Image.new("L", image.size, 0)
        ImageDraw.Draw(shape).polygon([at(x, y) for x, y in hull], 255)
        inside = gaussian_filter(np.asarray(shape, "float32") / 255, edge * k) > .995  # kept well within its edge
        inside = gaussian_filter(inside.astype("float32"), feather * k)
        rows, columns = np.mgrid[:image.height, :image.width]
        x, y = columns / k - 44, rows / k - 32
        rng = np.random.default_rng(seed)
        blotches = gaussian_filter(rng.random(x.shape).astype("float32"), grain * k)
        blotches = (blotches - blotches.mean()) / blotches.std()
        dark = np.zeros(x.shape, "float32")
        for cx, cy, rx, ry, strength in SOOT:
            (cx, cy), rx, ry = seen(cx, cy), rx * shrink, ry * shrink
            dark = np.maximum(dark, strength * np.clip(1.2 - np.hypot((x - cx) / rx, (y - cy) / ry), 0, 1))
        dark = np.clip(dark * (1 + .35 * blotches), 0, .85) * inside
        pixels = np.asarray(image.convert("RGB"), "float32")
        pixels = pixels * (1 - dark[..., None]) + np.array((26, 20, 20), "float32") * dark[..., None]
        return Image.fromarray(pixels.clip(0, 255).astype("uint8"))
    return retouch
