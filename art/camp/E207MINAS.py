"""The pit head: the winding car to the left, the sluice to the right, and a grappling hook left on a cable drum."""
from camp.places import brake_car, sluice
from camp.places.diggings import OCHRE, SLATE, TAILINGS, diggings
from kit.studio import *

DRUM, POND = .55, (410, 252, 230, 76)
cam = Camera(height=2, horizon=120)
diggings(cam, (.62, .62, -.46), 0, clear=[(60, 170, 240, 80), (235, 220, 110, 110), (400, 180, 220, 150)],
         mesas=[], hollows=[POND], paths=[[(200, 356), (150, 260), (90, 210)], [(250, 356), (300, 290), (330, 262)]])
nature.cliff(cam, [(-70, 10), (10, 24), (70, 20), (130, 60), (195, 122)], 174, colours=SLATE)
nature.cliff(cam, [(290, 128), (335, 74), (400, 46), (470, 18), (550, 10)], 162,
             colours="20202c 3c3438 644838 886040 a88c54")
nature.outcrop(cam.on(282, 200), 1.7, colours=OCHRE)
props.headframe(5.2, at=cam.on(232, 150), turn=8)
nature.smoke(cam, 245, 140, 130, 34)

car = brake_car.PLAN.stand(brake_car.brake_car(), (230, 170), (44, 146), .43, 8)
dam = sluice.PLAN.stand(sluice.sluice(), (199, 122), room.box("e207oro.png"), .37, -8)
spot(cam.at(330, 90, 6), cam.at(369, 142, 11.5), "ffe0ac", 1200, 22)
spot(cam.at(150, 110, 5), cam.at(70, 150, 11), "ffe0ac", 1300, 34)
with inside(dam):
    nuggets = items.oro(at=(sluice.MIDDLE, -.1, sluice.SILL), scale=3)

# The tailings pond, and the planks across it to the sluice.
nature.pool(cam, POND, colours=TAILINGS, glow=.22)
for x, y, size in ((300, 232, .4), (298, 262, .25), (392, 296, .35), (418, 298, .22), (505, 232, .8)):
    nature.boulder(cam.on(x, y), (size, size * .8, size * .5), colours=OCHRE)
near, far = cam.on(326, 306), cam.on(366, 214)
for i in range(22):
    box((.6, .19, .04), near.lerp(far, i / 21) + Vector((U(-.04, .04), 0, .1)), wood(), U(-26, -16))
for share, side in ((.25, -1), (.25, 1), (.7, -1), (.7, 1)):
    cylinder(.045, .5, near.lerp(far, share) + Vector((side * .34, 0, -.15)), wood())
nature.smoke(cam, 452, 236, 60, 7.4, colours="8c8470 d0c498 f8ecc0", density=.3)

# The track from the tunnel runs on to the winding car.
props.rails([cam.on(x, y, -.05) for x, y in ((205, 420), (182, 330), (140, 262), (96, 228), (10, 212), (-70, 212))])
props.wheelbarrow(at=cam.on(500, 350), turn=200, scale=.85)
for x, y in ((384, 312), (290, 276), (408, 340), (268, 344)):
    nature.plant(nature.grass, cam.on(x, y), .3)
nature.outcrop(cam.on(-22, 350), 1.3, colours=SLATE)

with group(cam.on(232, 220, DRUM).xy.to_3d()):
    for z in (0, DRUM - .06):
        cylinder(.52, .06, (0, 0, z), wood(None, "241a14", "604834"), sides=32)
    for i in range(8):
        ring(.38, .03, (0, 0, .09 + i * .055), iron(.6))
props.ore_heap(1.2, "2c2c34", at=cam.on(230, 208), scale=(1, 1, 1.55))

hook = cam.fit(items.gancho(turn=(-25, 62, 0)), room.box("e405gancho.png"), on=DRUM, fill=.94)
room.cutout("e405gancho.png", hook)
# The raised gate is squeezed to stay within its picture.
SQUEEZE = .56
raised = move(part(dam, "gate"), by=(0, 0, sluice.LIFT + sluice.SILL * (1 - SQUEEZE)), scale=(1, 1, SQUEEZE))
room.patch("e207compuerta.png", raised)
room.patch("e207oro.png", raised, show(nuggets))
room.patch("e207abierto.png", move(part(car, "locker"), turn=(100, 0, 0)))
