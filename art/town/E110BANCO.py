"""The bank's front: the blowtorch runs down the grille's four lugs."""
from kit.studio import *
from town.places.bank import DOOR, bank

room.background("E110EBANCO.jpg")
DEPTH, HEIGHT = 6.2, 1.9
door = room.box("e110abierto.jpg")
cam = Camera(height=HEIGHT, horizon=door.y - (HEIGHT - (DOOR[2] + DOOR[3]) / 2) * 430 / (DEPTH + .06))
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
nature.desert(cam, "town", mesas=[(20, 90, 64)], clear=[(280, 190, 420, 260)], paths=[[(270, 356), (278, 310)]],
              mood=dict(towards=(.78, .5, -.32), clouds=5))
vault = bank(at=foot)
building(5, 6, 3.4, "adobe", top="parapet", deck=0, at=(-9.6, 12, 0))
props.street_lamp(power=6, at=foot + Vector((2.5, -.75, 0)))
props.bench(1.2, at=foot + Vector((-2.05, -.55, 0)))
nature.plant(nature.agave, cam.on(492, 340), .7)
props.papers(6, .5, at=cam.on(140, 334, .04), scale=.8)
props.water_tower(at=(-10, -3.2, 0), legs=2)  # out of sight: its shadow climbs the corner
nature.plant(nature.yucca, cam.on(8, 262), 1.8)
nature.plant(nature.tumbleweed, cam.on(-10, 340), .7)

lamp(foot + Vector((.3, .8, DOOR[2] + 1.5)), "ffc888", 30, .2)  # inside, to light the left leaf once it swings in
room.patch("e110abierto.jpg", move(part(vault, "door"), turn=72), move(part(vault, "door2"), turn=-72))
room.cutout("e110barras.png", part(vault, "grille"))
torch = cam.fit(items.soplete(lit=True), room.box("e110soplete.png"), depth=DEPTH - 1, fill=.98)
room.sprite("e110soplete.png", torch)
