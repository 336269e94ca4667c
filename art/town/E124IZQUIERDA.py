"""The left street: the smithy close by, and the warehouse and steeple where the ruts lead."""
from kit.studio import *
from town.places.smithy import smithy
from town.places.west_end import mine_smoke, west_end

cam = Camera(height=1.9, horizon=156)
nature.desert(cam, "town", clear=[(130, 160, 260, 190), (340, 190, 170, 110), (260, 270, 160, 130),
                                  (480, 270, 110, 100)],
              ruts=[[(230, 356), (300, 255), (340, 205), (352, 180)],
                    [(330, 356), (318, 262), (300, 215), (318, 186)]],
              paths=[[(270, 290), (190, 250), (140, 226)]],
              mesas=[(250, 90, 58), (10, 60, 70)], mood=dict(towards=(.6, .74, -.3), clouds=2))
smithy(at=cam.on(128, 224), turn=16)
far = cam.on(352, 178)
west_end(at=far)
mine_smoke(cam, far, 100)

building(6, 6, 4.7, paint="c8a468", top="stepped", words="FORRAJE", porch=dict(cover="iron"), at=(9.2, 13.5, 0),
         turn=-72)
props.hay_stack(2, at=cam.on(462, 252), turn=-50)
building(5, 6, 4.4, "adobe", top="parapet", porch=dict(cover="planks", turned=False), at=(-9, 9.6, 0), turn=62)
building(5, 5, 4.2, top="peaked", at=(-7.6, -1.6, 0), turn=90)  # out of sight: its shadow lies across the street
props.fence(5, at=(.4, 19, 0), turn=70)
props.trough(at=cam.on(-8, 262), turn=30)
props.grindstone(at=cam.on(238, 222), turn=30)
props.covered_wagon(torn=True, at=cam.on(250, 194), turn=20)
props.hitching_rail(at=cam.on(520, 290), turn=-70)
nature.plant(nature.yucca, cam.on(-12, 350), 1.2)
nature.plant(nature.grass, cam.on(140, 345), .35)
nature.plant(nature.prickly_pear, cam.on(500, 385), .75)
nature.plant(nature.tumbleweed, cam.on(378, 226), .7)
