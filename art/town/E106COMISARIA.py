"""The front of the sheriff's office: trough, note, door and brand register in a row."""
from kit.studio import *
from town.places.sheriff import DOOR, sheriff_office

DEPTH, HEIGHT = 7.1, 2.45
door = room.box("e106abierto.jpg")
cam = Camera(height=HEIGHT, horizon=door.y - (HEIGHT - (DOOR[2] + DOOR[3]) / 2) * 430 / (DEPTH + .06))
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
land = nature.desert(cam, "town", mesas=[(10, 80, 52)], clear=[(270, 170, 430, 220), (280, 300, 130, 100)],
                     ruts=[[(540, 335), (250, 322), (60, 280), (-5, 190), (0, 120)]],
                     paths=[[(280, 356), (292, 262)]],
                     mood=dict(towards=(.66, .66, -.33), clouds=5))
office = sheriff_office(at=foot)
building(5, 6, 4.6, "batten", "a8503c", top="peaked", porch=True, at=(-10.5, 25, 0), turn=-40)
nature.plant(nature.saguaro, cam.on(500, 222), 3.9)
nature.plant(nature.barrel_cactus, cam.on(62, 236), .45)
props.hitching_rail(at=cam.on(530, 335), turn=-14)
nature.scatter(land, nature.flowers, 7, region=(470, 310, 130, 70))
nature.plant(nature.sagebrush, cam.on(-18, 356), .8)

room.patch("e106abierto.jpg", move(part(office, "door"), turn=64))  # swung in, its face in the light
