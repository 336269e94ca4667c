"""The hotel's lobby, from the guests' side of the counter: five drawers, the key board, and the office door."""
import numpy as np
from PIL import Image

from kit.studio import *
from town.places.lobby import CABINET, VIEW, drawer_front, lobby

cam = Camera(**VIEW)
lobby()

# One picture serves all five drawers, so it hangs tipped out far enough to be looked into even at the top. It is the
# cabinet's own drawer pulled out: the same front, sides and back of the same wood, and a lining of worn baize.
OUT = CABINET - .3
back = [cam.at(x, y, CABINET - .07) for x, y in ((266, 70), (306, 70), (306, 79), (266, 79))]
rim = [cam.at(x, y, OUT) for x, y in ((262.5, 96), (309.5, 96))]
with group() as drawer:
    timber = polished("6a3818", "c08040")
    mesh(back, [[0, 1, 2, 3]], polished("2a1408", "5a3018"))
    mesh([back[3], back[2], rim[1], rim[0]], [[0, 1, 2, 3]], cloth("5c2018"))
    for corner, foot, edge in ((0, 3, 0), (1, 2, 1)):
        mesh([back[corner], back[foot], rim[edge]], [[0, 1, 2]], timber)
        beam(back[corner], rim[edge], .03, polished("8a4a20", "e0a060"))  # the side's top edge catches the light
    drawer_front(at=cam.at(286, 108, OUT - .015))


def shaded(picture):
    """The carcass still shades the inside of the drawer: darkest at the back, open to the light at the front."""
    lip = round(picture.height * (96 - 68) / 54)
    gain = np.interp(np.arange(picture.height), (0, lip * .85, lip), (.5, .82, 1))[:, None, None]
    pixels = np.asarray(picture, "f4").copy()
    pixels[..., :3] *= gain
    return Image.fromarray(pixels.astype("u1"))


room.sprite("e116gaveta.png", drawer, box=room.box("e116gaveta.png", 4), retouch=shaded)
key = cam.fit(items.llaveo(turn=(0, -74, 0), scale=(1.4, 1.8, 1)), room.box("e116llave.png"), depth=CABINET - .52,
              fill=.97)
room.sprite("e116llave.png", key, show(lamp(cam.at(270, 50, CABINET - 1.32), "fff0d0", 22, .3)))
