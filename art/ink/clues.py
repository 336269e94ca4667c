"""Every lock's clue as one wordless drawing, emblem included. The answers come from the game."""

from kit import game

from . import bottles, brands, emblems, mailboxes, marks
from .palette import GOLD, OCHRE, RED, SLATE, TEAL, WHITE, WOOD
from .paths import arc, box, oval, polar, polygon, resampled, rounded
from .pen import drawing

# The abacus from its top row down: orange, blue, green, purple, red, yellow.
ABACUS_COLOURS = [(230, 122, 30), (48, 102, 190), (62, 146, 70), (128, 66, 160), (196, 40, 36), (242, 206, 48)]
# The wall pairs beasts and boxes in an order that is neither the answer nor the order in the yard.
WALL_ORDER = "gvrb"


def _badge(pen, lock, x, y, width):
    pen.place(emblems.badge, x, y, width, emblem=emblems.OF_LOCK[lock])


@drawing(130, 170)
def signal_post(pen):
    """Gate bolts: five arms, each pointing the way its bolt slides."""
    pen.shape(box(60, 34, 10, 132), 1.5, WOOD)
    pen.hatch(box(66, 34, 4, 132), 2.2)
    pen.line("46,167 84,166", 1.8)
    _badge(pen, "bolts", 65, 19, 36)
    for row, side in enumerate(game.answers()["bolts"]):
        with pen.at(65, 51 + 23.5 * row, flip=side == "i"):
            arm = polygon((-7, -5.5), (40, -5.5), (40, -11), (61, 0), (40, 11), (40, 5.5), (-7, 5.5))
            pen.shape(arm, 1.9, RED, 0.85)
            pen.hatch(box(6, 1.5, 34, 4), 2.2)
            pen.dot(0, 0, 2.2)


@drawing(166, 112)
def brand_rows(pen):
    """Typewriter: the word in brands, numbered in two rows."""
    _badge(pen, "typewriter", 19, 56, 36)
    pen.line("42,55.5 163,55.5", 0.9)
    for place, letter in enumerate(game.answers()["typewriter"]):
        x, y = 60 + 43 * (place % 3), 58 * (place // 3)
        marks.number(pen, place + 1, x, y + 7.5, 11.5, 1.7)
        pen.place(brands.brand, x, y + 34.5, 35, letter=letter)


@drawing(260, 170)
def brand_register(pen):
    """Typewriter: every brand over its letter."""
    _badge(pen, "typewriter", 130, 18, 34)
    pen.lines("6,18 106,18; 154,18 254,18; 6,104 254,104", 1.3)
    for place, letter in enumerate(brands.LETTERS):
        x, y = 28 + 51 * (place % 5), 56 + 68 * (place // 5)
        pen.place(brands.brand, x, y, 34, letter=letter)
        pen.letters(letter.upper(), x, y + 31, 27)


@drawing(220, 180)
def safe_turns(pen):
    """Safe: four readings, each in an arrow that turns the other way from the one before."""
    _badge(pen, "safe", 110, 20, 38)
    for place, reading in enumerate(game.answers()["safe"]):
        x, y = 32 + 52 * place, 76 + 66 * (place % 2)
        pen.wash(oval(x, y, 28), OCHRE, 0.25)
        with pen.at(x, y, flip=place % 2 == 1):
            marks.arrow(pen, arc(0, 0, 30, -105, 52), 2.6, 12)
            pen.dashes(arc(0, 0, 30, 85, 248), 0.9, 2.5, 3)
        marks.number(pen, reading, x, y + 1, 16.5)
        if place < 3:
            step = -1 if place % 2 else 1
            marks.arrow(pen, [(x + 21, y + 27 * step), (x + 28, y + 35.5 * step)], 1.2, 6)


@drawing(60, 100, washes=True)
def tassel(pen, row):
    pen.line("30,2 30,22", 5)
    pen.shape("20,42! 40,42! 47,66 54,96! 30,98 6,96! 13,66 z", 4, ABACUS_COLOURS[row], 1)
    pen.shape(oval(30, 31, 14, 13), 4, ABACUS_COLOURS[row], 1)
    pen.lines("22,68 19,96; 38,68 41,96", 2.4)


@drawing(185, 89, washes=True)
def key_board(pen):
    """Abacus: a tassel for each row, over as many keys as that row has beads to the left."""
    _badge(pen, "abacus", 16, 44, 28)
    pen.shape(rounded(32, 2, 151, 5, 2), 1.1, WOOD)
    for row, count in enumerate(game.answers()["abacus"]):
        x = 45 + 25 * row
        pen.place(tassel, x, 20, 16, row=row)
        for key in range(count):
            pen.place(emblems.level_key, x, 42 + 13 * key, 21)


@drawing(120, 150)
def luggage_tag(pen, side):
    """Suitcases: the digits of the "left" or the "right" one, which is inked in and pointed at."""
    tag = polygon((32, 3), (88, 3), (116, 28), (116, 147), (4, 147), (4, 28))
    pen.shape(tag, 1.8, OCHRE, 0.25)
    _badge(pen, "suitcases", 60, 25, 34)
    for name, x in (("left", 33), ("right", 87)):
        pen.place(emblems.suitcase, x, 80, 44, filled=name == side)
        if name == side:
            marks.arrow(pen, [(x, 42), (x, 52)], 3, 10)
    for place, digit in enumerate(game.answers()[f"{side}Suitcase"]):
        pen.shape(rounded(12 + 33 * place, 105, 30, 36, 3), 1.1, WHITE)
        marks.number(pen, digit, 27 + 33 * place, 123, 23)


@drawing(390, 96)
def tune_staff(pen):
    """Piano: the notes on four lines, numbered from the bottom like the keys from the left."""
    _badge(pen, "piano", 27, 53, 50)
    for key in range(1, 5):
        y = 101 - 19 * key
        marks.number(pen, key, 66, y, 13, 1.6)
        pen.line([(78, y), (386, y)], 1.1)
    pen.lines("78,25 78,82; 381,25 381,82", 1.2)
    pen.line("386,25 386,82", 3)
    for place, key in enumerate(game.answers()["piano"]):
        with pen.at(100 + 32 * place, 101 - 19 * key):
            pen.line("7,-2 7.5,-23", 1.7)
            with pen.at(0, 0, turn=-22):
                pen.solid(oval(0, 0, 8.4, 6))


@drawing(126, 170)
def padlock_dials(pen):
    """Padlock: its three dials, in their triangle, pointing as they must."""
    pen.shape(polygon(*arc(63, 42, 38, -90, 90), (101, 66), (89, 66), *arc(63, 42, 26, 90, -90), (37, 66), (25, 66)),
              1.5, SLATE)
    pen.shape("12,58! 63,55 114,58! 123,86 116,128 92,158 63,167 34,158 10,128 3,86 z", 1.9, OCHRE, 0.45)
    _badge(pen, "padlock", 63, 37, 32)
    for (x, y), angle in zip(((35, 92), (91, 87), (65, 136)), game.answers()["padlock"]):
        pen.shape(oval(x, y, 23), 1.7, WHITE)
        marks.arrow(pen, [polar(x, y, -15, angle), polar(x, y, 6, angle)], 4.2, 17)


@drawing(110, 85)
def bottle_shelf(pen, shelf):
    """One shelf in silhouette: "left", "middle" or "right"."""
    pen.wash(box(2, 2, 106, 78), {"left": TEAL, "middle": GOLD, "right": OCHRE}[shelf], 0.16)
    pen.line("1.5,80 1.5,2! 108.5,2! 108.5,80", 0.9)
    pen.line("1.5,81 108.5,81", 3)
    for slot, number in enumerate(game.answers()[f"{shelf}Shelf"]):
        pen.place(bottles.bottle, 12.5 + 17 * slot, 43, 17.8, number=number)


@drawing(384, 90)
def bottle_shelves(pen):
    """Saloon: the three shelves side by side."""
    _badge(pen, "shelves", 17, 47, 32)
    for place, shelf in enumerate(("left", "middle", "right")):
        pen.place(bottle_shelf, 92 + 118 * place, 45, 110, shelf=shelf)


@drawing(106, 58)
def lever_plate(pen, step, emblem=True):
    """Levers: which one to pull at `step` 1 to 4. It leans right, knob filled in; the others stand idle."""
    pulled = "abcd".index(game.answers()["levers"][step - 1])
    marks.tally(pen, step, 17, 41 if emblem else 29, 16)
    if emblem:
        pen.place(emblems.pickaxe, 17, 16, 22)
    pen.line("37,51 99,51", 3.6)
    for lever in range(4):
        foot = (42 + 15.5 * lever, 50)
        if lever == pulled:
            knob = polar(*foot, 40, 12)
            pen.line([foot, knob], 5)
            pen.dot(*knob, 6.6)
        else:
            pen.line([foot, (foot[0], 33)], 2.2)
            pen.line(oval(foot[0], 29, 3.6), 1.9)


@drawing(190, 148)
def lever_plates(pen):
    """Levers: the four plates together."""
    _badge(pen, "levers", 95, 18, 33)
    for step in range(4):
        with pen.at(2 + 95 * (step % 2), 38 + 56 * (step // 2)):
            pen.shape(rounded(0, 0, 91, 52, 4), 1.4, SLATE, 0.22)
            for x, y in ((4, 4), (87, 4), (4, 48), (87, 48)):
                pen.dot(x, y, 1.1)
            pen.place(lever_plate, 45.5, 26, 86, step=step + 1, emblem=False)


@drawing(160, 190)
def quills(pen):
    """Desk: four quills about a keyhole, lying as the dials must."""
    _badge(pen, "desk", 80, 19, 34)
    pen.shape(oval(80, 110, 13, 16), 1.3, GOLD)
    pen.place(emblems.keyhole, 80, 110, 22)
    for (x, y), angle in zip(((39, 69), (121, 69), (39, 151), (121, 151)), game.answers()["desk"]):
        pen.wash(oval(x, y, 35), WHITE, 0.6)
        pen.line(oval(x, y, 35), 0.9)
        pen.place(emblems.upright_quill, x, y, 65, turn=angle if angle <= 90 else angle - 180)


@drawing(200, 140, washes=True)
def animal_boxes(pen):
    """Mailboxes: each animal beside its box."""
    _badge(pen, "mailboxes", 100, 70, 29)
    for place, letter in enumerate(WALL_ORDER):
        x, y = 2 + 106 * (place % 2), 30 + 80 * (place // 2)
        pen.place(mailboxes.BOXES[letter].animal, x + 25, y, 50)
        pen.place(mailboxes.mailbox, x + 70, y + 1, 37, letter=letter)
        pen.line([(x + 2, y + 26), (x + 88, y + 26)], 0.9)


@drawing(200, 155)
def animal_trail(pen):
    """Mailboxes: a trail from the envelope past the animals, in the order to open their boxes."""
    _badge(pen, "mailboxes", 18, 40, 32)
    stops = ((72, 32), (164, 32), (150, 120), (46, 120))
    for place, ((x, y), letter) in enumerate(zip(stops, game.answers()["mailboxes"])):
        pen.wash(oval(x, y, 27), OCHRE, 0.35, bleed=3)
        pen.place(mailboxes.BOXES[letter].animal, x, y, 56)
    for leg in ("18,60 26,68 42,62", "100,42 114,46 128,42", "178,58 184,76 176,94", "116,124 100,128 84,124"):
        spine, _ = resampled(leg, 1)
        pen.dashes(spine, 2.2, 3.5, 4.5)
        marks.arrow(pen, spine[-4:], 2.2, 10)
