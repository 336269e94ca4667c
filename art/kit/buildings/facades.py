"""Whole buildings, and the signs and cornices that dress their fronts."""
from ..core import *
from . import porches
from .openings import CREAM, Door, Window
from .roofs import gable_roof, roof as slope
from .walls import COLOURS, floor, nails, wall


@model
def sign(words="HOTEL", width=3, height=.7, paint="2c3a38", ink="ecd9a4", trim=None, font="sign", wear=.25):
    """A framed board about its middle, its back at y = 0. The letters throw a painted shadow."""
    rows, edge = max(1, round(height / .26)), min(.07, height * .1)
    boxes([((width, .04, height / rows - .004), (0, -.02, (i + .5) * height / rows - height / 2)) for i in range(rows)],
          wood(paint, wear=wear), bevel=.004)
    boxes([((width + edge * 2, .08, edge), (0, -.04, side * height / 2)) for side in (-1, 1)] +
          [((edge, .075, height), (side * width / 2, -.04, 0)) for side in (-1, 1)], wood(trim or ink))
    nails([(x * (width / 2 - edge * 1.6), -.042, z * (height / 2 - edge * 1.6)) for x in (-1, 1) for z in (-1, 1)],
          edge * .2)
    size = height * .54 / (1 + 1.45 * words.count("\n"))
    for colour, shift, y in ((shade(paint, .35), size * .055, -.042), (ink, 0, -.046)) if words else ():
        lettering(words, size, (shift, y, -shift), material(shade(colour, .8), colour, 1, bump=0, vary=.3, rub=0),
                  font=font, width=width - height * .55)


def cornice(left, right, z, paint=CREAM, out=.3, corbels=True):
    """A stepped moulding under the height `z`, on dentils and scrolled corbels."""
    mat, width, middle = wood(paint), right - left, (left + right) / 2
    pieces = [((width + 2 * reach * .6, reach + .1, tall), (middle, .05 - reach / 2, z - drop))
              for reach, tall, drop in ((out, .07, 0), (out * .7, .08, .075), (out * .16, .3, .26))]
    count = max(1, round(width / .17))
    pieces += [((.08, .07, .08), (left + (i + .5) * width / count, -out * .16 - .03, z - .155)) for i in range(count)]
    with group() as root:
        boxes(pieces, mat)
        count = max(1, round(width / 1.1))
        scroll = [(0, 0), (0, -.42), *spline([(.07, -.4), (.1, -.25), (out * .6, -.15), (out * .68, 0)], 3)]
        for i in range(count + 1) if corbels else ():
            extrude(scroll, .09, (left + .08 + i * (width - .16) / count, 0, z - .1), mat, -90)
    return root


def false_front(width, height, shape="stepped", trim=CREAM):
    """Builds the cornices of a false front and returns its skyline. Shapes: flat, stepped, arched, peaked."""
    half, inner = width / 2, width * .27
    if shape == "flat":
        cornice(-half, half, height, trim)
        return [(-half, height), (half, height)]
    crest = {"stepped": [(-inner + .001, height + .65), (inner - .001, height + .65)], "peaked": [(0, height + .9)],
             "arched": [(x * inner, height + z * .9) for x, z in circle(1, 11, start=170, end=10)]}[shape]
    crest = [(-inner, height), *crest, (inner, height)]
    for span in ((-half, -inner), (inner, half)):
        cornice(*span, height, trim)
    for (x0, z0), (x1, z1) in zip(crest, crest[1:]):
        beam((x0, -.04 + U(0, .004), z0), (x1, -.04, z1), .12, wood(trim), .14 if shape == "stepped" else .36)
    if shape == "stepped":
        cornice(-inner, inner, height + .65, trim)
    return [(-half, height), *crest, (half, height)]


def _usual_openings(width, height, deck, trim, storeys):
    xs = (-width * .31, width * .31) if width > 3.6 else ()
    holes = [Door(0, pick(("panel", "glazed")), pick(("5a3424", "3c5450", None)), trim, sill=deck)]
    holes += [Window(x, trim, boarded=rnd.random() < .35, curtains=pick((None, "c8b898")), sill=deck + .8) for x in xs]
    return holes + [Window(x, trim, (2, 2), curtains="c8b898", sill=3.7, size=(.8, 1.25))
                    for x in (*xs, 0) if storeys > 1]


@model
def building(width=6, depth=7, height=4.8, style="clapboard", paint=None, trim=CREAM, top="stepped", roof="shingle",
             words=None, board=None, holes=None, sides=None, porch=None, deck=.25, storeys=1, ruin=.25, rise=None):
    """The origin is at the foot of the middle of its front, which is `height` tall at the corners.

    `top` is a false front (flat, stepped, arched, peaked), "gable" (towards the viewer), "eaves" (the ridge along X),
    "shed" or "parapet" (adobe, with beam ends). `holes` are the front's doors and windows, by default the usual ones;
    `sides` is a pair of such lists for the left and right walls, whose x is 0 at their middle. `board` is a dict for
    the `sign` that bears the `words`, and `porch` True or a dict for `porch`. Inside it is bare and dark.
    """
    half, false = width / 2, top in ("flat", "stepped", "arched", "peaked")
    eaves = max(2.9, height - 1.4) if false else height
    usual = min(width * .3, height - eaves - .3) if false else width * .33
    rise = rise or {"eaves": depth * .3, "shed": depth * .16}.get(top, usual)
    gable = [(-half, eaves), (0, eaves + rise), (half, eaves)]
    skyline = false_front(width, height, top, trim) if false else gable if top == "gable" else None
    holes = _usual_openings(width, height, deck, trim, storeys) if holes is None else holes
    wall(-half + .01, half - .01, 0, height, style, paint, holes, skyline=skyline, ruin=ruin)
    sides = sides or [[Window(0, trim, sill=deck + .9, boarded=rnd.random() < .5)] for _ in range(2)]
    for side, openings in zip((-1, 1), sides):
        profile = {"eaves": [(-depth / 2, eaves), (0, eaves + rise), (depth / 2, eaves)],
                   "shed": [(-depth / 2, eaves + rise * (side < 0)), (depth / 2, eaves + rise * (side > 0))]}.get(top)
        with group((side * half, depth / 2, 0), side * 90):
            wall(-depth / 2, depth / 2, 0, eaves, "batten" if false and style == "clapboard" else style, paint,
                 openings,
                 skyline=profile, ruin=ruin, wear=.6)
        if style in ("clapboard", "boards", "planks", "batten", "iron"):
            boxes([((.17, .17, tall), (side * (half - .04), y, tall / 2))
                   for y, tall in ((.04, height), (depth, eaves))], wood(trim))
        elif style in ("adobe", "plaster"):
            mud = plaster(paint or COLOURS[style])
            roughen(rounded((.42, .42, height + .14), (side * (half - .14), .14, height / 2), mud, .12), .02)
            rounded((.36, depth + .1, .2), (side * (half - .11), depth / 2, eaves), mud, .09)
            rounded((half + .1, .36, .2), (side * half / 2, .11, height), mud, .09)
    back = wood(paint) if style not in COLOURS else plaster(paint or COLOURS[style])
    wall(-half, half, 0, eaves + rise * (top == "shed"), "sheet", mat=back, y=depth - .05, backed=False,
         skyline=gable if false or top == "gable" else None)
    floor(-half + .1, half - .1, .05, depth, max(deck, .02), pitch=.3)
    if top == "eaves":
        gable_roof(depth, width, rise, roof, trim=trim, ruin=ruin, at=(half, depth / 2, eaves), turn=90)
    elif top == "shed":
        slope(width + .7, math.hypot(depth, rise) + .8, roof, ruin=ruin, at=(0, -.5, eaves + .05),
              turn=(math.degrees(math.atan2(rise, depth)), 0, 0))
    elif top == "parapet":
        box((width - .1, depth - .1, .1), (0, depth / 2, eaves - .3), plaster())
        for i in range(round(width / .8)):
            x = (i + .5) * width / round(width / .8) - half
            rod((x, .2, eaves - .55), (x + U(-.03, .03), U(-.55, -.35), eaves - .55), .085, wood())
    else:
        gable_roof(width, depth - .55 * false, rise, roof, trim=trim, overhang=.3 if false else .45, ruin=ruin,
                   at=(0, .55 * false, eaves))
    if words:
        sign(words, **{"width": width * .74, "at": (0, -.04, height - (.9 if false else .1 if top == "gable" else .5)),
                       "turn": (0, U(-1, 1), 0), **(board or {})})
    if porch:
        porches.porch(width, **{"deck": deck, "paint": trim, **(porch if isinstance(porch, dict) else {})})
    elif deck:
        porches.boardwalk(width + .3, 1.2, deck)
