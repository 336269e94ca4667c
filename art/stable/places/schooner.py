"""The covered wagon that Hattie Roan lived in, its tail let down."""
import functools

from kit import buildings, props
from kit.core import *

HALF, LENGTH, FLOOR, SIDE, RISE = 1.1, 4, 1.05, .62, 1.5
BOWS = 6


@functools.cache
def _sailcloth(colour):
    """The sun comes through it."""
    s = Surface("sailcloth")
    tint = s.weathered(s.ramp(s.pattern(1.5)[0], (.2, shade(colour, .86)), (.8, colour)), 0, .6, 0)
    s.output(s.blend(.45, s.add("BsdfDiffuse", {"Color": tint}).outputs[0],
                     s.add("BsdfTranslucent", {"Color": s.mix(1, tint, "ffd898", "MULTIPLY")}).outputs[0]))
    return s.material


def tilt(u, v, slack=1, inset=0):
    """A point of the canvas: u runs from tail to front, and v over the top from left to right."""
    rise = max(0, math.sin(v * math.pi)) ** .7
    droop = .06 * abs(math.sin(u * (BOWS - 1) * math.pi)) + .016 * noise.noise((u * 9, v * 34, 0))
    size = 1 - inset - slack * droop * min(1, rise * 2)
    return Vector((-math.cos(v * math.pi) * (HALF + .22 * rise) * size, LENGTH / 2 + (u - .5) * (LENGTH + .6 * rise),
                   FLOOR + SIDE + rise * (RISE + .16 * (2 * u - 1) ** 2) * size))


def _end(end, opening, hem):
    """The canvas gathered on a drawstring, which at the front runs along the foot as well."""
    def gathered(u, v):
        point = tilt(end, v, 0) if v <= 1 else tilt(end, 1, 0).lerp(tilt(end, 0, 0), (v - 1) * 2)
        point = point.lerp(Vector((0, point.y, FLOOR + SIDE + hem)),
                           u * (1 - opening))
        return point + Vector((0, (2 * end - 1) * u * (.14 + .045 * math.sin(v * 75)), 0))
    around = 1.5 if end else 1
    sheet(lambda u, v: gathered(u, v * around), _sailcloth("e4d8bc"), steps=(4, 180))
    props.rope([gathered(1, i / 24 * around) for i in range(25)], .016)


@model
def schooner(tail=True):
    """The origin is under its tail, and it runs along +Y."""
    with seeded("schooner"):
        paint, ash = wood("48789c", wear=.42), wood(None, "5c3c20", "a87c48")
        buildings.floor(-HALF, HALF, 0, LENGTH, FLOOR, mat=wood(None, "5c3c24", "c09864"))
        buildings.wall(-HALF, HALF, FLOOR, FLOOR + SIDE, "boards", mat=paint, y=LENGTH, backed=False, ruin=0)
        for side in (-1, 1):
            with group((side * HALF, LENGTH / 2, 0), side * 90):
                buildings.wall(-2, 2, FLOOR - .1, FLOOR + SIDE, "boards", mat=paint, backed=False, ruin=0)
                box((LENGTH, .1, .05), (0, 0, FLOOR + SIDE), wood("c8502c"))
                boxes([((.06, .09, SIDE + .1), (x * .78 - 1.95, .01, FLOOR + SIDE / 2 - .05)) for x in range(6)],
                      iron())
                for x, radius in ((-1.25 * side, .78), (1.3 * side, .6)):
                    props.wagon_wheel(radius, 0, paint="c8502c", at=(x, -.2, -.03))
        for y, z in ((.75, .78), (3.3, .6)):
            box((2 * HALF + .4, .14, .14), (0, y, z), wood())
            box((1.6, .14, FLOOR - z), (0, y, (FLOOR + z) / 2 - .06), wood())
        sheet(tilt, _sailcloth("f4ecd8"), steps=(60, 60))
        for i in range(BOWS):
            tube([tilt(i / (BOWS - 1), j / 20, 0, .03) for j in range(21)], .026, ash, steps=2)
        for v in (.3, .5, .7):
            tube([tilt(i / 5, v, 0, .075) for i in range(6)], .014, ash)
        for u0, v0, colour in ((.63, .16, "c89060"), (.45, .76, "e0e8d8"), (.84, .68, "d0a070")):
            sheet(lambda u, v: tilt(u0 + u * .1, v0 + v * .07, 1, .008), _sailcloth(colour), steps=(8, 8))
            for t in range(6):
                for v in (v0, v0 + .07):
                    rod(*(tilt(u0 + t * .02, v + side * .005, 1, .014) for side in (-1, 1)), .004, plain("4c3420"), 4)
        for v in (.13, .25, .4, .6, .7, .87):
            tube([tilt(i / 60, v, 1, .004) for i in range(61)], .004, plain("a88c60"), steps=1, sides=4)
        _end(1, .26, .8)
        if tail:
            _end(0, .62, .2)
            buildings.steps(1.1, FLOOR, 4, .26, at=(0, -.02, 0))
            props.trunk(at=(.5, 1.2, FLOOR), turn=-70)
            props.barrel(at=(-.6, 1.5, FLOOR), scale=.8)
            props.lantern(14, .3, at=(0, .5, FLOOR + SIDE + RISE))
