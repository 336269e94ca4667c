"""The four mailboxes of the stable yard: each has an outline, a colour and an animal of its own."""

from typing import Callable, NamedTuple

import numpy as np

from . import animals, paths
from .pen import drawing


class Mailbox(NamedTuple):
    name: str
    colour: tuple
    animal: Callable
    outline: np.ndarray  # the front, in a box of 100 x 100 with y down


# By the letter that the lock knows each box by, as they stand from left to right.
BOXES = {
    "r": Mailbox("red", (186, 48, 36), animals.crow, paths.polygon((50, 0), (92, 46), (92, 100), (8, 100), (8, 46))),
    "b": Mailbox("white", (244, 240, 228), animals.steer,
                 paths.polygon(*paths.arc(50, 34, 34, -90, 90), (84, 100), (16, 100))),
    "g": Mailbox("grey", (124, 130, 136), animals.wolf, paths.box(0, 30, 100, 70)),
    "v": Mailbox("green", (62, 136, 70), animals.snake, paths.oval(50, 54, 46)),
}


@drawing(110, 140, washes=True)
def mailbox(pen, letter):
    """A box on its post."""
    box = BOXES[letter]
    pen.solid(paths.box(49, 104, 12, 33))
    pen.line("34,137 76,137", 4)
    with pen.at(5, 5):
        pen.shape(box.outline, 5.5, box.colour, 0.9)
        pen.line("34,56 66,56", 6)
        pen.dot(50, 78, 4.5)
