"""The round buttons, each a concho of roped brass around dyed leather, and the inventory bar's arrow."""

from _paths import arc, box, curve, placed
from _plate import TRIBUN
from _relief import BONE, BRASS, DARK_LEATHER, OXBLOOD, TEAL, Material, Relief

CHESTNUT = Material("#5e2c12", "#96562a")
GILT = Material("#ffe28a", "#fff6d0", 0.01, 0.6)


def concho(leather, size=58):
    """The blank button, centred a pixel high to leave room for its shadow."""
    plate = Relief(size, size)
    x, y, radius = size / 2, size / 2 - 1, size * 0.43
    plate.lay(plate.disc(x, y, radius - 0.6), BRASS, 1.2, 1.2)
    twists = [placed([(-1.1, 1.1 - radius * 0.93), (1.1, -0.9 - radius * 0.93)], x, y, turn=turn)
              for turn in range(0, 360, 10 if size > 40 else 18)]
    plate.lay(plate.stroke(2.3, *twists), BRASS, 0.9, 1.15)
    plate.lay(plate.stroke(size * 0.032, arc(x, y, radius * 0.82)), BRASS, 0.9, 0.9)
    face = plate.disc(x, y, radius * 0.785)
    plate.lay(face, leather, 2.2, radius * 0.7)
    plate.height -= face * 0.9
    plate.burnish(face, 3)
    if size > 40:
        plate.stitch(arc(x, y, radius * 0.69), step=3.4)
    return plate


def inlay(plate, sign):
    """Set a sign of polished bone into the leather."""
    plate.tool(plate.grown(sign, 0.7))
    plate.lay(sign, BONE, 1.3, 1.3)
    return plate


def back():
    plate = concho(CHESTNUT)
    head = plate.fill([(14.5, 27), (27, 16), (27, 38)])
    tail = plate.fill([*curve((26, 22.6), (35, 23.6), (40.8, 29), (41, 37)), *curve((41, 37), (35, 32), (26, 31.4))])
    return inlay(plate, head | tail)


def close():
    plate = concho(OXBLOOD)
    arm = [(-2, 0), (-3.4, -11), (0, -13.4), (3.4, -11), (2, 0)]
    return inlay(plate, plate.fill(*(placed(arm, 29, 28, turn=turn) for turn in (45, 135, 225, 315))))


def skip():
    plate = concho(TEAL)
    head = [(0, -8.5), (10.5, 0), (0, 8.5)]
    return inlay(plate, plate.fill(placed(head, 18, 28), placed(head, 27.5, 28), box(37.4, 20, 40.6, 36, 0.8)))


def menu():
    plate = concho(DARK_LEATHER)
    return inlay(plate, plate.stroke(4, *([(20.5, y), (37.5, y)] for y in (21, 28, 35))))


def info():
    plate = concho(TEAL, 30)
    return inlay(plate, plate.grown(plate.text("i", 15, 20.2, 18, TRIBUN, "ms"), 0.4))


def arrow():
    """Nearly white, because the bar shows it at half opacity."""
    plate = Relief(30, 50)
    plate.lay(plate.fill([(4, 25), (25, 7), (20, 25), (25, 43)]), GILT, 2.2, 7, faceted=True)
    plate.colour *= 1.12
    return plate


if __name__ == "__main__":
    for name, draw in {"Batras.png": back, "Bcerrar.png": close, "Bsaltar.png": skip, "Bmenu.png": menu,
                       "e000info.png": info, "flecha.png": arrow}.items():
        draw().save(name)
