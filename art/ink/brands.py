"""The county's cattle brands. None looks like a letter, so only the register can tell which is which."""

from .paths import arc, oval, polar
from .pen import drawing

_IRONS = {
    "a": ["50,88! 20,56 13,32 30,16 50,33! 70,16 87,32 80,56 z"],
    "e": ["50,8! 86,50! 50,92! 14,50! z", "14,50 86,50"],
    "i": ["8,42 29,20! 50,42! 71,20! 92,42", "8,78 29,56! 50,78! 71,56! 92,78"],
    "l": ["50,92 50,10", "22,38 50,8! 78,38", "30,72 70,72"],
    "n": ["14,14! 86,14! 86,86! 14,86! z", oval(50, 50, 5)],
    "q": ["20,12! 80,12! 20,88! 80,88! z"],
    "r": ["16,12 19,42 50,58 81,42 84,12", "50,8 50,92"],
    "s": ["66,10! 32,18 17,50 32,82 66,90! 50,74 45,50 50,26 z"],
    "u": [oval(50, 50, 19), *([polar(50, 50, 20, turn), polar(50, 50, 44, turn)] for turn in range(0, 360, 45))],
    "v": ["50,8! 78,60! 22,60! z", arc(50, 30, 60, 136, 224)],
}
LETTERS = sorted(_IRONS)


@drawing()
def brand(pen, letter):
    for stroke in _IRONS[letter]:
        pen.line(stroke, 9.5)
