"""The lookout's camp: 412 days chalked up, a hill of bean tins, and a horn for listening through the rock."""
from grotto.places import airbrush
from grotto.places.murals import CHALK, mural
from ink.pen import drawing
from kit.studio import *
from town.places.notes import handwritten

ROCK = "2c2438 4c4458 746870 a08c7c c8b498"
cam, window = Camera(height=1.5, horizon=140), (84, 88, 100, 80)
CRACK = ((420, 70, 7, 30), (428, 92, 12, 36), (432, 124, 19, 50), (442, 150, 9, 26))
moods.grotto(torch=None, cool=.42, ambient=.4)
moods.heavens(moods.DUSK, "b890b0", "7488d8", .25, 2)
grade(haze="c87880", haze_distance=4000, contrast=1.1, shadows="183c60")
land = nature.Ground(cam, "dirt", swell=0, colours="302c30 544c44 7c7060 a09478")
nature.scatter(land, nature.pebble, 120, far=6, clear=[(245, 299, 150, 70)])
wall = nature.crag(cam, [(-80, 290), (-80, -70), (560, -70), (560, 290)], 5.7, .7, openings=[window, *CRACK],
                   through=True, smooth=[(255, 105, 170, 120)], block=.8, colours=ROCK, moss=.15)
nature.crag(cam, [(-80, 330), (-80, -70), (560, -70), (560, 330), (496, 300), (488, 150), (452, 50), (370, 6),
                  (240, -8), (110, 2), (24, 36), (-6, 140), (-10, 300)], 4.2, 1.2, block=.55, colours=ROCK)


@drawing(260, 150)
def days(pen, count=412):
    for day in range(count):
        five, stroke = divmod(day, 5)
        with pen.at(6 + five % 12 * 21, 4 + five // 12 * 21 + 2 * math.sin(five * 1.7)):
            pen.line("-2,12 14,2" if stroke == 4 else f"{stroke * 4},0 {stroke * 4 + U(-1, 1):.1f},14", 1.6)


mural(cam, wall, (days, 258, 92, 196, CHALK, dict(turn=2)))

# The crack that the lookout keeps his ear to opens on the dusk outside, and holds nothing to take.
airbrush.aura((431, 130, 60, 120), "ffb080", .05)
bell, ear = cam.at(412, 136, 5), cam.at(334, 176, 5.2)
with group(bell) as horn:
    horn.rotation_euler = (ear - bell).to_track_quat("Z", "Y").to_euler()
    lathe(spline([(.3, 0), (.2, .07), (.12, .25), (.06, .6), (.025, 1.05)]), (0, 0, 0), brass())
    for radius, z in ((.3, 0), (.12, .26), (.062, .6)):
        ring(radius, .016, (0, 0, z), copper())
tube([ear + Vector((.1, 0, .04)), cam.at(318, 190, 5.1), cam.at(300, 186, 4.9), cam.at(286, 214, 4.8)], .022,
     leather("30201c"))
for share in (.25, .75):
    rod(bell.lerp(ear, share), bell.lerp(ear, share) + Vector((0, 0, 2.6)), .009, cloth("c0a878"))
props.cot("8c3c30", at=cam.on(268, 264), turn=3)
props.hat(at=cam.on(225, 264) + Vector((0, 0, .5)), turn=(12, 0, 20))
props.campfire(tripod=False, at=cam.on(366, 316), scale=.72)
props.coffee_pot(at=cam.on(322, 300), scale=1.1)
for x, width, height, depth in ((56, 26, 62, 260), (80, 6, 54, 250), (116, 34, 44, 420)):
    nature.mesa(cam, x, width, height, depth, "603030 a85030 d88848 f0b870")
nature.mountains(cam, 26, 1100)
spot((-290, 190, 50), (-100, 290, 20), "ffbc78", 6e6, 80)  # The sunset, which must not reach the cave.
nature.crystals(cam.on(14, 286), .5, "289098", watts=10)
tin = props.tin_can("b84028", at=cam.on(478, 268))
for row in range(6):
    for i in range(6 - row):
        copy(tin, cam.on(420, 272) + Vector(((i + row / 2) * .125, 0, row * .155)), U(-40, 40), 1.3)

with group(cam.at(84, 122, 4.9)):
    rod((.3, -.2, -.02), (-.1, .15, .22), .028, brass(), top=.05)
    rod((.08, 0, .11), (-.02, .08, .17), .05, leather())
    for x, y in circle(.35, 3):
        rod((.1, 0, .1), (.1 + x, y, -1.72), .016, polished())
# The letter lies towards the right of its spot, clear of the back arrow, and the crate under it.
props.crate((.72, .5, .46), "FRIJOL", at=cam.on(138, 312), turn=8)
decal(handwritten(), .36, cam.on(134, 242, .57), (-42, 0, 8), curl=.025, shine=.25)
props.candle(4, at=cam.on(172, 250, .46), scale=.8)
roughen(rounded((.8, .6, .05), cam.on(246, 310, .02), cloth("204450"), .02, -8), .015)
props.bedroll("204450", at=cam.on(244, 292), turn=-8, scale=1.1)
lamp(cam.at(330, 200, 3.2), "ffb060", 115, .15)
spot(cam.at(366, 270, 3.7), cam.at(400, 130, 5.7), "ff9840", 190, 85)
spot(cam.at(60, 60, 5.2), cam.on(220, 300), "80c0ff", 170, 50)

gloves = cam.fit(items.guantes(turn=(-50, 0, -8)), room.box("e320guantes.png"), on=.06, fill=.96)
room.cutout("e320guantes.png", gloves)
