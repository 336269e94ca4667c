"""The four beasts of the grotto's paintings, as silhouettes."""

from .paths import mirrored, symmetric
from .pen import drawing


@drawing()
def snake(pen):
    pen.line("70,17 54,12 41,22 48,38 70,51 79,70 64,86 40,87 29,77 38,67 54,70",
             (8, 9, 11, 13, 14, 14, 13, 11, 9))
    pen.line("42,87 22,87 11,76 11,58", (13, 10, 6, 4))
    pen.solid("62,11 72,8 87,18 86,24 70,26 63,20 z")
    pen.lines("86,22 93,27! 99,26; 93,27 95,33", 1.8)
    for y, radius in ((54, 4.4), (47, 3.8), (41, 3)):
        pen.dot(11, y, radius)
    pen.dot(75, 15, 2, erase=True)
    for x, y in ((42, 25), (50, 39), (63, 46), (75, 57), (78, 72), (67, 85), (52, 88), (37, 87)):
        pen.solid(f"{x - 3},{y}! {x},{y - 3}! {x + 3},{y}! {x},{y + 3}! z", erase=True)


@drawing()
def steer(pen):
    pen.solid(symmetric("50,30 59,31 67,37! 69,52 64,68 61,78 63,87 58,94 50,95"))
    for side in (lambda path: path, mirrored):
        pen.line(side("62,37 78,36 92,27 96,8"), (11, 9, 6, 1))
        pen.solid(side("66,45! 77,44 87,50! 77,56 66,53! z"))
        pen.solid(side("56,56! 59,51 65,50! 62,56 z"), erase=True)
        pen.line(side("54,87 57,84"), 3.4, erase=True)
    pen.line("41,79 50,76 59,79", 1.6, erase=True)


@drawing()
def wolf(pen):
    pen.solid("76,2! 79,7! 71,18! 83,12! 82,18 74,29 74,38 78,47! 74,46! 76,57! 72,62 70,76 70,90 77,93 77,97! "
              "63,97! 61,84 58,73! 54,84 52,91! 58,93 58,97! 30,97! 15,96 6,87 4,72! 13,83 25,87! 25,76 32,61 "
              "41,50 45,42! 41,42! 48,32! 35,28! 49,21! 44,13! 56,16 64,11 z")
    pen.line("60,21 64,18", 2.2, erase=True)
    pen.line("38,70 48,74 49,86", (0.5, 2, 0.5), erase=True)


@drawing()
def crow(pen):
    pen.solid("99,25! 82,28! 78,36 76,49 67,63 55,70! 40,71! 13,88! 11,84! 3,83! 21,68! 10,68! 27,52 44,37 56,28 "
              "61,17 71,12 81,16! 91,19 z")
    pen.lines("49,68 47,78! 52,92; 59,66 58,77! 64,92; 44,94 52,92! 59,94; 58,95 64,92! 73,94", 3)
    pen.dot(74, 20, 2.2, erase=True)
    pen.lines("63,38 61,51 46,61 26,66; 52,47 44,54 32,59", (0.6, 2, 0.6), erase=True)
