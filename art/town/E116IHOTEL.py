"""The hotel's lobby, from the guests' side of the counter: five drawers, the key board, and the office door."""
from kit.studio import *
from town.places.lobby import CABINET, VIEW, drawer_front, lobby

cam = Camera(**VIEW)
lobby()

# One picture serves all five drawers, so it hangs tipped out far enough to be looked into even at the top.
OUT = CABINET - .42
back = [cam.at(x, y, CABINET - .07) for x, y in ((264, 70), (308, 70), (308, 79), (264, 79))]
front = [cam.at(x, y, OUT) for x, y in ((261, 97), (311, 97), (310, 116), (262, 116))]
with group() as drawer:
    mesh(back, [[0, 1, 2, 3]], plain("140c08"))
    mesh([back[3], back[2], front[1], front[0]], [[0, 1, 2, 3]], cloth("1c3830"))
    for corner, foot in ((0, 3), (1, 2)):
        beam(back[corner].lerp(back[foot], .25), front[corner], .028, wood(None, "a07848", "d8b078"))
    drawer_front(.55, .255, at=cam.at(286, 108, OUT - .03))
room.sprite("e116gaveta.png", drawer, box=room.box("e116gaveta.png", 4))
key = cam.fit(items.llaveo(turn=(0, -74, 0), scale=(1.4, 1.8, 1)), room.box("e116llave.png"), depth=OUT - .1, fill=.97)
room.sprite("e116llave.png", key, show(lamp(cam.at(270, 50, OUT - .9), "fff0d0", 22, .3)))
