"""The left street: the smithy close by, and the warehouse and steeple where the ruts lead."""
from kit.studio import *
from math import exp, sin

from kit.props.wagons import _bed, _seat, _wheel
from kit.props.workbench import prop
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
# A freighter's wagon has come to have a wheel tyred: its tail still heaped with the smith's iron, it stands on blocks
# in the street, and the heap stands between the street and the smithy's window.
@prop
def freight_wagon(m, wheels="c89838", paint="56705e"):
    """A buckboard whose far hind wheel is off, that axle resting on blocks."""
    base, front, rear = 1.8, .48, .6
    for x, radius in ((-base / 2, front), (base / 2, rear)):
        m.beam((x, -.72, radius), (x, .72, radius), .09, "wood")
        m.box((.12, 1, .82 - radius), (x, 0, (.82 + radius) / 2), "wood")
        for y in (-.74, .74):
            if not (x > 0 and y > 0):
                _wheel(m.part((x, y, radius), (90 + U(-2, 2), U(0, 30), 0)), radius, f"painted {wheels}")
    m.beam((-base / 2, 0, front), (base / 2, 0, rear), .08, "wood")
    m.beam((-base / 2, 0, front), (-base / 2 - 2, 0, .05), .075, "wood")
    m.beam((-base / 2 - .7, -.45, front * .76), (-base / 2 - .7, .45, front * .76), .055, "wood")
    m.rod((base / 2, .72, rear), (base / 2, .86, rear), .03, "iron")
    for i, z in enumerate((0, .18, .36)):
        m.box((.38, .24, .18), (base / 2 + U(-.03, .03), .66, z + .09), "wood", 90 * (i % 2) + U(-6, 6))
    _bed(m, 2.7, .32, f"painted {paint}")
    _seat(m, -.85, 1.14, f"painted {paint}")
    m.put(props.crate, (.88, 0, .86), 92, size=(1.04, .8, .6), label="EL PASO")
    m.put(props.crate, (.92, .27, 1.46), 84, size=(.7, .62, .5), label="13")
    m.put(props.barrel, (.95, -.3, 1.46), 0, .58)

    def tarp(u, v):
        """Thrown over the top crate's far half, it hangs down the wagon's side in folds."""
        x, run, fold = .6 + u * .66, v * 1.05, .035 * sin(u * 17 + 1.3) + .015 * sin(u * 41)
        if run < .55:
            return x, .05 + run, 1.975 + .01 * sin(u * 9)
        drop = run - .55
        return x, .62 + .05 * (1 - exp(-drop * 9)) + fold * min(1, drop * 5), 1.975 - drop - .06 * (u - .5) ** 2 * 4
    m.sheet(tarp, 40, 24, "cloth 7a6c4a")
    for x, y in ((-.05, -.25), (-.35, .2), (.05, .22)):  # charcoal
        m.put(props.sack, (x, y, .86), U(-40, 40), colour="3c3834")
    for i in range(7):  # bar stock, leaning from the bed on to the crates
        y = -.3 + i * .08
        m.rod((-.7, y, .9), (.3, y + .02, 1.5 + i % 2 * .04), .02, "iron")


freight_wagon(at=cam.on(22, 271), turn=-35)
props.fence(5, at=(.4, 19, 0), turn=70)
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
