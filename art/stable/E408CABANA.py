"""The potter's cabin, seen from its corner, with the wares that never went to market."""
from kit.studio import *
from stable.places.potter_cabin import DOOR, potter_cabin
from stable.places.staging import view_of
from stable.places.yard import rails, trees

door = room.box("e408abierto.png")
cam, stage = view_of((0, .04, (DOOR[2] + DOOR[3]) / 2), door, 3.75, 1.45, turn=-35, focal=335)
land = nature.desert(cam, "stable", clear=[(260, 170, 420, 240)], paths=[[(190, 356), (170, 305), (205, 275)]],
                     mesas=[(500, 110, 46)], mood=dict(towards=(-.42, .84, -.33), power=5.6, ambient=.75, clouds=2))
grade(contrast=1.06)
with inside(stage):
    cabin = potter_cabin(furnished=True)
    props.bench(1.1, False, at=(-1.3, -.45, 0))
    props.clay_pot(at=(-1.5, -.45, .46), scale=.7)
    props.clay_pot(at=(1.25, -.38, 0), scale=1)
    props.clay_pot(True, at=(1.85, -.15, 0), turn=40, scale=.8)
    props.clay_pot(at=(2.2, .9, 0), scale=1.5)
    props.clay_pot(at=(2.1, 1.7, 0), scale=1.1)
for x, y in ((168, 322), (205, 350)):
    lump((.22, .16, .03), cam.on(x, y), stone(), .25)
nature.mist(cam, (240, 150, 800, 44), 11.5, "fff4e4", .35)
trees((7.5, 13, 7), (-9, 13, 6.5))
rails((3.2, 8.5), (9, 10))
rails((-9, 8), (-2.5, 9.5))
nature.scatter(land, nature.flowers, 9, region=(480, 320, 100, 70))

room.patch("e408abierto.png", move(part(cabin, "door"), turn=-32))
