"""The six bottles of the saloon's shelves. One profile feeds both the lathe and the silhouette in the clue."""

from . import paths
from .pen import drawing

# "radius,height" in canvas px of a 60 x 258 bottle picture, from the foot up.
_OUTLINES = {
    1: "17,0 18,4! 18,150 15,168 8,184 6,200! 6,234! 8,235! 8,244",
    2: "24,0 25,6! 6,140! 6,164! 12,174! 12,178",
    3: "13,0 23,16 25,38 19,62 8,78 15,92 20,110 15,130 6,144! 6,160! 8,161! 8,168",
    4: "24,0 25,3! 25,88! 22,94! 8,96! 8,108! 12,109! 12,122",
    5: "13,0 23,13 25,30 19,50 7,64 5,80! 5,186! 10,191 13,202 10,213 3,218",
    6: "19,0 19,6! 7,16! 10,55 19,115 25,152 22,170 8,180! 7,194! 10,195! 10,204",
}
NAMES = {1: "tall", 2: "cone", 3: "gourd", 4: "squat", 5: "onion", 6: "urn"}


def profile(number):
    """(radius, height) pairs of bottle 1 to 6, from the foot up, starting and ending on the axis."""
    side = list(dict.fromkeys((round(r, 2), round(h, 2)) for r, h in paths.points(_OUTLINES[number]).tolist()))
    return [(0.0, 0.0), *side, (0.0, side[-1][1])]


@drawing(60, 258)
def bottle(pen, number):
    pen.solid(paths.symmetric([(30 + radius, 252 - height) for radius, height in profile(number)], 30))
