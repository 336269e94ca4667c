"""The hunter and the crow, who appear only on the covers."""
import numpy as np

from kit.core import *
from kit.nature import fields, surfaces
from kit.nature.meshes import Heap, generator, place as put, unit


def _garment(heap, joints, colours, creases=.1):
    """A sleeve or a trouser leg through joints of (x, y, z, radius)."""
    run = fields.spline(joints, 50)
    t, angle = np.mgrid[0:1:50j, 0:2 * np.pi:21j]
    folds = fields.noise(np.cos(angle) * .5, np.sin(angle) * .5 + run[0, 0] * 9, t * 9 + np.cos(angle))
    heap.limb(run[:, :3], run[:, 3], fields.ramp(.5 + folds * .35, colours), 20)
    heap.points[-1] = (heap.points[-1].reshape(50, 21, 3) - run[:, None, :3]) * (1 + creases * folds[..., None])
    heap.points[-1] = (heap.points[-1] + run[:, None, :3]).reshape(-1, 3)


def _cloak(heap, levels, hem, wind, pattern, parted=0.):
    """Cloth hung round the body through levels of (z, half width, half depth). Returns the points of its hem."""
    t, angle = np.mgrid[0:1:130j, 0:2 * np.pi:220j]
    z, wide, deep = np.moveaxis(fields.spline(levels, 130)[:, None] + 0 * t[..., None], -1, 0)
    cos, sin = np.sin(angle), np.cos(angle)
    folds = fields.fractal(cos * 2 - t * wind * 2.5, sin * 2, t * .5, 3, 2, .3, fold=True)
    loose = fields.step(.15, 1, t)
    swell = 1 + .17 * folds * loose
    split = parted * np.tanh((np.pi - angle) * 40) * np.exp(-((angle - np.pi) / .7) ** 2) * fields.step(.4, 1, t)
    x = cos * wide * swell + wind * loose ** 2 * (.55 + .45 * cos * np.sign(wind)) + split
    z = z + loose * hem(cos, sin) + abs(wind) * .55 * loose ** 3 * (cos * np.sign(wind)).clip(0) + .02 * folds * loose
    points = np.stack((x, sin * deep * swell, z), -1)
    colours = pattern(t, angle) * (1 + .16 * folds * loose)[..., None]
    for half in (np.s_[:, :110], np.s_[:, 110:]) if parted else (np.s_[:],):
        heap.sheet(points[half], colours[half])
    return points[-1]


def _weave(t, angle):
    """The poncho's stripes and its band of diamonds."""
    colour = fields.ramp(.5 + .3 * fields.noise(angle * 9, t * 30), "70281c 9c4028")
    for middle, half, code in ((.76, .1, "26201e"), (.62, .014, "e0c898"), (.9, .014, "e0c898"), (.55, .012, "3c7470")):
        colour = fields.blend(colour, code, (np.abs(t - middle) < half) * 1.)
    diamond = np.abs(angle * 14 / np.pi / 2 % 1 - .5) * 2 + np.abs(t - .76) / .085
    return fields.blend(colour, "e0c898", ((diamond < .95) & (diamond > .42)) * 1.)


@model
def hat():
    felt = leather("4a3628")

    def brim(u, v):
        x, y, out = math.cos(u * math.tau), math.sin(u * math.tau), .09 + .15 * v
        return x * out, y * out * 1.05, v * v * (.052 * x ** 4 - .018 * y * y)

    sheet(brim, felt, steps=(48, 8), thick=.008)
    loft([[(x * r * .98, y * r * 1.12, z - dent * math.exp(-(x * r / .04) ** 2)) for x, y in circle(1, 32)]
          for r, z, dent in ((.104, 0, 0), (.098, .06, 0), (.088, .115, .01), (.07, .135, .025),
                             (.01, .128, .03))], felt)
    lathe([(.108, .004), (.105, .03)], (0, 0, 0), leather("a88450")).scale.y = 1.12


@model
def rifle():
    """Hangs from the hand at its origin, muzzle down."""
    extrude([(-.02, -.02), (.025, -.02), (.03, .1), (.1, .36), (-.025, .39), (-.012, .12)], .04, (0, 0, 0),
            wood(None, "3a1e10", "80482a"), bevel=.012)
    box((.058, .034, .17), (0, 0, -.1), brass())
    box((.045, .036, .24), (.004, 0, -.3), wood(None, "3a1e10", "80482a"))
    for x, end in ((-.008, -.76), (.012, -.7)):
        rod((x, 0, -.15), (x, 0, end), .0105, iron())
    tube([(.03, 0, -.08), (.07, 0, -.04), (.075, 0, .05), (.03, 0, .06)], .005, iron())


@model
def hunter(wind=-.2):
    """Seen from behind, in duster and poncho, a rifle in his right hand. `wind` blows along X."""
    heap, rng, hide = Heap(), generator(), leather("38241a")
    for side, foot, ahead in ((-1, -.2, .06), (1, .21, -.05)):
        _garment(heap, [(side * .09, 0, 1, .1), (foot * .72, ahead + .02, .56, .077), (foot * .92, ahead, .28, .06)],
                 "1c2230 3c4658")
        _garment(heap, [(foot * .87, ahead, .38, .072), (foot * .95, ahead, .22, .063), (foot, ahead, .05, .05)],
                 "20140e 503422")
        with group((foot, ahead, 0), -side * 32):
            ball((.054, .15, .052), (0, .08, .045), hide)
            box((.078, .08, .05), (0, -.012, .025), hide)
            extrude([(x * r, z * r) for (x, z), r in zip(circle(1, 14), (.03, .012) * 7)], .005, (0, -.11, .09),
                    brass(), 90)
            rod((0, -.04, .09), (0, -.11, .09), .006, brass())
        wrist = (side * .37, .03, .9)
        _garment(heap, [(side * .15, 0, 1.42, .05), (side * .255, 0, 1.15, .058), (*wrist, .05)], "40301e 80664a")
        ball((.04, .05, .068), (side * .378, .035, .85), hide)
    _cloak(heap, [(1.3, .19, .12), (1.02, .2, .14), (.72, .26, .18), (.43, .31, .21)], lambda x, y: .02 * x,
           wind * 1.25,
           lambda t, angle: fields.ramp(.3 + .45 * t + .2 * fields.noise(angle * 4, t * 5), "40301e 80664a"), .05)
    hem = _cloak(heap, [(1.585, .06, .06), (1.52, .2, .115), (1.43, .28, .16), (1.27, .35, .19), (1.12, .42, .22)],
                 lambda x, y: .05 * x * np.sign(wind) - .2 * (1 - np.abs(x)) ** 1.2 + .04, wind * .45, _weave)
    heap.blades(hem, rng.normal((wind * .2, 0, -.065), .01, hem.shape), .009, "c8ac7c", outline=(1, .6))
    heap.ball((0, .01, 1.675), (.082, .095, .11), "8c5c40", rings=12)
    locks = unit(np.column_stack((np.linspace(-1.6, 1.6, 70), np.full(70, -.8), np.zeros(70))))
    heap.blades(locks * (.088, .09, 0) + (0, 0, 1.74), rng.normal((wind * .1, -.005, -.13), .012, (70, 3)), .03,
                "241812")
    heap.blades(np.array((np.sign(wind) * .05, -.07, 1.59)), np.array(((wind * 1.2, 0, .06), (wind, -.03, 0))), .06,
                "c8a040", .12, (.4, 1, .8, .1), across=np.array(((0, .3, 1.),) * 2))
    put(heap.mesh(surfaces.plain()))
    ring(.072, .028, (0, 0, 1.585), cloth("c8a040"))
    hat(at=(0, .01, 1.735), turn=(7, -5, 10))
    rifle(at=(.385, .04, .85), turn=(0, -27, 0))


@model
def crow(flying=False):
    """In profile, looking towards +X, about half a metre from beak to tail."""
    heap, rng, plumage = Heap(), generator(), "08080e 161828 2c3050"

    def feathers(feet, reaches, width):
        shades = fields.ramp(np.linspace(.1, .7, 5) + rng.normal(0, .15, (len(reaches), 1)), plumage)
        heap.blades(feet, reaches, width, shades, 0, (.5, .9, 1, .85, .2), .25, np.cross(reaches, (0, 1, -.25)))

    body = fields.spline([(-.15, 0, .075, .018), (-.07, 0, .12, .052), (.01, 0, .175, .07), (.06, 0, .24, .046),
                          (.085, 0, .29, .04), (.135, 0, .305, .02)], 30)
    heap.limb(body[:, :3], body[:, 3], "10101a", 14)
    heap.limb(fields.spline([(.12, 0, .307), (.17, 0, .31), (.212, 0, .293)], 6), (.019, .017, .015, .012, .008, .001),
              "2c2a30")
    heap.limb([(.12, 0, .293), (.16, 0, .285), (.198, 0, .276)], (.012, .008, .001), "24222a")
    rows = rng.integers(3, 27, 420)
    along = unit(np.gradient(body[:, :3], axis=0))[rows]
    out = unit(np.cross(along, rng.normal(size=(420, 3))))
    feathers(body[rows, :3] + out * body[rows, 3:], (out * .16 - along) * body[rows, 3:] * .85, .016)
    fan = np.linspace(0, 1, 11)[:, None]
    feathers(np.array((-.11, 0, .09)), (-.19, 0, -.06) + fan * (.035, .02, -.055), .03)
    for side in (-1, 1):
        if flying:
            angle = 1 + side * .25 + fan * 1.7
            spread = np.hstack((np.cos(angle), side * .3 + 0 * fan, np.sin(angle)))
            wrist = np.array((-.03 + side * -.07, side * .08, .37))
            feathers(wrist + fan ** 2 * ((-.03, 0, .17) - wrist), spread * (.25 - .1 * fan), .055)
            heap.limb([(0, 0, .19), wrist * (.5, .7, .8), wrist], (.045, .04, .025), "10101a")
            continue
        for length, y in ((.29, .066), (.17, .073), (.09, .079)):
            feathers((.035, side * y, .225) + fan * (.005, 0, -.07), ((-.86, -side * .1, -.5) + fan * (.1, 0, .06))
                     * length * (1 - .3 * fan), .028)
        foot = np.array((side * .018, side * .025, .005))
        heap.limb([(-.02, side * .03, .12), foot + (-.028, 0, .06), foot], (.022, .006, .005), "14141a")
        for toe in ((.045, 0, 0), (.035, -.025, -.005), (-.03, 0, 0)):
            heap.limb([foot, foot + toe, foot + toe + (0, 0, -.012)], .004, "14141a")
        ball(.0062, (.108, side * .034, .309), glow("ffb030", 2.5))
    put(heap.mesh(surfaces.stone(True)))
