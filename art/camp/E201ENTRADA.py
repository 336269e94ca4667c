"""The way into the camp, under the ore tramway: the scrap heap to the left and the stamp mill to the right."""
from camp.places import log_cabin, scrap, stamp_mill, tool_yard
from camp.places.diggings import SLATE, SOOT, diggings, smokestack, trestle, vent
from camp.places.houses import houses, street_arch
from camp.places.ironwork import COMPANY
from camp.places.water_cart import tunnel, water_cart
from kit.studio import *

cam = Camera(height=2.3, horizon=126)
diggings(cam, clear=[(240, 150, 150, 70), (80, 160, 190, 110), (400, 180, 190, 140), (270, 150, 90, 40)],
         ruts=[[(225, 356), (240, 250), (232, 180), (236, 140)]], mesas=[(20, 130, 84), (470, 110, 70)],
         paths=[[(225, 270), (150, 228), (90, 205)], [(250, 290), (330, 258), (400, 240)]])
scrap.PLAN.stand(scrap.scrap_heap(), (240, 286), (72, 203), .36, 2)
spot(cam.at(120, 60, 5), cam.at(80, 165, 13), "ffd8a0", 2400, 34)
stamp_mill.PLAN.stand(stamp_mill.stamp_mill(), (316, 300), (428, 234), .46, -16)
nature.smoke(cam, 424, 53, 84, 9.6, 30, drift=1.1, density=.75)

with group(cam.on(236, 178)):
    trestle((-14, -11, -8.2, -5.6, -3.1, 3.5, 6, 8.6, 11.2, 14), 4.9)
    buildings.sign(COMPANY, 4.4, .8, "243038", "e8c060", at=(.2, -.75, 4.45), turn=(0, 1.5, 0))
    for x in (-4.4, -6):
        props.ore_cart("ore", "", at=(x, 0, 5.04), scale=1.1)

tool_yard.PLAN.stand(tool_yard.yard_gate((4, .8)), (256, 266), (178, 151), .14, 35)
log_cabin.PLAN.stand(log_cabin.log_cabin(), (298, 284), (300, 140), .085)
houses(at=cam.on(246, 135), scale=.7)
smokestack(at=cam.on(216, 135), scale=1.1)
tunnel(cam, 285, 155, 12.4)
street_arch(at=cam.on(240, 141))

props.rails([cam.on(-60, 262), cam.on(40, 290), cam.on(120, 400)])
nature.smoke(cam, 216, 84, 110, 108, drift=1.3, colours=SOOT)
props.ore_cart(number="", at=cam.on(-14, 290), turn=-35)
props.ore_heap(.55, "8c7434", at=cam.on(322, 216))
vent(cam, 368, 300, .5, 70)
nature.outcrop(cam.on(505, 345), 1.5, colours=SLATE)

room.cutout("e201carrito.jpg", cam.fit(water_cart(), room.box("e201carrito.jpg"), on=0, fill=.9))
