"""The plates that the menus put their words on, the volume slider, and the main menu's footer."""

import numpy as np

from _paths import arc, box, star
from _plate import TRIBUN, ramp
from _relief import BRASS, DARK_LEATHER, OXBLOOD, PAPER, SADDLE, Material, Relief

SITE = "malasuerte.example.com"
GROOVE = Material("#1a100a", "#2a1a10", gloss=0.05)
MOLTEN_GOLD = Material("#f5b62c", "#ffd966", 0.01, 0.7)


def leather_panel(width, height, leather, scale=6):
    plate = Relief(width, height, scale)
    hide = plate.fill(box(2, 1.5, width - 2, height - 3, 4))
    plate.lay(hide, leather, 2.2, 3)
    plate.burnish(hide, 4, 0.4)
    plate.stitch(box(5.8, 5.2, width - 5.8, height - 6.7, 2), step=4)
    return plate


def brass_corners(plate, reach):
    """Cap the panel's four corners with scalloped, riveted brass."""
    width, height = plate.size
    across, down = np.minimum(plate.x - 1.4, width - 1.4 - plate.x), np.minimum(plate.y - 0.9, height - 2.4 - plate.y)
    caps = (np.maximum(across, down) < reach) & (np.hypot(across - reach, down - reach) > reach * 0.72)
    caps &= plate.fill(box(1.4, 0.9, width - 1.4, height - 2.4, 4))
    plate.height[caps] = 1.8
    plate.lay(caps, BRASS, 1.2, 1.1)
    plate.lay(np.hypot(across - reach * 0.29, down - reach * 0.29) < reach * 0.11, BRASS, reach * 0.09, reach * 0.11)
    return plate


def push_button():
    return brass_corners(leather_panel(180, 44, DARK_LEATHER), 14)


def alert():
    plate = leather_panel(320, 190, SADDLE, 4)
    sheet = plate.depth(plate.fill(box(9.5, 9, 310.5, 179.5))) > 0.9 + 0.5 * plate.noise(5)
    plate.lay(sheet, PAPER, 0.7, 0.6)
    plate.height += sheet * np.abs(plate.noise(70, octaves=2)) * 1.6
    plate.stain(sheet * np.exp(-plate.depth(sheet) / 8) * (0.7 + 0.3 * plate.mottle), "#b9843f")
    return brass_corners(plate, 27)


def rail(filling, swell):
    plate = Relief(188, 12)
    plate.lay(plate.fill(box(0.8, 0.8, 187.2, 10.6, 4.9)), BRASS, 1.4, 1.3)
    plate.lay(plate.fill(box(2.7, 2.7, 185.3, 8.7, 3)), filling, swell, 2.6)
    return plate


def knob():
    plate = Relief(28, 28)
    plate.lay(plate.disc(14, 13.4, 11.6), BRASS, 2, 2)
    plate.lay(plate.disc(14, 13.4, 8.6), OXBLOOD, -0.8, 0.8)
    plate.lay(plate.fill(star(14, 13.6, 7.8)), BRASS, 2.4, 3.1, faceted=True)
    return plate


def menu_row():
    """A strap whose tip points into the screen; the label begins 111 px along it."""
    plate = Relief(334, 33, 6)
    strap = plate.fill([(62, 16), (77, 1.2), (334, 1.2), (334, 30.6), (77, 30.6)])
    plate.lay(strap, DARK_LEATHER, 1.8, 2)
    plate.stitch([(334, 3.6), (78, 3.6), (65.8, 16), (78, 28.2), (334, 28.2)], step=4)
    plate.tool(plate.stroke(0.7, arc(90, 16, 9.4)))
    plate.lay(plate.fill(star(90, 16.2, 8.2)), BRASS, 2.4, 3.3, faceted=True)
    return plate


def web_bar():
    plate = Relief(567, 19, 4)
    plate.lay(plate.y > 0.8, DARK_LEATHER, 0.6, 0.6)
    plate.lay((plate.y > 0.8) & ((plate.y < 2.4) | (plate.y > 18)), BRASS, 0.7, 0.8)
    plate.stitch([(0, 10.6), (192, 10.6)], [(375, 10.6), (567, 10.6)], step=4)
    plate.lay(plate.fill(star(202, 10.8, 4), star(365, 10.8, 4)), MOLTEN_GOLD, 0.7, 1.6, faceted=True)
    words = plate.text(SITE, 283.5, 13.8, 13, TRIBUN, "ms")
    plate.paint(words, ramp(plate.y / 19, "#fff6dc", "#eccf8e"))
    plate.grain[words] = 0
    return plate


def rating():
    plate = Relief(86, 33)
    plate.lay(plate.fill(box(1.5, 3.5, 84.5, 29, 12.7)), BRASS, 1.3, 1.2)
    tag = plate.fill(box(3.5, 5.5, 82.5, 27, 10.7))
    plate.lay(tag, OXBLOOD, -0.5, 0.8)
    plate.burnish(tag, 3)
    plate.lay(plate.fill(*(star(43 + 14.2 * k, 16.8, 7.2) for k in range(-2, 3))), MOLTEN_GOLD, 2, 2.9, faceted=True)
    return plate


if __name__ == "__main__":
    push_button().save("Cboton.png")
    alert().save("Caviso.png")
    rail(GROOVE, -1.2).save("Criel.png")
    rail(MOLTEN_GOLD, 1.2).save("Clleno.png")
    knob().save("Cperilla.png")
    menu_row().save("e000fondo.png")
    web_bar().save("e000barra.png")
    rating().save("e000rate.png")
