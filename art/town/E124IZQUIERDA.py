"""The left street: the smithy close by, and the warehouse and steeple where the ruts lead."""
from kit.studio import *
from town.places.smithy import smithy
from town.places.west_end import mine_smoke, west_end

cam = Camera(height=1.9, horizon=156)
land = nature.desert(cam, "town", clear=[(130, 160, 260, 190), (340, 190, 170, 110), (260, 270, 160, 130),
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
nature.plant(nature.cottonwood, (-8.6, -4, 0), 5)  # out of sight: its shadow dapples the street
# Iron for the smith, not yet carried in: stacked crates that stand between the street and his window.
with group(cam.on(62, 334), 26):
    props.crate((1.0, .8, .8), label="EL PASO")
    props.crate((.86, .7, .7), label="13", at=(.05, .02, .8), turn=-8)
    props.crate((.72, .58, .6), label="", at=(-.06, 0, 1.5), turn=18)
    for i in range(6):
        rod((-.3 + i * .07, -.46, 0), (-.27 + i * .07, -.42, 1.85 + i % 2 * .1), .016, iron(.6), 8)
props.fence(5, at=(.4, 19, 0), turn=70)
props.trough(at=cam.on(-8, 262), turn=30)
props.grindstone(at=cam.on(238, 222), turn=30)
props.covered_wagon(torn=True, at=cam.on(250, 194), turn=20)
with group(cam.on(92, 346), 14):  # someone came to have a horse shod
    props.hitching_rail(2, scale=(1, 1, .72))
    props.saddle(stand=False, at=(.42, 0, .76), scale=.9)
props.wheelbarrow("ore", at=cam.on(418, 304), turn=205)
props.sack(label="AVENA", at=cam.on(392, 262), turn=-15)
props.straw(2.2, 1.4, 120, at=cam.on(420, 296))
for region in ((130, 338, 200, 24), (230, 246, 50, 16), (420, 338, 90, 24)):
    nature.scatter(land, nature.grass, 9, region=region)
    nature.scatter(land, nature.rubble, 3, region=region)
nature.plant(nature.yucca, cam.on(-12, 350), 1.2)
nature.plant(nature.tumbleweed, cam.on(378, 226), .7)
