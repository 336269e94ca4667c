"""The signs of the people who built in the grotto, and the scratches of those who came after them."""
import numpy as np

from ink import paths
from ink.pen import drawing


@drawing()
def sun(pen):
    pen.line(paths.oval(50, 50, 22), 6)
    pen.dot(50, 50, 10)
    for turn in range(0, 360, 30):
        with pen.at(50, 50, turn=turn):
            pen.solid(paths.polygon((-6, -30), (0, -47), (6, -30)))


@drawing()
def spiral(pen):
    pen.line([(50 + 2.3 * a * np.cos(a), 50 + 2.3 * a * np.sin(a)) for a in np.arange(.5, 18, .3)], 7)


@drawing()
def fret(pen):
    """A stair and a hook, which repeat along every frieze."""
    pen.line("0,82 16,82! 16,60! 32,60! 32,38! 46,38! 46,18! 88,18! 88,62! 66,62! 66,42", [10, 10])
    pen.line("38,84 100,84", [10, 10])


@drawing()
def face(pen):
    for x in (28, 72):
        pen.line(paths.oval(x, 36, 14), 6)
        pen.dot(x, 36, 5.5)
    pen.lines("8,12 92,12; 50,40 42,60! 58,60! 50,40", 5)
    pen.line(paths.box(18, 69, 64, 21), 5)
    pen.lines("34,69 34,90; 50,69 50,90; 66,69 66,90", 4)


@drawing()
def feather(pen):
    for y in (10, 36, 62):
        pen.line(f"14,{y} 50,{y + 26}! 86,{y}", [10, 10])


@drawing()
def hand(pen):
    pen.solid("32,52 68,50 70,76 60,94 40,94 30,76 z")
    pen.lines("36,56 27,20; 46,52 44,8; 57,52 61,10; 66,58 77,26; 36,80 20,68 12,54", 10)


@drawing(60, 100)
def walker(pen, load=None):
    """`load` is "gold", carried overhead, "spear" or "shade"."""
    pen.dot(30, 37, 6.5)
    pen.solid(paths.polygon((20, 46), (40, 46), (33, 72), (27, 72)))
    pen.lines("29,70 22,84 12,97; 31,70 41,82 43,97", 4.5)
    if load == "gold":
        pen.lines("22,47 11,40! 12,22; 38,47 49,40! 48,22", 4)
        pen.solid(paths.polygon((4, 22), (13, 8), (47, 8), (56, 22)))
    else:
        pen.lines("22,47 14,57 12,66; 38,47 43,54 46,50", 4)
    if load == "spear":
        pen.line("42,90 54,14", 2.5)
    if load == "shade":
        pen.line("46,56 33,14", 2.8)
        pen.solid("2,29! 10,10 29,2 49,5 60,17! 50,16 45,21! 37,18 31,23! 22,22 16,27! 9,25 z")


@drawing()
def downpour(pen):
    """A walker who stays dry under his sunshade."""
    pen.place(walker, 50, 62, 46, load="shade")
    for x in range(6, 100, 11):
        pen.dashes(f"{x},{x * 7 % 5} {x},{19 if 22 < x < 78 else 84}", 2.6, 5, 5)


@drawing(200, 140)
def tallies(pen):
    """Rows of fives. The last lacks its fifth stroke."""
    for row in range(7):
        for column in range(7 if row < 6 else 5):
            with pen.at(8 + column * 27, 4 + row * 19 + pen.random.normal(0, .8), turn=pen.random.normal(0, 4)):
                pen.lines("0,0 0,14; 5,0 5,14; 10,0 10,14; 15,0 15,14", 1.9)
                if (row, column) != (6, 4):
                    pen.line("-3,12 19,2", 1.9)


@drawing()
def blast(pen):
    """The mark on a keg of powder, drawn in strokes as chalk is: a keg, and a burst about it. A solid star would
    shine like something dropped."""
    pen.line(paths.polygon(*(paths.polar(50, 50, reach, i * 20)
                             for i, reach in enumerate((49, 31, 43, 29, 47, 32) * 3))), 5)
    pen.line(paths.rounded(39, 37, 22, 27, 7), 4.5)
    pen.lines("39,46 61,46; 39,55 61,55", 3.5)
