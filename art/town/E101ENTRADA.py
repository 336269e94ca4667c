"""Where the hunter steps off the line: the abandoned wagon to the left, and the road into town to the right."""
from kit.studio import *
from town.places.boxcar import DEPTH, boxcar
from town.places.station import DOOR, door_opened, junction, station

DISTANCE, EYE = 26, 2.9
door = room.box("e101abierto.jpg")
cam = Camera(height=EYE, horizon=door.y - (EYE - (DOOR[2] + DOOR[3]) / 2) * 430 / DISTANCE)
foot = cam.at(door.x, 0, DISTANCE).xy.to_3d()
nature.desert(cam, "town", clear=[(110, 150, 250, 130), (360, 120, 260, 110), (240, 295, 570, 110),
                                  (450, 205, 70, 60)],
              ruts=[[(262, 356), (312, 240), (350, 170), (362, 136)]], paths=[[(290, 255), (190, 225), (125, 200)]],
              mesas=[(40, 120, 60), (205, 26, 52)], mood=dict(towards=(.76, .56, -.3), clouds=2))
depot = station(at=foot)
junction(at=foot)

with group(cam.on(100, 194), 3):
    boxcar()
    props.rails([(x, DEPTH / 2, 0) for x in (-9, -3, 3.6)], 1.4)
    buildings.boardwalk(1.6, .9, .45, at=(0, -.25, 0))


@model
def town_gate(span, height):
    """Two peeled trunks and a beam, under a steer's skull."""
    for side in (-1, 1):
        x = side * span / 2
        roughen(tube([(x, 0, 0), (x + .05, 0, height / 2), (x, 0, height + .3)], [.17, .14, .12], wood()), .015)
        rod((x, 0, height - 1), (x - side, 0, height), .06, wood())
        nature.outcrop((x, -.1, 0), .7)
    tube([(-span / 2 - .6, -.1, height), (0, -.1, height + .06), (span / 2 + .6, -.1, height - .03)], .12, wood())
    nature.plant(nature.grass, (span / 2 - .4, -.4, 0), .5)
    props.steer_skull(wall=True, at=(0, -.24, height + .1), scale=1.1)
    props.crow(at=(-span * .3, -.1, height + .15))
    props.lantern(power=6, hang=.15, at=(span / 2 - 1.2, -.1, height - .1))


town_gate(6.2, 4.5, at=cam.on(358, 182))
props.fence(3.5, at=cam.on(535, 186))
props.rails([cam.on(-90, 352), cam.on(240, 298), cam.on(600, 258)], 1.4)
with group(cam.on(292, 291), 14):
    for y, width in ((-1.08, .55), (0, 1.2), (1.08, .55)):
        buildings.floor(-1.3, 1.3, y - width / 2, y + width / 2, .14, "boards", backed=False, pitch=.27)
props.water_tower(at=(-13, -4.5, 0), legs=3.2)  # out of sight: its shadow falls across the line
props.freight(at=cam.on(-8, 222), turn=8, scale=.8)
props.grave("cross", at=cam.on(448, 226), turn=-20)
props.steer_skull(at=cam.on(150, 246), turn=25)
nature.plant(nature.saguaro, cam.on(505, 205), 3.4)
nature.plant(nature.prickly_pear, cam.on(500, 368), .9)
nature.plant(nature.tumbleweed, cam.on(392, 215), .6)

room.patch("e101abierto.jpg", *door_opened(depot))
