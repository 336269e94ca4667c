"""The wine merchant's adobe store, and the gate with five bolts that shuts its cellar."""
from ink import emblems

from kit import buildings, props
from kit.buildings import Window, leaf
from kit.core import *

GATE = (-1, 1, 0, 2.25)
LOCK = Vector((0, -.02, 1.42))
PX, PITCH = 1 / 200, 42.25 / 200  # metres to a canvas px of the close-up, and from bolt to bolt
BOLT_OUT = .07
MUD, GREEN = "e2bc8c", "3c6c64"


@model
def bolt():
    """A brass slide with a knob, and an arrow to either side. The origin is the middle of its face."""
    rounded((108 * PX, .04, 35 * PX), (0, .02, 0), metal("e8c070", .42, "8a6428", .16, 4, .55), .014)
    lathe([(.066, 0), (.062, .012), (.034, .02), (.03, .04), (.056, .055), (.052, .078), (.03, .092), (0, .096)],
          (0, 0, 0), iron(.1, 5), (90, 0, 0))
    for side in (-1, 1):
        half = [(18, 4.5), (32, 4.5), (32, 12), (49, 0)]
        outline = [(side * x * PX, z * PX) for x, z in half + [(x, -z) for x, z in half[-2::-1]]]
        crisp(extrude(outline, .012, (0, 0, 0), enamel("981c14", .05, 6)))


def _lock(bolts, keepers):
    """The lock box, on the leaf that carries it. Its five rods shoot across the meeting edge into keepers on the other
    leaf, `keepers` to the right of its middle; their tongues, the part "tongues", are drawn back when the gate stands
    open."""
    rounded((1, .06, 1.16), (0, .01, 0), iron(.4, 2.5), .018)
    for row in range(-2, 3):
        z = row * PITCH
        box((.8, .01, .17), (0, -.02, z), plain("100c0a"))
        rod((-.43, -.035, z), (.43, -.035, z), .02, steel())
        for side in (-1, 1):
            rounded((.06, .06, .15), (side * .425, -.035, z), iron(.2, 4), .015)
            ball(.016, (side * .425, -.065, z), brass(), sides=10)
        if bolts:
            bolt(at=(0, -BOLT_OUT, z))
    with group(name="tongues"):
        for row in range(-2, 3):
            rod((.45, -.035, row * PITCH), (keepers + .07, -.035, row * PITCH), .02, steel())
    with group((0, -.02, -.745)):
        lathe([(.2, -.02), (.2, .02), (.185, .035), (.165, .02)], (0, 0, 0), iron(.2), (90, 0, 0), 40)
        cylinder(.17, .018, (0, 0, 0), enamel("e8c468", .06), (90, 0, 0), 40)
        decal(emblems.horseshoe(320, (38, 22, 14), rough=0), .26, (0, -.02, 0))


def _keepers(at):
    """Five iron staples on the other leaf, one for each rod; `at` is their left edge, level with the middle rod."""
    for row in range(-2, 3):
        z = at.z + row * PITCH
        rounded((.1, .11, .13), (at.x + .05, -.075, z), iron(.3, 4), .014)
        for dz in (-.045, .045):
            ball(.013, (at.x + .075, -.13, z + dz), brass(), sides=10)


def _gate(rect, bolts):
    """Two plank leaves, unequal: the lock box stands on the left one, at the middle of the full gate or as far right
    as it must to stay clear of the hinge, and the narrower right leaf carries its keepers."""
    left, right, bottom, top = rect
    lock = LOCK + Vector((max(0, left + .54), 0, 0))
    meet = lock.x + .535
    height = top - bottom - .004
    leaves = []
    for hinge, width, side, name in ((left, meet - left, 1, "door"), (right, right - meet, -1, "door2")):
        with group((hinge, .06, bottom), name=name) as hung:
            leaf(width - .008, height, "plank", GREEN, handle=False, wear=.42, scale=(side, 1, 1))
            for z in (.14, 1.1, 1.75, 2.12):
                for i in range(round(width * 6)):
                    ball((.022, .016, .022), (side * (.085 + i * .166), -.022, z), iron(.3), sides=8)
        leaves.append(hung)
    with inside(leaves[0]):
        box((.05, .02, height), (meet - left, .03, height / 2), plain("0e0a06"))
        ring_at = max(lock.x - .5, left + .16) - left
        ring(.11, .016, (ring_at, -.05, .68), iron(.3), (84, 0, 0))
        ball(.04, (ring_at, -.035, .79), iron(.3), sides=10)
        with group(lock - leaves[0].location + Vector((0, .02, 0))):
            _lock(bolts, meet - lock.x)
    with inside(leaves[1]):
        middle = (meet - right) / 2
        ring(.11, .016, (middle, -.05, .68), iron(.3), (84, 0, 0))
        ball(.04, (middle, -.035, .79), iron(.3), sides=10)
        _keepers(Vector((meet + .012 - right, 0, lock.z - bottom)))
    rock = stone("8c7460", "d0b490", 1.2)
    for side, edge in ((-1, left), (1, right)):
        for i in range(6):
            width = .44 if i % 2 else .3
            roughen(rounded((width, .4, .365), (edge + side * width / 2, .1, .1875 + i * .375), rock, .03), .008, 6)
    box((right - left + 1.1, .44, .3), ((left + right) / 2, .1, 2.4), wood(), bevel=.03)


@model
def bodega(bolts=True, lit=False, gate=GATE):
    """The origin is on the ground under the middle of the full gate; it spans x -4.2 to 1.8. Parts: "door",
    "door2" and the lock's "tongues". `gate` narrows the gate's rect where a room needs it clear of something."""
    with seeded("bodega"):
        crest = spline([(-1.8, 4.1), (-1.3, 4.25), (-1, 4.8), (0, 5.35), (1, 4.8), (1.3, 4.25), (1.8, 4.1)], 4)
        skyline = [(-4.2, 4.1), *crest]
        buildings.wall(-4.2, 1.8, 0, 4.1, "adobe", MUD, [gate, Window(-2.7, GREEN, bars=True, size=(.8, .9), sill=1.5)],
                       skyline=skyline, ruin=.35)
        tube([(x, .08, z) for x, z in skyline], .15, stone("8a4428", "c07048"), steps=1)
        rounded((5.9, 4, 3.9), (-1.2, 5, 1.95), plaster(MUD), .1)
        for x in (-4.05, 1.68):
            rounded((.3, 3.2, 4), (x, 1.62, 2), plaster(MUD), .1)
        box((5.7, 3, .2), (-1.2, 1.7, 3.7), plaster(MUD))
        for x in (-3.7, -2.9, -2.1):
            rod((x, .2, 3.4), (x, -.5, 3.4), .09, wood())
        _gate(gate, bolts)
        buildings.sign("VINOS", 2.7, .62, "5a2030", "f0d894", at=(0, -.04, 3.1))
        props.keg(at=(0, -.12, 3.9), scale=1.7)
        box((1, .6, .08), (0, -.25, 3.86), wood())
        if lit:
            buildings.wall(-2, 1.6, 0, 3, "brick", y=2.9)
            for x, z in ((-.4, 0), (.35, 0), (1.1, 0), (0, .75), (.75, .75)):
                props.keg(at=(x, 2.2, z), scale=1.7)
            props.lantern(60, .9, at=(.1, 1.3, 3))
