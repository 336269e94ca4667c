"""The four mailboxes on their posts, under the sign of the envelope."""
import numpy as np

from kit import buildings
from kit.core import *
from kit.nature import all as nature

from ink import emblems
from ink.mailboxes import BOXES

# They are laid out as their close-up sees them: each one's centre x, foot y and size in canvas px.
EYE, HORIZON, CENTRE, DISTANCE, FOCAL = 1.25, 100, 370, 2.2, 480
PLACES = {"r": (56, 119, 70), "b": (147, 173, 77), "g": (214, 190, 61), "v": (317, 233, 88)}
PAINTS = {"r": "a82818", "b": "e0dccc", "g": "6c767e", "v": "24783c"}
PIXEL, LENGTH = DISTANCE / FOCAL, .34


def _at(x, y, depth=0):
    return Vector(((x - CENTRE) * PIXEL, depth, EYE - (y - HORIZON) * PIXEL))


def _spaced(outline, count):
    """Points at equal steps round an outline."""
    loop = np.array(outline + outline[:1])
    run = np.r_[0, np.hypot(*np.diff(loop, axis=0).T).cumsum()]
    return zip(*(np.interp(np.arange(count) * run[-1] / count, run, axis) for axis in loop.T))


def _mailbox(letter, size):
    unit, paint = size * PIXEL / 100, enamel(PAINTS[letter], .2, 4)
    outline = [((x - 50) * unit, (100 - y) * unit) for x, y in BOXES[letter].outline]
    middle = max(z for _, z in outline) * (.42 if letter == "r" else .5)

    def shrunk(by):
        return [(x * by, middle + (z - middle) * by) for x, z in outline]

    extrude(outline, LENGTH, (0, LENGTH / 2, 0), paint, holes=[shrunk(.92)], bevel=.002)
    extrude(shrunk(.915), LENGTH - .02, (0, LENGTH / 2, 0), plain("2c2826"), holes=[shrunk(.89)], bevel=0)
    extrude(shrunk(.95), .01, (0, LENGTH - .02, 0), plain("282420"))
    for y in (.012, LENGTH / 2, LENGTH - .01):
        extrude(shrunk(1.035), .018, (0, y, 0), paint, holes=[shrunk(.96)])
    if letter == "v":
        box((.25, LENGTH - .04, .03), (0, LENGTH / 2, .049), plain("242220"))
    rod((-.04, -.008, 0), (.04, -.008, 0), .009, brass())
    with group((0, -.008, 0), name=f"{letter} door"):
        extrude(shrunk(.98), .01, (0, 0, 0), paint)
        extrude(shrunk(.98), .012, (0, -.006, 0), paint, holes=[shrunk(.87)])
        extrude(shrunk(.8), .004, (0, .006, 0), enamel(shade(PAINTS[letter], .7), .22, 4))
        for x, z in _spaced(shrunk(.925), 14):
            ball(.0055, (x, -.012, z), brass(8), sides=8)
        rounded((44 * unit, .012, 12 * unit), (0, -.008, 45 * unit), brass(8), .005)
        box((36 * unit, .004, 5 * unit), (0, -.014, 45 * unit), plain("0c0806"))
        lathe([(.02, 0), (.02, .004), (.008, .008), (.008, .018), (.019, .026), (.015, .038), (0, .042)],
              (0, -.005, 22 * unit), brass(8), (90, 0, 0))


@model
def letterboxes():
    """Each door is the part "r door", "b door"..., hinged along its foot."""
    with seeded("letterboxes"):
        timber = wood(None, "4c3828", "b89c74", scale=2)
        for letter, (x, y, size) in PLACES.items():
            foot = _at(x, y)
            with group(foot):
                _mailbox(letter, size)
                box((.13, LENGTH - .04, .03), (0, LENGTH / 2, -.02), timber)
                beam((U(-.03, .03), .12, -foot.z), (0, .11, -.03), .075, timber)
                beam((0, .12, -.22), (0, LENGTH - .04, -.03), .04, timber)
        top = _at(438, -12, .15)
        beam((top.x + .03, .15, 0), top + Vector((0, 0, .06)), .1, timber)
        beam(top + Vector((.14, -.06, -.04)), top + Vector((-1.25, -.06, -.04)), .07, timber, .05)
        beam(top + Vector((0, -.02, -.42)), top + Vector((-.36, -.02, -.05)), .05, timber)
        with group(_at(262, 46, .09), (0, 2, 0)):
            buildings.sign("", .46, .27, "e8c868", trim="3c2c20", wear=.15)
            decal(emblems.envelope(320, (36, 22, 14)), .3, (0, -.045, 0))
            for x in (-.17, .17):
                ring(.028, .005, (x, -.03, .17), iron(), (90, 0, 60))
        for z in (1.75, 1.35, .95, .55):
            nature.vines((top.x - .07, .08, z), (top.x + .16, .08, z), .55, 6, "28502c 4c8840 a8c860")
        for _ in range(24):
            with group((top.x + U(-.07, .13), U(0, .04), U(.3, 1.75)), (U(60, 110), 0, U(-35, 45))):
                lathe([(.003, 0), (.008, .02), (.026, .032)], (0, 0, 0), plain("6878e0"), sides=10)
                ball(.008, (0, 0, .022), plain("fff8d8"), sides=8)
