"""The junction: the station straight ahead, and a street going off on either hand."""
from kit.studio import *
from town.places.station import DOOR, door_opened, junction, station

DEPTH = 14.2
door = room.box("e103abierto.jpg")
cam = Camera(height=2.1, horizon=door.y - (2.1 - (DOOR[2] + DOOR[3]) / 2) * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
nature.desert(cam, "town", mesas=[(120, 90, 62), (372, 60, 74)],
              clear=[(240, 170, 480, 110), (240, 280, 200, 140), (450, 270, 150, 60)],
              ruts=[[(205, 356), (196, 262), (138, 208), (112, 172), (122, 152)],
                    [(290, 356), (288, 262), (345, 208), (372, 172), (368, 152)]],
              paths=[[(242, 356), (238, 210)]], mood=dict(towards=(.7, .64, -.32), clouds=2))
depot = station(at=foot)
junction(at=foot)

props.buckboard(wrecked=True, at=cam.on(468, 268), turn=152)
props.trough(at=cam.on(18, 262), turn=52)
props.barrel(top="open", at=cam.on(-22, 300))
props.wagon_wheel(lean=18, broken=True, at=cam.on(-6, 318), turn=28)
props.steer_skull(at=cam.on(385, 300), turn=-28)
props.crow("peck", at=cam.on(158, 280), turn=200)
nature.plant(nature.tumbleweed, cam.on(305, 236), .65)
nature.plant(nature.prickly_pear, cam.on(505, 362), .8)
nature.plant(nature.agave, cam.on(62, 345), .5)

room.patch("e103abierto.jpg", *door_opened(depot))
