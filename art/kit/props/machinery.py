"""Iron and rigging: gears, pipes, boilers, chain, rope and scrap."""
from math import cos, pi, sin, tau

from ..chance import U
from ..shapes import roughen
from .layout import around, rounded, spread
from .workbench import along, prop


@prop
def gear(m, radius=.4, metal="iron"):
    """A spoked cog facing -Y; the origin is its axle. Any two mesh at the sum of their radii less 0.04."""
    teeth, thick = max(8, round(radius * 52)), .03 + radius * .09
    root = radius - min(.05, radius * .25)
    outline = [(r * cos((i + t) * tau / teeth), r * sin((i + t) * tau / teeth)) for i in range(teeth)
               for t, r in ((0, root), (.16, radius), (.42, radius), (.58, root))]
    m.slab(outline, thick, metal, holes=[around(root * .8, 24)])
    for x, z in around(root * .84, 6 if radius > .25 else 4):
        m.beam((0, 0, 0), (x, 0, z), radius * .13, metal, thick * .6)
    m.hoop(radius * .08, radius * .22, thick * 1.6, metal, turn=(90, 0, 0))


def _flange(m, at, ahead, radius, metal):
    joint = m.part(at, [a * 180 / pi for a in ahead.to_track_quat("Z", "Y").to_euler()])
    joint.hoop(radius * .85, radius * 1.6, radius * .55, metal)
    for x, y in around(radius * 1.32, 6):
        joint.rod((x, y, -radius * .45), (x, y, radius * .45), radius * .14, "black")


@along
def pipe_run(m, points, radius=.07, metal="iron"):
    """Straight lengths with flanged elbows at the points. metal: "iron", "rust", "copper", "brass"."""
    path = [points[0]]
    for a, b, c in zip(points, points[1:], points[2:]):
        before, after = (b + (p - b).normalized() * min(radius * 2.6, (p - b).length * .45) for p in (a, c))
        path += [before.lerp(b, t).lerp(b.lerp(after, t), t) for t in spread(0, 1, 7)]
    path.append(points[-1])
    ends = [path[0]] + [p for i in range(1, len(path) - 1, 7) for p in (path[i], path[i + 6])] + [path[-1]]
    for i in range(1, len(path) - 1, 7):
        m.tube(path[i:i + 7], radius * 1.06, metal, False)
    for a, b in zip(ends[::2], ends[1::2]):
        m.rod(a, b, radius, metal)
        for t in spread(0, 1, 2 + int((b - a).length / 1.8)):
            _flange(m, a.lerp(b, t), b - a, radius, metal)


@prop
def valve(m, radius=.13):
    """A red hand wheel facing -Y on a stem from its origin, the axis of a pipe."""
    m.ball(radius * .75, (0, 0, 0), "iron")
    m.rod((0, 0, 0), (0, -radius * 1.7, 0), radius * .4, "brass", radius * .12)
    m.ring(radius, radius * .12, (0, -radius * 1.6, 0), "enamel a83020", (90, 0, 0))
    for x, z in around(radius, 5):
        m.rod((0, -radius * 1.5, 0), (x, -radius * 1.6, z), radius * .08, "enamel a83020")


@prop
def gauge(m, radius=.1):
    """A brass pressure gauge facing -Y; origin behind its middle."""
    m = m.part(scale=radius)
    m.lathe([(0, 0), (1, 0), (1.05, .55), (.88, .55), (.88, .4)], "brass", turn=(90, 0, 0))
    m.lathe([(.9, .42), (0, .42)], "plain f0e6cc", turn=(90, 0, 0))
    for a in spread(-.7, pi + .7, 9):
        m.beam((.78 * cos(a), -.42, .78 * sin(a)), (.58 * cos(a), -.42, .58 * sin(a)), .06, "ink")
    m.beam((0, -.46, 0), (U(-.5, .5), -.46, .55), .07, "plain a82418")
    m.rod((0, -.2, -.9), (0, -.2, -1.9), .16, "brass")


@prop
def boiler(m, paint="3c5048", stack=4):
    """A riveted boiler along X with firebox and flywheel: 3.0 x 1.4, 2.1 high; its chimney rises to `stack`."""
    shell, drum = f"enamel {paint}", m.part((0, 0, 1.1), (0, 90, 0))
    drum.lathe([(0, -1.46), (.35, -1.42), (.55, -1.3), (.55, 1.2), (0, 1.2)], shell, sides=28)
    drum.hoop(.36, .42, .08, "iron", (0, 0, -1.4))
    for z in (-1.25, -.6, .05):
        drum.hoop(.54, .565, .1, "brass" if z == -.6 else "iron", (0, 0, z))
        for x, y in around(.567, 22):
            drum.ball(.02, (x, y, z), "rust")
    m.box((.9, 1.2, 1.35), (1, 0, .68), "rust")
    m.frame(.8, 1.22, .07, "iron", (1, -.6, .68), .03)
    m.box((.46, .06, .38), (1, -.62, .62), "black")
    for x in spread(.86, 1.14, 4):
        m.box((.035, .01, .2), (x, -.652, .62), "soot")
    m.rod((.72, -.68, .55), (.72, -.68, .7), .018, "brass")
    m.slab([(-.55, 0), (.55, 0), (.42, .8), (-.42, .8)], .3, "stone", (-.85, 0, 0), (0, 0, 90))
    m.lathe([(.24, 1.55), (.16, 1.75), (.15, stack - .35), (.28, stack - .1), (.22, stack), (0, stack - .1)], "black",
            (-.95, 0, 0))
    m.lathe(rounded([(.3, 1.55), (.2, 1.68), (.22, 2.02), (0, 2.06)]), "copper", (.1, 0, 0))
    m.put(gauge, (1, -.5, 1.6), radius=.14)
    m.put(pipe_run, points=[(.1, -.15, 1.85), (.1, -.75, 1.85), (.1, -.75, .25), (-.5, -.75, .25)], radius=.04,
          metal="copper")
    m.put(valve, (.1, -.75, 1.1), radius=.11)
    m.put(gear, (.6, .72, 1.5), radius=.7, metal="enamel 96402a")


@prop
def drum(m, paint="4a6a68"):
    """A dented iron drum, 0.58 wide and 0.85 high."""
    ribs = [(r, z + dz) for z in (.28, .57) for r, dz in ((.28, -.03), (.298, 0), (.28, .03), (.28, .14))]
    roughen(m.lathe([(.29, 0), (.29, .025), (.28, .03), *ribs, (.28, .82), (.29, .85), (.27, .85), (.27, .82),
                     (0, .82)],
                    f"rusted {paint}"), .012, 5)
    m.rod((.15, -.08, .82), (.15, -.08, .85), .035, "iron")


@along
def chain(m, points, link=.08, metal="iron"):
    """Links of that length through the points; give it `sag(a, b, drop)` to hang it."""
    m.links(points, link, metal)


@along
def rope(m, points, radius=.016):
    """Three twisted strands through the points."""
    m.twist(points, radius, "rope")


@prop
def corrugated(m, width=.9, height=1.9, lean=10, paint=None):
    """A rusty, bent roofing sheet standing on its edge and leaning back by `lean` degrees."""
    bend, waves = U(0, .25), round(width / .085)
    m.part(turn=(-lean, 0, 0)).sheet(
        lambda u, v: ((u - .5) * width, .016 * sin(u * waves * tau) - bend * (u * v) ** 4, v * height), waves * 6, 8,
        f"rusted {paint or '9a9c9a'}")
