"""The pit head: the winding car to the left, the sluice to the right, and a grappling hook left on a cable drum."""
from camp.places import brake_car, sluice
from camp.places.diggings import OCHRE, SLATE, TAILINGS, diggings, vent
from kit.studio import *

DRUM, POND = .55, (372, 222, 170, 34)
cam = Camera(height=2, horizon=120)
diggings(cam, (.62, .62, -.46), 0, clear=[(60, 160, 200, 70), (235, 220, 110, 110), (400, 160, 200, 130)],
         mesas=[], hollows=[POND],
         paths=[[(220, 356), (150, 260), (70, 195)], [(250, 356), (310, 250), (300, 190), (230, 180)]])
nature.pool(cam, POND, colours=TAILINGS, glow=.2)
nature.cliff(cam, [(-70, 20), (10, 34), (70, 30), (120, 72), (175, 122)], 164, colours=SLATE)
nature.cliff(cam, [(300, 128), (345, 74), (400, 52), (470, 22), (550, 14)], 158,
             colours="20202c 3c3438 644838 886040 a88c54")
nature.outcrop(cam.on(284, 181), 1.9, colours=OCHRE)
nature.outcrop(cam.on(505, 186), 2.6, colours=OCHRE)
props.headframe(5.2, at=cam.on(222, 154), turn=8)
props.ore_heap(1.3, "8c7434", at=cam.on(180, 166))
nature.smoke(cam, 235, 140, 130, 30)

car = brake_car.PLAN.stand(brake_car.brake_car(), (208, 175.5), room.box("e207abierto.png"), .354, 12)
dam = sluice.PLAN.stand(sluice.sluice(), (199, 104), room.box("e207oro.png"), .27, -10)
spot(cam.at(330, 90, 8), cam.at(369, 142, 14), "ffe0ac", 1500, 18)
with inside(dam):
    nuggets = items.oro(at=(sluice.MIDDLE, -.25, sluice.SILL), scale=4)

with group(cam.on(232, 220, DRUM).xy.to_3d()):
    for z in (0, DRUM - .06):
        cylinder(.56, .06, (0, 0, z), wood("903824", wear=.3), sides=32)
    for i in range(8):
        ring(.38, .03, (0, 0, .09 + i * .055), iron(.6))
props.ore_heap(1.3, "2c2c34", at=cam.on(234, 210))
props.rails([cam.on(560, 275), cam.on(430, 300), cam.on(340, 375)])
vent(cam, 140, 305, .45, 60)
nature.outcrop(cam.on(-22, 350), 1.3, colours=SLATE)

hook = cam.fit(items.gancho(turn=(-25, 62, 0)), room.box("e405gancho.png"), on=DRUM, fill=.94)
room.cutout("e405gancho.png", hook)
room.patch("e207oro.png", move(part(dam, "gate"), by=(0, 0, sluice.LIFT)), show(nuggets))
room.patch("e207abierto.png", move(part(car, "locker"), turn=(100, 0, 0)))
