"""The warehouse: its back doors stand open on the church, and a locked tool closet holds the blowtorch."""
from kit.studio import *
from town.places.church import church
from town.places.west_end import BRICK, CREAM

BACK, FRONT, DEEP = 6.1, 5.0, 1.02  # the closet runs back to the wall, deep enough for its door to swing in
cam = Camera(height=1.3, horizon=182)
moods.interior("town", towards=(.74, .56, -.36), power=6.5, ambient=125, clouds=2)
grade(shafts=.45, contrast=1.06)
doorway = (*cam.rect((160, 160, 128, 228), BACK)[:2], 0, 3.25)
shell(-3.4, 3.6, BACK, 4.1, "brick", shade(BRICK, .85), wainscot=1.15, trim=wood("a89c80", wear=.5),
      holes=[Door(doorway, None, trim=CREAM, frame=.14)], floor="planks",
      left_holes=[Window(y, CREAM, glazed=False, size=(1.2, 1.2), sill=2.45) for y in (1.9, 3.9)])
land = nature.Ground(cam, "dirt", level=-.06, paths=[[(160, 275), (172, 225), (160, 198)]])
nature.horizon(cam, [(100, 60, 50)])
props.fence(3, "picket", "e0d4b8", at=cam.on(113, 222, -.06))
props.fence(3, "picket", "e0d4b8", at=cam.on(236, 222, -.06))
church(at=cam.on(160, 195.5, -.06))
for x, y, marker in ((108, 203, "cross"), (212, 204, "stone")):
    props.grave(marker, at=cam.on(x, y, -.06), turn=U(-15, 15))
nature.scatter(land, nature.grass, 40, region=(160, 220, 150, 44), clear=[(165, 225, 44, 60)])

front = room.box("e128puerta.png")
left, right, bottom, top = cam.rect(front.grown(-1), FRONT)
width, height, middle = right - left, top - bottom, (left + right) / 2
paint = wood("3c7880", wear=.25)
with group((middle, FRONT, 0)):
    back = .02 + DEEP
    boxes([((.07, DEEP, top), (side * (width / 2 + .03), .02 + DEEP / 2, top / 2)) for side in (-1, 1)] +
          [((width + .14, DEEP, .09), (0, .02 + DEEP / 2, top + .045)),
           ((width + .26, DEEP + .1, .05), (0, DEEP / 2 - .03, top + .11)),
           ((width + .18, DEEP + .04, bottom + .02), (0, .02 + DEEP / 2, bottom / 2 + .01))], paint)
    box((width, .03, top), (0, back - .015, top / 2), wood("1c3038"))
    for z in (.66, 1.08):  # shallow, at the back, where the door swinging in does not reach them
        box((width, .28, .03), (0, back - .17, z), wood())
    props.cobweb(.3, at=(-width / 2, .09, top))
    props.cobweb(.25, "right", at=(width / 2, back - .3, 1.06))
    props.lantern(power=9, at=(.2, .22, top + .135))
# Hung on the right, with the lock on the left: it opens inwards and stands against the closet's right side.
with group((right, FRONT, bottom)) as door:
    buildings.leaf(width, height, "panel", "4c949c", handle=False, wear=.2, scale=(-1, 1, 1))
    rounded((.2, .02, .3), (.15 - width, -.035, height * .5), metal("e8b848", .5, amount=.05, metallic=.3), .009)
    crisp(extrude(circle(.036, 12, (0, .03), -50, 230) + [(-.04, -.08), (.04, -.08)], .004,
                  (.15 - width, -.048, height * .5), plain("0c0806")))
    for z in (.16, .84):
        box((.2, .012, .06), (-.1, -.03, height * z), iron(.2))
shut = copy(door, door.location)
move(door, turn=-76).keep()

props.shelves(1.5, 2.9, at=(2.65, BACK - .05, 0))
buildings.sign("VARGAS & Cía.", 1.55, .34, "2a3430", "e0c888", at=(.95, BACK - .02, 2.5), turn=(0, -2, 0))
props.sack_pile(3, at=(2.25, 4.5, 0), turn=-15)
props.sack(at=(.22, 5.7, 0), label="CAFÉ")
props.crate((.95, .8, .8), "SONORA", at=(2.1, 3.2, 0), turn=-14)
props.crate(label="EL PASO", at=(2.15, 3.25, .8), turn=6)
for x, y, z in ((-2.95, 5.5, 0), (-2.95, 4.8, 0), (-2.95, 5.2, .9), (-2.1, 3.3, 0)):
    props.barrel(at=(x, y, z), turn=U(0, 90))
props.harness(at=(-2.75, BACK - .05, 3))
props.chain([(1.75, 4.4, 4), (1.75, 4.4, 2.75)], .1)
props.sack(at=(1.75, 4.4, 2.1))
props.straw(4, 2, 50, at=(.2, 4.4, 0))
props.cobweb(.6, at=(doorway[0], BACK - .02, doorway[3]))
fill((-1.2, 2.8, 1.5), (middle + .4, FRONT, .8), "ffdcb0", 70, .5)
props.lantern(power=60, hang=.9, at=(-2.3, 4.7, 3.9))

torch = cam.fit(items.soplete(), room.box("e128soplete.png"), depth=FRONT + .08, fill=.97)
lamp((middle + .1, FRONT + .3, .52), "b0e8e8", 2.2, .05)  # a glow behind the torch
gleam = fill((middle - .5, FRONT - 1.3, .7), torch.location, "fff0d0", 42, 1.2)
room.sprite("e128soplete.png", crisp(torch), show(gleam))
room.cutout("e128puerta.png", shut, shadow=0)
