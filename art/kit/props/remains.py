"""Skulls and skeletons."""
from math import cos, sin

from mathutils import Vector

from ..chance import U
from .clay import mirrored
from .decay import hat
from .layout import chance, spread
from .workbench import prop


@prop
def steer_skull(m, wall=False):
    """Horns 0.95 across. Lies propped on its muzzle, or with wall=True hangs with the origin behind its brow."""
    m = m.part((0, -.05, 0)) if wall else m.part((0, .1, .17), (-62, 0, 0))
    m.clay((((0, 0, .01), (.105, .055, .1)), ((-.11, 0, .075), (.11, 0, .075), .034, .034),
            ((0, -.005, -.05), (0, -.005, -.33), .058, .03),
            *mirrored(((.092, -.005, -.045), (.04, .042, .046)), ((.06, .015, -.1), (.035, .01, -.24), .03, .026),
                      ((.026, 0, -.26), (.022, 0, -.39), .02, .014))), "bone", .007,
           (*mirrored(((.1, -.035, -.05), (.03, .04, .033))), ((0, -.035, -.33), (.019, .04, .06))))
    m.ball((.014, .012, .05), (0, -.003, -.325), "soot")
    m.tube([(0, -.056, .05), (.008, -.063, 0), (-.004, -.066, -.06), (0, -.055, -.18)], .002, "plain 6a5438", False)
    for s in (-1, 1):
        m.ball((.025, .016, .028), (s * .096, -.008, -.05), "soot")
        horn = [(s * .12, 0, .075), (s * .25, -.01, .065), (s * .38, -.04, .11), (s * .45, -.07, .2),
                (s * .46, -.08, .28)]
        m.tube(horn, (.034, .029, .022, .013, .002), "horn")


@prop
def skull(m):
    """A human skull resting on its jaw, 0.21 high."""
    m.clay((((0, .015, .135), (.07, .09, .072)), ((0, -.04, .085), (.046, .04, .046)),
            ((0, -.052, .057), (.031, .028, .018)),
            *mirrored(((.045, -.045, .088), (.018, .022, .014)), ((.012, -.062, .012), (.044, -.005, .022), .011, .008),
                      ((.044, -.005, .022), (.052, .002, .075), .008, .006))), "bone", .004,
           (*mirrored(((.028, -.072, .113), (.021, .032, .02))), ((0, -.082, .081), (.01, .022, .016))))
    m.ball((.008, .006, .013), (0, -.063, .081), "soot")
    m.ball((.028, .024, .014), (0, -.045, .034), "soot")
    for s in (-1, 1):
        m.ball((.019, .01, .018), (s * .028, -.05, .113), "soot")
    for a in spread(-1.15, 1.15, 8):
        for z in (.041, .027):
            if chance(.9):
                m.box((.008, .006, .012), (.029 * sin(a), -.048 - .029 * cos(a), z), "bone", a * 57)


def _bone(m, a, b, radius=.013):
    a, b = Vector(a), Vector(b)
    m.tube([a, b], [radius * k for k in (1.5, 1, .9, 1, 1.5)], "bone")
    side = (b - a).orthogonal().normalized() * radius * .8
    for end in (a + side, a - side, b + side, b - side):
        m.ball(radius * 1.45, end, "bone")


@prop
def bones(m, count=6, reach=.45):
    """Long bones and ribs scattered within `reach`."""
    for i in range(count):
        spot, half = m.part((U(-reach, reach), U(-reach, reach) * .7, .022), U(0, 360)), U(.1, .2)
        if i % 3:
            _bone(spot, (-half, 0, 0), (half, 0, U(0, .03)))
        else:
            spot.tube([(.18 * cos(a), .1 * sin(a), .03 * sin(a)) for a in spread(0, 2.6, 5)], (.012, .011, .004),
                      "bone")


@prop
def carcass(m):
    """A steer's ribs and skull, half sunk in the ground: 2.0 along X, 0.55 high."""
    for i, x in enumerate(spread(-.45, .95, 18)):
        m.cushion((.065, .08, .08), (x, .05 * sin(x * 3), .03), "bone")
        size = .55 * sin(.9 + i * .19) if i < 10 else 0
        for s in (-1, 1) if size else ():
            arc = spread(0, 2.5 if chance(.8) else 1.4, 6)
            m.tube([(x + a * .04, s * size * .62 * sin(a), .03 + size * .55 * (1 - cos(a))) for a in arc],
                   (.016, .02, .006), "bone")
    m.put(steer_skull, (-.85, -.15, 0), -35)
    m.put(bones, (.7, -.3, 0), count=4, reach=.3)


def _torso(m):
    """Pelvis at the origin, the spine up Z."""
    m.clay((*mirrored(((.085, .01, .07), (.06, .028, .06)), ((.1, -.01, .03), (.012, -.05, -.03), .018, .014)),
            ((0, .035, .04), (.035, .02, .055))), "bone", .008)
    for z in spread(.1, .6, 15):
        m.ball((.024, .024, .014), (0, .045, z), "bone")
    m.box((.03, .012, .16), (0, -.1, .41), "bone", (-12, 0, 0))
    for s in (-1, 1):
        for i, z in enumerate(spread(.52, .28, 7)):
            r = .065 + .07 * sin(.2 + i * .33)
            m.tube([(s * r * sin(a), .045 - (1 - cos(a)) * (.062 + r * .13), z - a * .016)
                    for a in spread(0, 3 - max(0, i - 4) * .45, 7)], .0085, "bone")
        _bone(m, (s * .015, -.07, .5), (s * .18, 0, .52), .008)


def _limb(m, root, joint, end, radius, foot=False):
    root, joint, end = Vector(root), Vector(joint), Vector(end)
    _bone(m, root, joint, radius)
    for dx in (-.011, .011):
        _bone(m, joint + Vector((dx, 0, 0)), end + Vector((dx, 0, 0)), radius * .62)
    ahead = (end - joint).normalized()
    toes_up = foot and abs(ahead.z) < .4
    reach = Vector((ahead.x * .6, -.3, 1) if toes_up else (*ahead.xy, 0)).normalized()
    side = reach.cross((0, .3, 1) if reach.z < .5 else (0, 1, 0)).normalized()
    for k in spread(-1, 1, 5):
        knuckle = end + reach * .08 + side * k * .028 + Vector((0, 0, .012))
        m.tube([end, knuckle, knuckle + reach * (.08 - abs(k) * .02) + side * k * .015 - Vector((0, 0, .02))],
               (.008, .007, .004), "bone", False)


@prop
def skeleton(m, pose="sitting", dressed=True):
    """pose: "sitting" slumps on a wall 0.3 behind it, 0.9 high, feet 0.9 in front; "lying" is 1.7 along Y."""
    sitting = pose == "sitting"
    torso = m.part((0, 0, .07), (-20, 6, 0) if sitting else (-87, 0, 0))
    _torso(torso)
    head = torso.part((0, -.01, .57), (24, 14, -10) if sitting else (12, 0, 28))
    head.put(skull)
    if dressed:
        if sitting:
            head.put(hat, (0, .025, .16), (-20, 0, 0), .95)
        else:
            m.put(hat, (-.42, .72, 0), 50)
        torso.ring(.05, .018, (0, .02, .55), "cloth 9a2c20")
        torso.slab([(-.075, 0), (.075, 0), (.01, -.13)], .008, "cloth 9a2c20", (0, -.06, .56), (-28, 0, 0))
        torso.part(scale=(1, .6, 1)).hoop(.14, .15, .045, "leather 4a2a16", (0, 0, .06), (0, 8, 0))
        torso.frame(.045, .045, .01, "brass", (0, -.095, .06))
    for s in (-1, 1):
        shoulder = torso.root.matrix_basis @ Vector((s * .185, 0, .51))
        if sitting:
            _limb(m, shoulder, (s * .27, .1, .27), (s * .36, -.08, .03), .012)
            knee, ankle = ((.2, -.3, .36), (.2, -.58, .04)) if s > 0 else ((-.2, -.42, .07), (-.3, -.82, .04))
        else:
            _limb(m, shoulder, (s * .36, .3 + s * .1, .03), (s * .45, .3 + s * .34, .03), .012)
            knee, ankle = (s * .19, -.43, .05), (s * .17 + .06, -.83, .04)
        _limb(m, (s * .1, -.02, .06), knee, ankle, .016, foot=True)
