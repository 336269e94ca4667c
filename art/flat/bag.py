"""The saddlebag, shut and open, and the belt of five pockets that slides out beside it."""

import numpy as np

from _paths import arc, box, curve, placed, softened, star
from _relief import BRASS, DARK_LEATHER, IRON, OXBLOOD, PAPER, SADDLE, SUEDE, TAN, Material, Relief

LINING = Material("#1c0f09", "#33190d", gloss=0)
BELT = Material("#4d2711", "#8a5226")
STRAPS = (18, 49)
POCKETS = [64 + 50 * k for k in range(5)]


def pouch(plate, top):
    """The bag's swelling body from `top` down."""
    body = plate.fill(softened((5, top), (5, top), (33.5, top + 4), (62, top), (62, top), (65.5, 44), (60, 55),
                               (33.5, 55.5), (7, 55), (1.5, 44)))
    plate.height[body] = 2
    plate.lay(body, SADDLE, 5, 11)
    plate.height += body * plate.noise(7, 22, 1) * 0.7
    plate.burnish(body, 3.5)
    plate.stitch(curve((7.3, top + 4), (5.8, 40), (8, 48.5), (16, 52), (33.5, 52.6), (51, 52), (59, 48.5), (61.2, 40),
                       (59.7, top + 4)))


def strap(plate, x, top, bottom):
    tongue = [(x - 3, top), (x + 3, top), (x + 3, bottom - 3), (x, bottom), (x - 3, bottom - 3)]
    plate.lay(plate.fill(tongue), DARK_LEATHER, 1.1, 0.8)


def buckle(plate, x, y):
    plate.lay(plate.stroke(1.8, box(x - 4.2, y - 3.8, x + 4.2, y + 3.8, 2)), BRASS, 1.3, 0.9)
    plate.lay(plate.stroke(1.2, [(x, y - 3.8), (x, y + 1.5)]), BRASS, 0.9, 0.6)


def shut():
    """Wide and square-shouldered, because the notebook's button hides behind it."""
    plate = Relief(67, 58)
    plate.lay(plate.stroke(3, curve((23, 7), (26, 2.9), (33.5, 2.3), (41, 2.9), (44, 7))), SADDLE, 1.4, 1.5)
    pouch(plate, 12)
    flap = softened((4, 4), (14, 3.8), (53, 3.8), (63, 4), (64, 16), (63.5, 33), (48, 37), (33.5, 42), (19, 37),
                    (3.5, 33), (3, 16))
    cover = plate.fill(flap)
    plate.height[cover] = plate.blurred(plate.height, 3)[cover] * 0.5 + 3.6
    plate.lay(cover, TAN, 2.2, 4)
    plate.burnish(cover, 3, 0.55)
    plate.stitch((flap - (33.5, 21)) * (0.915, 0.86) + (33.5, 21))
    for x in STRAPS:
        strap(plate, x, 4, 50)
        buckle(plate, x, 37)
    plate.rivets([(x, y) for x in STRAPS for y in (11, 22)], 1.3)
    plate.tool(plate.stroke(0.7, arc(33.5, 22, 9.3)))
    plate.lay(plate.fill(star(33.5, 22, 8)), BRASS, 2.4, 3.2, faceted=True)
    return plate


def opened():
    plate = Relief(67, 58)
    flap = softened((6, 26), (6, 26), (5, 7), (20, 4), (33.5, 0.2), (47, 4), (62, 7), (61, 26), (61, 26))
    plate.lay(plate.fill(flap), SUEDE, 1.2, 1.5)
    plate.stain(plate.alpha * (plate.y - 4) / 22, "#6a4426")
    plate.stitch((flap - (33.5, 16)) * (0.91, 0.82) + (33.5, 16))
    mouth = arc(33.5, 26, 28.5, radius_y=8)
    plate.lay(plate.fill(mouth), LINING, -0.6, 2)
    plate.lay(plate.stroke(1.8, mouth), TAN, 1, 0.9)
    plate.lay(plate.stroke(8, [(21, 32), (16, 11)]), PAPER, 3, 4)
    plate.tool(plate.stroke(0.6, arc(16, 10.6, 2.4, 0, 300, 1.4)))
    plate.lay(plate.stroke(2, [(14.4, 20.5), (21.4, 18.8)]), OXBLOOD, 0.6, 0.8)
    plate.lay(plate.stroke(2.4, arc(34, 13.5, 4.2), [(34, 18), (33, 32)]), BRASS, 2, 1.2)
    plate.lay(plate.stroke(3.2, [(44, 32), (50, 14)]), TAN, 2, 1.6)
    plate.lay(plate.fill(placed(box(-6.5, -3, 6.5, 3, 1), 50, 14, turn=19)), IRON, 2, 1.2)
    pouch(plate, 26)
    plate.lay(plate.stroke(2.6, curve((5.4, 26.4), (18, 28.6), (33.5, 29.6), (49, 28.6), (61.6, 26.4))), TAN, 1.4, 1.3)
    for x in STRAPS:
        strap(plate, x, 37, 50)
        buckle(plate, x, 38)
    return plate


def belt():
    """Pale suede pockets, so that dark iron and the black selector both show on them."""
    plate = Relief(330, 86, 6)
    hide = plate.fill(box(1.5, 2, 328.5, 84, 9))
    plate.lay(hide, BELT, 2.4, 3)
    plate.burnish(hide, 5, 0.5)
    plate.stitch(box(5, 5.6, 325, 80.4, 6), step=4)
    pockets = plate.fill(*(box(x - 23.4, 11, x + 23.4, 62, 4.5) for x in POCKETS))
    plate.lay(plate.grown(pockets, 1.5), BRASS, 1, 0.8)
    plate.lay(pockets, SUEDE, -2, 1.2)
    plate.burnish(pockets, 4.5, 0.5)
    waves = np.arange(38, 291, 0.5)
    plate.tool(plate.stroke(0.8, *(np.column_stack([waves, 71 + side * np.sin((waves - 39) * np.pi / 12.5)])
                                   for side in (3, -3))))
    plate.rivets([(x + 25, 71) for x in [14] + POCKETS], 2.1)
    plate.rivets([(x, y) for x in (13, 317) for y in (13, 64)], 2.2)
    return plate


if __name__ == "__main__":
    shut().save("InvCerrado.png")
    opened().save("InvAbierto.png")
    belt().save("FInventario.png")
