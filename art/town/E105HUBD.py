"""The right-hand street: the bank, the way on to the hotel, and the sheriff's office."""
from kit.studio import *
from town.places.bank import GRILLE, bank
from town.places.hotel import hotel
from town.places.sheriff import sheriff_office

DEPTH = 16.8
bars = room.box("e105barras.png")
cam = Camera(height=2.2, horizon=bars.y - (2.2 - GRILLE.z) * 430 / DEPTH)
foot = cam.at(bars.x, 0, DEPTH).xy.to_3d() - GRILLE.xy.to_3d()
nature.desert(cam, "town", mesas=[(250, 120, 70), (-10, 70, 50)],
              clear=[(240, 170, 520, 130), (230, 280, 220, 140)],
              ruts=[[(235, 356), (232, 260), (208, 200), (214, 165), (222, 148)]],
              paths=[[(215, 260), (130, 215), (90, 196)], [(240, 290), (330, 255), (385, 236)]],
              mood=dict(towards=(.7, .62, -.3), clouds=5))
vault = bank(False, at=foot)
sheriff_office(False, at=(3.85, 10.9, 0), turn=-40)

building(5, 6, 4.4, paint="8a94a4", top="flat", porch=True, at=(-5.4, 29, 0), turn=62)
building(5, 6, 4.6, "batten", "a8503c", top="peaked", porch=True, at=(4.4, 30, 0), turn=-65)
hotel(at=(.2, 54, 0), turn=-8)
building(5, 6, 3.4, "adobe", top="parapet", deck=0, at=(-12.4, 19, 0))
props.bunting([(-3.3, 17, 5), (1.1, 13.4, 4.4)], .5)
props.street_lamp(power=6, at=cam.on(167, 188))
props.hitching_rail(at=cam.on(8, 215), turn=8)
props.barrel(at=cam.on(492, 318))
props.sack(at=cam.on(448, 322), turn=20)
props.water_tower(at=(-11.5, -2.4, 0), legs=2.6)  # out of sight: its shadow crosses the street
props.crow("fly", at=cam.at(178, 28, 13), turn=(25, 0, 170), scale=1.4)
props.broken_boards(at=cam.on(400, 325))
nature.plant(nature.yucca, cam.on(-30, 262), 1.7)
nature.plant(nature.sagebrush, cam.on(120, 362), .5)

room.cutout("e105barras.png", part(vault, "grille"))
