"""The goldsmith's furniture: his casting bench and mould, and the cabinet in the back room."""
from kit import items, props
from kit.core import *

from .brass_house import goblet

PAPER = ("2c5c5c", "7c8858", "diamonds")
BENCH, MOULD_TOP = .85, .1
EMBLEM_SCALE = 2.4
COUNTER, SHELVES = .88, (1.2, 1.52, 1.9)


def _enlarged(outline):
    return [(x * EMBLEM_SCALE, z * EMBLEM_SCALE) for x, z in outline]


@model
def mould():
    """A soapstone block in an iron flask, with the emblem sunk in it and a channel to pour by."""
    block, flat = [(-.27, -.2), (.27, -.2), (.27, .2), (-.27, .2)], (-90, 0, 0)
    hollow, soapstone = material("181410", "30281e", 6), material("7c8478", "a4a894", 3)
    box((.54, .4, MOULD_TOP - .02), (0, 0, MOULD_TOP / 2 - .01), hollow)
    extrude(block, .024, (0, 0, MOULD_TOP - .012), soapstone, flat,
            [_enlarged(items.EMBLEM_OUTLINE), [(.155, -.012), (.22, -.04), (.25, 0), (.22, .04), (.155, .012)]], .003)
    extrude(_enlarged(items.EMBLEM_CROW), .014, (0, 0, MOULD_TOP - .013), plain("5c584c"), flat)
    for side in (-1, 1):
        boxes([((.58, .02, .085), (0, side * .21, .045)), ((.02, .42, .085), (side * .28, 0, .045))], iron(.25, 5))
        tube([(side * x, y, .06) for x, y in ((.29, -.08), (.36, -.06), (.36, .06), (.29, .08))], .011, brass())
        for x in (-.24, -.08, .08, .24):
            ball(.013, (x, side * .222, .045), brass(), sides=10)


@model
def casting_bench():
    """The mould, its part "mould", lies over the origin."""
    oak = wood(None, "5c3c20", "c89c60", scale=1.5)
    boxes([((1.9, .235, .08), (.25, y * .24 + .02, BENCH - .04)) for y in (-1, 0, 1)] +
          [((.1, .1, BENCH - .08), (x, y, BENCH / 2 - .04)) for x in (-.58, 1.08) for y in (-.24, .28)] +
          [((1.7, .6, .16), (.25, .02, BENCH - .16)), ((1.7, .5, .04), (.25, 0, .2))], oak)
    for x in (-.25, .25, .75):
        box((.42, .03, .11), (x, -.29, BENCH - .16), wood("235a5c", wear=.3))
        ball(.018, (x, -.32, BENCH - .16), brass())
    with group((0, 0, BENCH), name="mould"):
        crisp(mould())
    props.balance(at=(.84, .04, BENCH), turn=-25, scale=.8)
    box((.62, .6, .004), (.82, -.01, BENCH + .002), leather("4c2018"), bevel=0)
    boxes([((.014, .014, .01), (.82 + side * .29, i * .08 - .01, BENCH + .003)) for side in (-1, 1)
           for i in range(-3, 4)], brass())
    for _ in range(40):
        ball((U(.003, .01), U(.003, .01), .003), (U(-.5, .42), U(-.31, -.22), BENCH), gold(), sides=8)
    props.anvil(False, at=(-.53, .14, BENCH), turn=20, scale=.36)


@model
def _teapot():
    lathe(spline([(.07, 0), (.03, .04), (.09, .1), (.1, .19), (.05, .23), (.02, .26), (0, .28)], 3), (0, 0, 0), brass())
    tube([(-.08, 0, .1), (-.14, 0, .14), (-.17, 0, .22)], [.018, .012, .008], brass())
    ring(.05, .008, (.11, 0, .16), brass(), (90, 0, 0))


@model
def _salver(mat):
    lathe([(0, .006), (.085, .006), (.095, .018), (.125, .022), (.125, 0), (0, 0)], (0, 0, .125), mat, (78, 0, 0))


@model
def _marquetry():
    """A compass star of pale and dark veneers."""
    for step, (radius, veneer) in enumerate(((.15, "b08448"), (.135, "30180c"))):
        extrude(circle(radius, 40), .001, (0, .001 - step * .001, 0), plain(veneer, .4), bevel=0)
    for point in range(8):
        reach = .09 if point % 2 else .135
        for side, veneer in ((-1, "d8ac64"), (1, "905828")):
            extrude([(0, 0), (side * .022, .052), (0, reach)], .003, (0, 0, 0), plain(veneer, .4), (0, point * 45, 0),
                    bevel=0)


@model
def cabinet():
    """A long sideboard with a latticed case on its right half; its back is at y = 0."""
    walnut, silver = polished("341a0e", "9a5c2c"), metal("e0e0dc", .35, "6c6458", .15, 4, .55)
    boxes([((2.4, .55, COUNTER - .05), (0, -.28, COUNTER / 2 - .025)), ((2.5, .64, .05), (0, -.31, COUNTER - .025))],
          walnut)
    for x in (-.88, -.29, .29, .88):
        boxes([((.52, .03, .16), (x, -.565, .72)), ((.52, .03, .5), (x, -.565, .34)),
               ((.38, .03, .36), (x, -.58, .34))], walnut)
        _marquetry(at=(x, -.598, .36))
        box((.1, .01, .04), (x, -.583, .73), brass())
        tube(sag((x - .04, -.6, .73), (x + .04, -.6, .73), .04), .006, brass())
    with group((.55, 0, 0)):
        box((1.2, .02, 1.4), (0, -.02, 1.58), cloth("5c1824"))
        boxes([((.05, .32, 1.4), (side * .6, -.16, 1.58)) for side in (-1, 1)] +
              [((1.2, .3, .028), (0, -.15, z - .014)) for z in SHELVES] +
              [((1.3 + k * .05, .36 + k * .05, .05), (0, -.18, 2.28 + k * .05)) for k in range(3)], walnut)
        for z in SHELVES:
            rod((-.58, -.305, z - .014), (.58, -.305, z - .014), .007, brass())
        for column in range(6):
            for row in range(3):
                with group((column * .19 - .475, -.27 - pick((0, 0, 0, .04, .09)), COUNTER + .052 + row * .096)):
                    box((.178, .2, .086), (0, .08, 0), wood(None, "70441e", "c08c4c", scale=3))
                    ball(.012, (0, -.028, 0), brass(), sides=10)
        with group((.62, -.33, SHELVES[0]), -35):
            boxes([((.04, .025, 1.05), (x, 0, .52)) for x in (.02, .56)] +
                  [((.56, .022, .035), (.29, 0, z)) for z in (0, .35, .7, 1.04)], walnut)
            tube([(.04 + i % 2 * .5, 0, i * .173) for i in range(7)], .005, brass(), steps=1)
            tube([(.54 - i % 2 * .5, 0, i * .173) for i in range(7)], .005, brass(), steps=1)
        low, middle, high = SHELVES
        _salver(silver, at=(-.4, -.09, low))
        _teapot(at=(-.12, -.17, low))
        for i in range(4):
            goblet(at=(.12 + i * .125, -.2 + i % 2 * .07, low), scale=1.1 - i * .13)
        _salver(brass(), at=(.36, -.09, middle), scale=1.35)
        _teapot(at=(.2, -.21, middle), turn=170, scale=.7)
        props.books(.4, at=(-.36, -.15, high))
        _salver(copper(), at=(.02, -.09, high))
        for x in (.26, .44):
            props.candle(0, at=(x, -.17, high), scale=.85)
