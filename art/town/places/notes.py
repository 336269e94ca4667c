"""A sheet of handwriting, for the notes that the saloon's people left."""
from PIL import Image, ImageDraw

from kit.core import *


def handwritten(ground="#f6e8c4", seal=None):
    """Wider than it is high, folded once. `seal` is the colour of a blob of wax by the signature."""
    note = Image.new("RGB", (400, 280), ground)
    draw = ImageDraw.Draw(note)
    draw.rectangle((0, 0, 399, 279), outline="#c8a874", width=6)
    draw.line((200, 0, 200, 280), "#d8c094", 4)
    for line, (x, end) in enumerate(((36, 150), (36, 360), (36, 345), (36, 270), (210, 350))):
        while x < end - 20:
            length = min(U(40, 90), end - x)
            draw.line([(x + step + 4 * math.cos(step * .6), 44 + line * 47 + U(4, 10) * math.sin(step * .6))
                       for step in range(0, round(length), 2)], "#3c2418", 4)
            x += length + 16
    if seal:
        draw.ellipse((70, 206, 130, 262), seal)
    return note
