"""Where the hunter steps off the line: the abandoned wagon to the left, and the road into town to the right."""
from kit.studio import *
from town.places.boxcar import DEPTH, boxcar
from town.places.lineside import crossbuck, main_line
from town.places.station import DOOR, door_opened, junction, station

DISTANCE, EYE = 26, 2.9
door = room.box("e101abierto.jpg")
cam = Camera(height=EYE, horizon=door.y - (EYE - (DOOR[2] + DOOR[3]) / 2) * 430 / DISTANCE)
foot = cam.at(door.x, 0, DISTANCE).xy.to_3d()
land = nature.desert(cam, "town", clear=[(110, 150, 250, 130), (360, 120, 260, 110), (240, 290, 570, 90),
                                         (450, 205, 70, 60)],
                     ruts=[[(250, 356), (312, 240), (350, 170), (362, 136)]],
                     paths=[[(290, 245), (190, 222), (125, 200)]], mesas=[(40, 120, 60), (205, 26, 52)],
                     mood=dict(towards=(.8, .54, -.26), power=7, ambient=.72, clouds=2))
grade(contrast=1.07, vignette=.4, bloom=.34)
depot = station(at=foot)
junction(at=foot)

with group(cam.on(100, 194), 3):
    boxcar()
    props.rails([(x, DEPTH / 2, 0) for x in (-9, -3, 3.6)], 1.4)
    buildings.boardwalk(1.6, .9, .45, at=(0, -.25, 0))


@model
def town_gate(span, height):
    """Two peeled trunks and a beam, with a welcome that has seen better days."""
    for side in (-1, 1):
        x = side * span / 2
        roughen(tube([(x, 0, 0), (x + .05, 0, height / 2), (x, 0, height + .3)], [.17, .14, .12], wood()), .015)
        rod((x, 0, height - 1), (x - side, 0, height), .06, wood())
        nature.outcrop((x, -.1, 0), .7)
    tube([(-span / 2 - .6, -.1, height), (0, -.1, height + .06), (span / 2 + .6, -.1, height - .03)], .12, wood())
    nature.plant(nature.grass, (span / 2 - .4, -.4, 0), .5)
    buildings.sign("BIENVENIDOS", 3.9, .62, "2f6468", "f8e4a8", "c89c50", at=(0, -.26, height), turn=(0, 2.5, 0))
    props.crow("caw", at=(-span * .42, -.1, height + .12))
    for side in (-1, 1):
        beam((side * span / 2, -.15, height - 1.3), (side * (span / 2 - .55), -.15, height - 1.3), .04, iron())
        props.lantern(power=14, hang=.08, at=(side * (span / 2 - .48), -.15, height - 1.3), scale=1.3)


town_gate(6.2, 4.62, at=cam.on(358, 182))
props.fence(3.5, at=cam.on(535, 186))
main_line(at=cam.on(280, 285), turn=15)
nature.outcrop(cam.on(134, 250), .55)
nature.plant(nature.barrel_cactus, cam.on(166, 256), .36)
nature.plant(nature.yucca, cam.on(28, 262), .85)
crossbuck(at=cam.on(452, 226), turn=-14, scale=.72)
props.freight(at=cam.on(-8, 222), turn=8, scale=.8)
nature.plant(nature.saguaro, cam.on(518, 205), 3.4)
nature.plant(nature.agave, cam.on(500, 362), .7)
nature.plant(nature.tumbleweed, cam.on(392, 205), .6)
for region, count in (((90, 250, 190, 22), 22), ((430, 228, 110, 14), 12), ((400, 335, 130, 30), 14)):
    nature.scatter(land, nature.grass, count, region=region)
for x, y in ((102, 262), (116, 264), (146, 264), (186, 254), (204, 246), (218, 240), (402, 226), (420, 230),
             (236, 190), (384, 330), (402, 340), (364, 344)):
    nature.plant(nature.flowers, cam.on(x, y), U(.3, .42), colour=pick(("f08818", "f8b828", "e85820")))

room.patch("e101abierto.jpg", *door_opened(depot, 55))  # seen from aside, so swung less to show both leaves
