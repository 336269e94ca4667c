"""The front of the hotel: its door under the tower, and the last stagecoach still waiting for passengers."""
from kit.studio import *
from town.places.hotel import DECK, DOOR, door_opened, hotel
from town.places.stagecoach import stagecoach

DEPTH, EYE = 11.6, 1.9
door = room.box("e115abierto.jpg")
cam = Camera(height=EYE, horizon=door.y - (EYE - (DOOR[2] + DOOR[3]) / 2) * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
nature.desert(cam, "town", clear=[(320, 160, 420, 210), (400, 290, 200, 120), (130, 260, 260, 190)],
              ruts=[[(330, 356), (200, 280), (60, 235), (20, 190)]], paths=[[(400, 356), (425, 255)]],
              mesas=[(30, 110, 70)], mood=dict(towards=(.62, .7, -.35), clouds=5))
house = hotel(furnished=True, at=foot, turn=-27)
with inside(house):
    props.trunk("6a4a2c", at=(-1.55, -1.2, DECK), turn=12)
    props.hat(at=(-1.55, -1.2, DECK + .6))
    for x in (-1.7, 1.75):
        props.clay_pot(at=(x, -2.3, 0), scale=1.3)
        nature.plant(nature.agave, (x, -2.3, .5), .55)
    props.hitching_rail(at=(-3.9, -2.9, 0))
stagecoach(at=cam.on(118, 248), turn=-16)
nature.plant(nature.sagebrush, cam.on(-10, 345), .7)
nature.plant(nature.yucca, cam.on(520, 335), 1)
nature.plant(nature.dead_tree, (-9, 1, 0), 6)  # out of sight: its shadow crosses the street

room.patch("e115abierto.jpg", *door_opened(house))
