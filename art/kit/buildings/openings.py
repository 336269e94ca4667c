"""Doors and windows. Hand them to a wall as its holes, or call `.build()` where there is a hole already."""
from ..core import *
from ..states import Change, move
from .walls import nails

CREAM = "dccba6"


def _bar(left, right, bottom, top, y, thick):
    """A piece for `boxes` that fills a rect."""
    return (right - left, thick, top - bottom), ((left + right) / 2, y, (bottom + top) / 2)


def _rect(where, size, sill):
    if hasattr(where, "__len__"):
        return tuple(where)
    return where - size[0] / 2, where + size[0] / 2, sill, sill + size[1]


def casing(rect, mat, width=.11, sill=False, depth=.2, crown=True):
    """The lining of an opening and the moulded boards around it."""
    left, right, bottom, top = rect
    pieces = [_bar(left - width, right + width, top, top + width * 1.15, depth / 2 - .05, depth + .01)]
    for x in (left - width, right):
        pieces += [_bar(x, x + width, bottom, top, depth / 2 - .045, depth),
                   _bar(x - .008, x + width + .008, bottom, bottom + width * 1.6, -.04, .04)]
    if crown:
        pieces += [_bar(left - width * k, right + width * k, top + width * low, top + width * high, -out / 2, out)
                   for k, low, high, out in ((1.25, 1.15, 1.45, .09), (1.6, 1.45, 1.8, .15))]
    if sill:
        pieces += [_bar(left - width * 1.5, right + width * 1.5, bottom - .055, bottom, depth / 2 - .1, depth + .08),
                   _bar(left - width, right + width, bottom - .16, bottom - .055, -.025, .05)]
    return boxes(pieces, mat)


def boarding(rect, count=3, y=-.085):
    """Planks nailed every which way over an opening."""
    left, right, bottom, top = rect
    with group(name="boards") as root:
        for i in range(count):
            z, tilt = bottom + (top - bottom) * (i + .6) / (count + .2), U(.04, .16) * (right - left) * (-1) ** i
            ends = [Vector((left - U(.12, .25), y - i % 2 * .03, z - tilt)),
                    Vector((right + U(.12, .25), y - i % 2 * .03, z + tilt))]
            beam(*ends, U(.14, .2), wood(None, "5a4838", "bca888"), .03)
            nails([ends[0].lerp(ends[1], t) + Vector((0, -.017, dz)) for t in (.08, .92) for dz in (-.035, .035)], .011)
    return root


def _strap(z, length):
    outline = [(0, .035), (length * .8, .018), (length * .86, .042), (length, 0)]
    extrude(outline + [(x, -z) for x, z in outline[-2::-1]], .012, (0, -.033, z), iron(.5))
    cylinder(.018, .13, (.012, -.04, z - .065), iron(.5), sides=8)
    for t in (.15, .42, .68):
        ball(.011, (length * t, -.04, z), iron(.2), sides=8)


def _plank_leaf(width, height, mat, braced):
    count = max(3, round(width / .17))
    boxes([((width / count - .007, .04, height - U(0, .02)), ((i + .5) * width / count, U(-.003, .003), height / 2))
           for i in range(count)] + [_bar(.01, width - .01, .02, height - .02, .02, .01)], mat, bevel=.005)
    if braced:
        boxes([_bar(0, width, z - .08, z + .08, -.03, .03) for z in (height * .12, height * .88)], mat)
        for a, b, y in ((.08, width - .08, -.03), (width - .08, .08, -.026)):
            beam((a, y, height * .15), (b, y, height * .85), .13, mat, .03)
    with group((0, -.016 * braced, 0)):
        for share in (.12, .88) if braced else (.18, .82):
            _strap(height * share, min(.75, width * .62))


def _panel_leaf(width, height, mat, glazed):
    stile = min(.13, width * .15)
    rails = [(0, stile * 1.8), (height * .38, height * .38 + stile * 1.3), (height - stile, height)]
    pieces = [_bar(x, x + stile, 0, height, 0, .05) for x in (0, width - stile)]
    pieces += [_bar(stile, width - stile, *rail, 0, .048) for rail in rails]
    middle = width / 2
    halves = [(stile, middle - stile * .4), (middle + stile * .4, width - stile)]
    spans = halves if width > .75 else [(stile, width - stile)]
    for (_, low), (high, _) in zip(rails, rails[1:]):
        if glazed and low > height * .3:
            mesh([(0, .005, low), (width, .005, low), (width, .005, high), (0, .005, high)], [[0, 1, 2, 3]], pane())
            pieces += [_bar(middle - .013, middle + .013, low, high, 0, .03),
                       _bar(stile, width - stile, (low + high) / 2 - .013, (low + high) / 2 + .013, 0, .028)]
            continue
        pieces += [_bar(stile, width - stile, low, high, .01, .012)]
        pieces += [_bar(a + .035, b - .035, low + .035, high - .035, 0, .03) for a, b in spans]
        pieces += [_bar(a[1], b[0], low, high, 0, .046) for a, b in zip(spans, spans[1:])]
    boxes(pieces, mat, bevel=.009)


def _louvred_leaf(width, height, mat, bottom=0):
    pieces = [_bar(x, x + .055, bottom, height, 0, .04) for x in (0, width - .055)]
    pieces += [_bar(.055, width - .055, z, z + .07, 0, .038)
               for z in (bottom, (bottom + height) / 2 - .035, height - .07)]
    count = round((height - bottom) / .065)
    pieces += [((width - .1, .012, .07), (width / 2, 0, bottom + (i + .5) * (height - bottom) / count),
                (-32, U(-1, 1), 0))
               for i in range(1, count - 1)]
    boxes(pieces, mat)


def _barred_leaf(width, height):
    count = max(2, round(width / .14))
    for i in range(count + 1):
        cylinder(.016, height, (.02 + i * (width - .04) / count, 0, 0), iron(), sides=8)
    boxes([_bar(0, width, z - .03, z + .03, 0, .045) for z in (.05, height * .47, height - .05)], iron())


@model
def leaf(width=.95, height=2.1, style="panel", paint=None, handle=True, wear=.4, mat=None):
    """Hinged at x = 0 and reaching along +X. Styles: panel, glazed, plank, barn, batwing, shutter, bars, iron."""
    mat = mat or (enamel(paint or "4c5458", .4, .8) if style == "iron" else wood(paint, wear=wear))
    if style in ("panel", "glazed"):
        _panel_leaf(width, height, mat, style == "glazed")
    elif style in ("plank", "barn"):
        _plank_leaf(width, height, mat, style == "barn")
    elif style == "bars":
        _barred_leaf(width, height)
    elif style == "iron":
        bands = (.06, height / 2, height - .06)
        boxes([_bar(0, width, 0, height, 0, .04)] + [_bar(0, width, z - .06, z + .06, -.022, .016) for z in bands], mat)
        for z in bands:
            for i in range(7):
                ball(.016, (width * (i + .5) / 7, -.03, z), iron(), sides=8)
    elif style == "batwing":
        _louvred_leaf(width, height * .72, mat, height * .24)
        crest = spline([(width, height * .84), (width * .7, height * .82), (width * .35, height * .75),
                        (0, height * .74)])
        extrude([(0, height * .72), (width, height * .72), *crest], .04, (0, 0, 0), mat)
    else:
        _louvred_leaf(width, height, mat)
    if handle and style not in ("batwing", "shutter"):
        with group((width - .075, -.03, height * .45), name="handle"):
            box((.07, .012, .2), (0, 0, -.02), brass() if style in ("panel", "glazed") else iron())
            extrude(circle(.01, 8, start=-50, end=230) + [(-.01, -.03), (.01, -.03)], .002, (0, -.007, -.06),
                    plain("0c0806"))
            if style in ("panel", "glazed"):
                lathe([(.012, 0), (.012, .03), (.033, .045), (.028, .065), (0, .072)], (0, 0, .03), brass(), (90, 0, 0),
                      14)
            else:
                ring(.048, .008, (0, -.02, .0), iron(.15), (82, 0, 0), 16)


class Door:
    """`where` is a rect, or the x of its middle. `open` is in degrees, inwards; `hinge` is -1 (left) or 1.

    Once built it has `.root`, `.leaves` and `.boards`; the first leaf is also the model's part `name`.
    """

    def __init__(self, where=0, style="panel", paint=None, trim=CREAM, open=0, double=False, hinge=-1, boarded=False,
                 size=(1, 2.15), sill=0, name="door", frame=.11, **options):
        self.rect = _rect(where, size, sill)
        self.sides = (-1, 1) if double or style == "batwing" else (hinge,)
        self.style, self.paint, self.trim, self.open, self.boarded = style, paint, trim, open, boarded
        self.name, self.frame, self.options = name, frame, options

    def build(self):
        left, right, bottom, top = self.rect
        with group() as self.root:
            if self.frame:
                casing(self.rect, wood(self.trim), self.frame)
                box(*_bar(left, right, bottom - .04, bottom + .018, .06, .26), wood())
            self.leaves = []
            for side in self.sides if self.style else ():
                with group((left if side < 0 else right, .06, bottom), -side * self.open,
                           name=self.name + "2" * len(self.leaves)) as hung:
                    leaf((right - left) / len(self.sides) - .004, top - bottom - .004, self.style, self.paint,
                         scale=(-side, 1, 1), **self.options)
                self.leaves.append(hung)
            if len(self.leaves) == 2 and self.style not in ("batwing", "bars"):
                with inside(self.leaves[0]):
                    box((.04, .02, top - bottom), ((right - left) / 2, .03, (top - bottom) / 2), plain("20160e"))
            self.boards = self.boarded and boarding(self.rect, 4)
        return self

    def opened(self, angle=80):
        """The change, for a patch, of swinging it open."""
        return Change(lambda: [step for side, hung in zip(self.sides, self.leaves)
                               for step in move(hung, turn=-side * angle).steps()])


def _sash(lines):
    """The span of the bar on each line: stout at the sides, slender between the panes."""
    return [(line - half, line + half) for line, half in zip(lines, [.04, *[.013] * (len(lines) - 2), .04])]


class Window:
    """`where` is a rect, or the x of its middle. `broken` is the share of its panes that are smashed; `shutters` and
    `curtains` are colours; `lit` shows lamplight behind it; `glazed=False` lets the most sun through.
    """

    def __init__(self, where=0, trim=CREAM, panes=(2, 3), broken=.2, boarded=False, shutters=None, curtains=None,
                 lit=False, bars=False, glazed=True, size=(.9, 1.35), sill=.95, frame=.1):
        self.rect = _rect(where, size, sill)
        self.trim, self.panes, self.broken, self.boarded, self.shutters = trim, panes, broken, boarded, shutters
        self.curtains, self.lit, self.bars, self.glazed, self.frame = curtains, lit, bars, glazed, frame

    def _pane(self, left, right, bottom, top):
        corners = [Vector(c) for c in ((left, bottom), (right, bottom), (right, top), (left, top))]
        shards = [corners]
        if rnd.random() < self.broken:
            shards = [[c, c.lerp(corners[(i + 1) % 4], U(.4, 1)), c.lerp(corners[i - 2], U(.12, .35)),
                       c.lerp(corners[i - 1], U(.3, .7))] for i, c in enumerate(corners[:3])]
        for shard in shards:
            mesh([(x, .06, z) for x, z in shard], [[0, 1, 2, 3]], pane()).visible_shadow = False

    def build(self):
        left, right, bottom, top = self.rect
        width, height, mat = right - left, top - bottom, wood(self.trim)
        xs = [left + width * i / self.panes[0] for i in range(self.panes[0] + 1)]
        zs = [bottom + height * i / self.panes[1] for i in range(self.panes[1] + 1)]
        with group() as self.root:
            casing(self.rect, mat, self.frame, sill=True)
            if self.bars:
                leaf(width, height, "bars", handle=False, at=(left, .02, bottom))
            else:
                boxes([_bar(*span, bottom, top, .05, .04) for span in _sash(xs)] +
                      [_bar(left, right, *span, .05, .036) for span in _sash(zs)], mat)
                for span in zip(xs, xs[1:]) if self.glazed else ():
                    for rise in zip(zs, zs[1:]):
                        self._pane(*span, *rise)
            for side in (-1, 1):
                if self.curtains:
                    drape(width * .52, height, ((left + right) / 2 + side * width * .25, .15, top),
                          cloth(self.curtains),
                          folds=4, depth=.025, gather=side * U(.6, 1), ragged=.25)
                if self.shutters:
                    leaf(width / 2, height, "shutter", self.shutters, scale=(side, 1, 1),
                         at=((right + self.frame if side > 0 else left - self.frame), -.06, bottom),
                         turn=(0, side * pick((0, 0, 1, 7)), -side * U(3, 16)))
            if self.lit:
                box(*_bar(left, right, bottom, top, .24, .01), glow("ffa848", 1.5))
            self.boards = self.boarded and boarding(self.rect)
        return self
