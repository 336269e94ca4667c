"""What stands before a wall: boardwalks, steps, posts, railings and porches. They reach from y = 0 towards -Y."""
from ..core import *
from .openings import CREAM
from .roofs import roof
from .walls import nails


def _deck():
    return wood(None, "4c3c30", "b49c7c")


@model
def boardwalk(width=6, depth=1.8, height=.25):
    """Its top is at `height`."""
    count, pieces, heads = round(width / .2), [], []
    for i in range(count):
        x, reach = (i + .5) * width / count - width / 2, depth + U(-.04, .07)
        pieces.append(((width / count - U(.008, .022), reach, .045), (x, -reach / 2, height - .025 + U(-.005, .003)),
                       (U(-.4, .4), U(-1.5, 1.5), U(-.3, .3))))
        heads += [(x + dx, -height - .008, -depth + .14) for dx in (-.045, .045)]
    pieces += [((width - .05, .09, .16), (0, y, height - .13)) for y in (-depth + .14, -.1)]
    posts = max(1, round(width / 1.5))
    pieces += [((.15, .15, height - .05), ((i / posts - .5) * (width - .2), -depth + .13, height / 2 - .03))
               for i in range(posts + 1)]
    boxes(pieces, _deck())
    place(nails(heads), turn=(-90, 0, 0))


@model
def steps(width=1.6, height=.5, count=3, tread=.3, paint=None):
    """Down towards -Y from a floor at `height`."""
    pieces = []
    for i in range(count):
        z = height * (count - i) / (count + 1)
        pieces += [((width + U(0, .08), tread + .03, .05), (0, -(i + .5) * tread, z - .025),
                    (U(-1, 1), U(-.7, .7), U(-.6, .6)))]
        pieces += [((.07, tread, z - .05), (side * (width / 2 - .1), -(i + .45) * tread, z / 2 - .025))
                   for side in (-1, 1)]
        pieces += [((width - .2, .025, height / (count + 1)),
                    (0, -(i + .8) * tread, z - .05 - height / (count + 1) / 2))]
    boxes(pieces, wood(paint) if paint else _deck())


@model
def post(height=2.6, paint=CREAM, turned=True, brackets=(-1, 1), width=.14):
    """With a fretted bracket on each of the given sides."""
    mat, r = wood(paint), width / 2
    if turned:
        low, high = height * .3, height * .8
        boxes([((width, width, low), (0, 0, low / 2)), ((width, width, height - high), (0, 0, (height + high) / 2))],
              mat)
        shape = ((.9, 0), (.6, .02), (1, .045), (.6, .07), (.95, .2), (.8, .5), (.6, .9), (.95, .93), (.55, .96),
                 (.9, 1))
        lathe([(r * k, low + (high - low) * t) for k, t in shape], (0, 0, 0), mat, sides=12)
    else:
        box((width, width, height), (0, 0, height / 2), mat)
    for side in brackets:
        outline = [(0, 0), (0, -.5), (.05, -.5), *circle(.43, 8, (.49, -.49), 178, 92), (.5, -.05), (.5, 0)]
        extrude([(side * x, z) for x, z in outline], .045, (side * r, 0, height), mat,
                holes=[circle(.048, 10, (side * .09, -.09))])


def railing(a, b, height=.9, paint=CREAM, missing=.12):
    """Balusters under a handrail, between two points of a floor."""
    a, b, mat, up = Vector(a), Vector(b), wood(paint), Vector((0, 0, 1))
    count = max(2, round((b - a).length / .17))
    with group() as root:
        for z, width in ((height, .075), (.12, .055)):
            beam(a + up * z, b + up * z, width, mat)
        boxes([((.042, .042, height - .12), a.lerp(b, i / count) + up * (height / 2 + .06), (U(-1, 1), U(-1.5, 1.5), 0))
               for i in range(1, count) if rnd.random() > missing], mat)
    return root


@model
def porch(width=6, depth=1.7, height=2.9, deck=.25, paint=CREAM, cover="shingle", posts=None, rails=False, turned=True):
    """`cover` is a kind of roof, or "balcony". `posts` lists their x; rails fill every bay but the middle one."""
    if deck:
        boardwalk(width + .3, depth + .2, deck)
    xs = posts or [(t - .5) * (width - .2) for t in ((0, .3, .7, 1) if width > 4 else (0, 1))]
    for x in xs:
        post(height - deck - .16, paint, turned, [s for s in (-1, 1) if xs[0] < x + s * .3 < xs[-1]],
             at=(x, -depth, deck), turn=(U(-.6, .6), U(-.9, .9), 0))
    beam((-width / 2 - .1, -depth, height - .08), (width / 2 + .1, -depth, height - .08), .17, wood(paint), .14)
    for a, b in zip(xs, xs[1:]):
        if rails and not a < 0 < b:
            railing((a, -depth, deck), (b, -depth, deck), paint=paint)
    if cover == "balcony":
        with group((0, 0, height)):
            boardwalk(width + .2, depth + .15, .2)
            corners = [(xs[0], 0, .2), *((x, -depth, .2) for x in xs), (xs[-1], 0, .2)]
            for a, b in zip(corners, corners[1:]):
                railing(a, b, paint=paint)
                post(1.05, paint, False, (), .11, at=b)
                ball(.07, (b[0], b[1], 1.3), wood(paint), sides=10)
    else:
        roof(width + .5, (depth + .35) / math.cos(.3), cover, at=(0, -depth - .35, height + .03), turn=(17.2, 0, 0))
