"""Where the hunter steps off the line: the abandoned wagon to the left, and the road into town to the right."""
from kit.studio import *
from town.places.boxcar import DEPTH, EAVES, FLOOR, HALF, OXIDE, _bolts, _strap, boxcar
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



def blind_side():
    """The wagon's far side, which has no door: planks under iron straps, and the road's name and number again."""
    buildings.wall(-HALF, HALF, FLOOR - .05, EAVES, "planks", OXIDE, ruin=0, pitch=.16, wear=.5)
    boxes([((2 * HALF + .3, .14, .1), (0, -.07, EAVES - .02)), ((2 * HALF + .1, .14, .22), (0, .03, FLOOR - .115))],
          wood("34322c"))
    _bolts((-HALF, -.04, FLOOR - .12), (HALF, -.04, FLOOR - .12), 22)
    for x in (-HALF + .04, -.82, .82, HALF - .04):
        _strap((x, -.03, FLOOR - .2), (x, -.03, EAVES), .11, 9)
    _strap((-HALF, -.026, FLOOR + 1.1), (HALF, -.026, FLOOR + 1.1), .06, 16)
    for left, right in ((-HALF + .08, -.86), (-.78, .78), (.86, HALF - .08)):
        _strap((left, -.022, FLOOR + .05), (right, -.022, FLOOR + 1.05), .08, 5)
    _strap((-.78, -.022, FLOOR + 1.15), (.78, -.022, EAVES - .25), .08, 5)
    _strap((-HALF, -.035, EAVES - .2), (HALF, -.035, EAVES - .2), .1, 14)
    lettering("M.&S.\nR.R.", .19, (-1.66, -.05, FLOOR + 1.58), wood("ecdcb0", wear=.25), width=.95)
    lettering("13", .46, (1.66, -.05, FLOOR + 1.58), wood("ecdcb0", wear=.25))


# Seen from the far side of the track, so that its door, which the bar forces, faces away.
with group(cam.on(100, 194), 3):
    boxcar(at=(0, DEPTH, 0), turn=180)
    blind_side()
    props.rails([(x, DEPTH / 2, 0) for x in (-9, -3, 3.6)], 1.4)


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
