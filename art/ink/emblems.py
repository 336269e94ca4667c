"""The eleven emblems that tie each lock to its clue: bold silhouettes that still read 16 px across."""

from .palette import GOLD
from .paths import box, mirrored, oval, polar, polygon, rounded, star, symmetric
from .pen import drawing


@drawing()
def horseshoe(pen):
    pen.solid(symmetric("50,77 35,72 28,56 31,34 38,16! 38,6! 15,6! 15,15! 19,17! 10,38 8,62 22,87 50,97"))
    for x, y in ((24, 29), (19, 47), (20, 65), (31, 80)):
        pen.dot(x, y, 3.1, erase=True)
        pen.dot(100 - x, y, 3.1, erase=True)


@drawing()
def sheriff_star(pen):
    pen.solid(star(50, 50, 44, 24, 6))
    for tip in range(6):
        pen.dot(*polar(50, 50, 42, tip * 60), 6.2)
    pen.line(oval(50, 50, 13), 3.6, erase=True)


@drawing()
def dollar(pen):
    pen.line("73,29 64,18 47,16 30,24 30,39 50,49 70,59 71,75 53,84 35,82 25,70", (6, 7, 13, 17, 13, 7, 6))
    pen.dot(71, 30, 7.5)
    pen.dot(27, 69, 7.5)
    pen.lines("43,4 43,96; 57,4 57,96", 5)


@drawing(100, 50)
def level_key(pen):
    """The key lying level, bow to the left."""
    pen.line(oval(21, 25, 15, 16), 10)
    pen.line("38,25 95,25", 9.5)
    pen.line("45,17 45,33", 5.5)
    pen.solid("68,26! 93,26! 93,47! 84,47! 84,39! 77,39! 77,47! 68,47! z")


@drawing()
def key(pen):
    pen.place(level_key, 50, 50, 112, turn=45)


@drawing(100, 84)
def suitcase(pen, filled=True):
    case = rounded(4, 22, 92, 58, 8)
    pen.line("35,22 36,10 43,6! 57,6! 64,10 65,22", 7)
    if filled:
        pen.solid(case)
    else:
        pen.line(case, 4.5)
    pen.lines("24,23 24,79; 76,23 76,79", 5 if filled else 3.5, erase=filled)
    pen.solid(box(43, 36, 14, 11), erase=filled)


@drawing()
def suitcases(pen):
    pen.place(suitcase, 50, 21, 52)
    pen.solid(box(2, 45, 96, 4), erase=True)
    pen.solid(rounded(4, 45, 92, 51, 8))
    pen.lines("22,45 22,96; 78,45 78,96", 4.5, erase=True)
    pen.line("38,63 39,73 44,76! 56,76! 61,73 62,63", 5, erase=True)


@drawing()
def treble_clef(pen):
    pen.line("50,69 43,62 47,52 59,50 69,60 65,73 50,78 34,71 29,56 38,41 53,28 60,15 56,3",
             (2.5, 6, 8, 5, 3.5, 6, 9, 8, 4))
    pen.line("56,3 48,10 46,24 52,54 58,84 54,95 44,96 39,90", 4)
    pen.dot(42, 88, 6.4)


@drawing()
def cross(pen):
    pen.solid(symmetric("50,3 36,3! 42,16 43,28! 30,27 16,21! 16,49! 30,43 43,42! 42,72 35,97! 50,97"))


@drawing()
def bottles(pen):
    for x, turn in ((26, -7), (74, 7)):
        with pen.at(x + turn * -0.6, 95, turn=turn):
            pen.solid(symmetric("0,-91 7,-91! 7,-84! 5,-83! 6,-64 15,-54 17,-44! 17,-3! 14,0! 0,0", 0))
            pen.solid(box(-11, -39, 22, 22), erase=True)


@drawing()
def pickaxe(pen):
    with pen.at(50, 50, turn=38):
        pen.line("0,-46 0,54", (9, 9, 12))
        pen.solid(symmetric("0,-43 24,-39 42,-28 52,-12! 36,-22 20,-26 9,-26! 9,-21! 0,-21", 0))


@drawing()
def upright_quill(pen):
    """A straight quill, nib down, so that a quarter turn of it cannot be misread."""
    pen.solid("50,1! 58,11 62,25! 56,33! 63,30! 63,43! 56,51! 62,49! 58,62 50,73! 41,61 38,50! 44,52! 37,42! "
              "38,26! 44,31! 39,20! 43,10 z")
    pen.line("50,64 50,99", (3.5, 4.6, 4.4, 0.8))
    pen.line("50,16 50,64", (0.6, 2.2), erase=True)


@drawing()
def quill(pen):
    pen.solid("92,3! 88,22 80,35! 68,39! 77,41! 68,53! 54,56! 63,58! 48,67 31,70! 31,55 37,41! 41,50! 43,33! "
              "54,22! 55,31! 61,17! 76,8 z")
    pen.line("36,64 22,80 12,97", (6, 6, 1.5))
    pen.line("76,18 55,42 36,64", (0.8, 3.2), erase=True)


@drawing()
def envelope(pen):
    pen.solid(rounded(3, 18, 94, 64, 4))
    pen.line("4,20 50,57! 96,20", 5, erase=True)
    for fold in ("5,80 36,47", mirrored("5,80 36,47")):
        pen.line(fold, 3.4, erase=True)
    pen.dot(50, 55, 11, erase=True)
    pen.dot(50, 55, 7)


@drawing()
def keyhole(pen):
    pen.dot(50, 33, 22)
    pen.solid(polygon((42, 44), (58, 44), (69, 92), (31, 92)))


@drawing()
def badge(pen, emblem):
    """An emblem in its ring, as every clue bears it."""
    pen.shape(oval(50, 50, 47), 3.2, GOLD, 0.55)
    pen.place(emblem, 50, 50, 68)


OF_LOCK = {
    "bolts": horseshoe, "typewriter": sheriff_star, "safe": dollar, "abacus": key, "suitcases": suitcases,
    "piano": treble_clef, "padlock": cross, "shelves": bottles, "levers": pickaxe, "desk": quill,
    "mailboxes": envelope,
}
