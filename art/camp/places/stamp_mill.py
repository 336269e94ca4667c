"""The camp's machine: an upright steam engine driving a battery of ore stamps."""
from kit import buildings, props
from kit.core import *

from .ironwork import *
from .plan import Plan

PLAN = Plan(100, 300)
DOOR, HATCH = PLAN.rect(281, 143, 346, 220), PLAN.rect(277, 235, 333, 267)
MIDDLE = .76


def _case():
    green, (left, right, _, top) = painted(TEAL, .27), PLAN.rect(250, 100, 384, 300)
    outline = [(left, .05), (right, .05), (right, top - .12), (right - .12, top), (left + .12, top), (left, top - .12)]
    extrude(outline, .03, (0, .015, 0), green, holes=[corners(DOOR), corners(HATCH)])
    extrude(outline, .7, (0, .62, 0), green)
    extrude(outline, .26, (0, .15, 0), green, holes=[corners((left + .05, right - .05, .1, top - .15))])
    tube([(x, 0, z) for x, z in outline], .024, brass(), steps=1, closed=True)
    rivets([(MIDDLE + (x - MIDDLE) * .89, .1 + z * .92) for x, z in outline], 0)
    box((1.55, 1.15, .1), (MIDDLE, .55, .03), iron(.5))
    buildings.sign(COMPANY, .9, .17, "24201c", "e8c468", at=PLAN.at(316, 122))
    for rect in (DOOR, HATCH):
        rim(rect, 0, iron(.3), .04)
        recess(rect, .2, material("241c18", "4c3c30"))
    _, face = hatch(DOOR, painted(OXIDE, .2), "right", "door")
    with inside(face):
        boxes([((.36, .03, .035), (0, -.005, .08 + i * .055), (35, 0, 0)) for i in range(4)], iron(.2))
        tube([(-.22, 0, -.2), (-.22, -.07, -.17), (-.22, -.07, -.02), (-.22, 0, .01)], .018, brass())
        lettering("S.L.", .085, (.04, -.003, -.12), plain(CREAM))
    _, face = hatch(HATCH, painted(SULPHUR, .3), "bottom", "hatch")
    with inside(face):
        for x in (-.12, 0, .12):
            beam((x - .04, 0, -.1), (x + .04, 0, .1), .05, plain("2c2420"), .006)


def _works():
    """Behind the door: the sheave and the catch between which the rope is stretched."""
    for x, y, radius in ((292, 172, .15), (297, 196, .11), (343, 190, .13)):
        props.gear(radius, "iron", at=PLAN.at(x, y, .17))
    flywheel(.075, SULPHUR, 4, at=PLAN.at(324, 151, .07))
    beam(PLAN.at(292, 217, .06), PLAN.at(330, 214, .06), .04, iron(.5))
    ring(.03, .009, PLAN.at(316, 213, .04), steel(), (90, 0, 0))


def _boiler():
    with group((MIDDLE, .5, 2)):
        lathe(spline([(.52, 0), (.5, .2), (.36, .42), (.17, .52)], 4), (0, 0, 0), copper(1), sides=36)
        ring(.52, .035, (0, 0, .02), brass())
        lathe([(.2, .48), (.15, .6), (.15, 1.6), (.3, 1.95), (.3, 2.05), (.2, 2.1)], (0, 0, 0), iron(.55, 1))
        for z in (.62, 1.1, 1.6):
            ring(.16, .022, (0, 0, z), brass())
    for x, y, radius in ((279, 80, .14), (352, 84, .1)):
        props.gauge(radius, at=PLAN.at(x, y, .02))
        rod(PLAN.at(x, y, .05), PLAN.at(x, 102, .05), .02, brass())
    props.pipe_run([(1.1, .4, 2.2), (1.78, .4, 2.2), (1.78, .4, .55), (1.4, .4, .55)], .06, "copper")
    props.valve(.15, at=(1.78, .36, 1.4))


def _stamps():
    timber = wood(None, "30221a", "98744c")
    for x in (-1.95, -.25):
        box((.2, .24, 2.9), (x, .95, 1.45), timber)
    for z in (1.45, 2.35, 2.85):
        box((2.15, .16, .18), (-1.1, .82, z), timber)
    for i, lift in enumerate((.25, 0, .35, .12, .3)):
        with group((-1.66 + i * .28, .7, .55 + lift)):
            cylinder(.028, 2.15, (0, 0, 0), steel(1))
            for z, radius, tall in ((0, .1, .32), (1.35, .075, .16)):
                cylinder(radius, tall, (0, 0, z), iron(.5))
    with group((0, .5, 0)):
        slab((-1.9, -.3, 0, .6), 0, .5, rust())
        rim((-1.84, -.36, .08, .54), 0, iron(.4))
    axle = Vector((-.62, .2, 1.02))
    flywheel(.82, at=axle)
    for x in (-.35, .35):
        beam(axle + Vector((0, .14, 0)), (axle.x + x, .34, 0), .1, painted(TEAL))
    crank = axle + Vector((.14, -.2, .2))
    beam(axle - Vector((0, .18, 0)), crank, .1, iron(.2), .03)
    beam(crank, (.12, .06, .85), .06, steel(1), .03)
    cylinder(.055, .06, crank, brass(), (90, 0, 0))


@model
def stamp_mill():
    with seeded("stamp mill"):
        for build in (_case, _works, _boiler, _stamps):
            build()
