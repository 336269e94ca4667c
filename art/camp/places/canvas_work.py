"""What the rigger kept from his years at sea: nets, sailcloth, an anchor and a porthole."""
from kit.core import *


@model
def net(width, height):
    """Hangs from its two top corners, with cork and glass floats along its head."""
    def knot(u, v):
        return ((u - .5) * width * (1 - .4 * v), -.04 - .03 * math.sin(u * 14),
                -v * height * (1 - .3 * u) - .2 * math.sin(u * math.pi))

    twine = cloth("d8c090")
    for start in range(-12, 12):
        for way in (0, 1):
            line = [knot(abs(way - (start + i) / 12), i / 12) for i in range(13) if 0 <= start + i <= 12]
            if len(line) > 1:
                tube(line, .007, twine, steps=1)
    for i in range(6):
        ball(.06, Vector(knot(i / 5, 0)) - Vector((0, .04, 0)), plain(("d86828", "38a098")[i % 2], .25))


@model
def sail(width, depth):
    """Spread on the floor for mending, and heaped at its far right."""
    def cloth_at(u, v):
        folds = .035 * (1 + math.sin(u * 17 + v * 7 + 2 * math.sin(v * 6))) * (.25 + u)
        return ((u - .5) * width, (v - .5) * depth * (.25 + .75 * u) + .04 * math.sin(u * 6), .015 + folds)

    for panel in range(9):
        colour = "a85c28" if panel in (5, 7) else ("d0c4a4", "b8a884")[panel % 2]
        sheet(lambda u, v: cloth_at((panel + u) / 9, v), cloth(colour), steps=(10, 30))
    for v in (0, 1):
        tube([cloth_at(i / 40, v) for i in range(41)], .012, cloth("8c7448"), steps=1)


@model
def anchor():
    black = metal("30343c", .5, amount=.3)
    rod((0, 0, .05), (0, 0, 1.15), .045, black, top=.032)
    ring(.085, .018, (0, 0, 1.22), black, (90, 0, 0))
    beam((-.33, 0, 1.02), (.33, 0, 1.02), .07, wood("a84830"))
    tube([(x, 0, z) for x, z in circle(.42, 9, (0, .46), 195, 345)], .04, black)
    for side in (-1, 1):
        extrude([(side * x, z) for x, z in ((.45, .52), (.27, .33), (.47, .26))], .05, (0, 0, 0), black)


@model
def porthole(radius):
    cylinder(radius, .01, (0, 0, 0), glow("ffe4a8", 1.5), turn=(90, 0, 0))
    ring(radius, .04, (0, -.02, 0), brass(), (90, 0, 0))
    boxes([((radius * 2, .02, .025), (0, -.02, 0)), ((.025, .02, radius * 2), (0, -.02, 0))], iron())
