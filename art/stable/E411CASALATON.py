"""The brass house's locked door, and through it a glimpse of the workshop."""
from kit.studio import *
from stable.places.brass_house import DECK, DOORWAY
from stable.places.house_street import HOUSE, HOUSE_TURN, house_street
from stable.places.staging import turned, view_of
from stable.places.workshop import PAPER, casting_bench

opening = room.box("e411abierto.jpg")
door = HOUSE + turned(((DOORWAY[0] + DOORWAY[1]) / 2, 0, DECK + 1.05), HOUSE_TURN)
cam, stage = view_of(door, opening, 4.5, 1.45, turn=12, focal=325)
nature.desert(cam, "stable", clear=[(240, 220, 480, 260)], mood=dict(towards=(-.5, .76, -.4), clouds=5, power=4.2))
with inside(stage):
    house, *_ = house_street()
with inside(house):
    buildings.wall(-2.5, 2.5, 0, 3.7, "sheet", y=3.6, mat=wallpaper(*PAPER))
    casting_bench(at=(.3, 2.2, DECK))
    props.wall_clock(at=(.9, 3.55, 2.3))
    lamplight = lamp((.1, 1.3, 2.5), "ffc078", 240, .15)
    for x, y, colour in ((-1.75, -.45, "e04828"), (.55, -.6, "f8d848")):
        props.clay_pot(at=(x, y, 0), scale=1.25)
        nature.plant(nature.flowers, (x, y, .45), .55, colour=colour)
    nature.vines((-2.75, .1, 3.6), (-2.7, -.1, 2.2), 2, 12)
grade(bloom=.15, contrast=1.06)

room.patch("e411abierto.jpg", move(part(house, "door"), turn=55), show(lamplight), feather=1.5)
