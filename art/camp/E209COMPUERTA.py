"""The sluice gate, rusted into its guides. Gold has settled behind it."""
from camp.places.diggings import OCHRE, TAILINGS, diggings
from camp.places.sluice import PLAN, SILL, sluice
from kit.studio import *

POND = (330, 330, 380, 90)
cam = PLAN.camera(horizon=90)
diggings(cam, (.62, .6, -.48), 7, clear=[(240, 190, 400, 200)], mesas=[], hollows=[POND])
nature.pool(cam, POND, colours=TAILINGS, glow=.18)
nature.cliff(cam, [(90, 110), (170, 40), (260, 6), (380, -30), (560, -50)], 140, colours=OCHRE)
props.headframe(5.2, at=cam.on(40, 116), turn=8)
nature.mist(cam, (300, 70, 800, 230), 12, "84847c", .25)
dam = sluice()
nature.outcrop(cam.on(-10, 305), 1.7, colours=OCHRE)
for x, y in ((318, 292), (95, 296), (470, 318)):
    nature.plant(nature.grass, cam.on(x, y), .45)
for x, y, size in ((300, 312, .3), (372, 334, .42), (398, 342, .2)):
    nature.boulder(cam.on(x, y), (size, size * .8, size * .5), colours="181c24 303840 505860")

gate = part(dam, "gate")
nuggets = cam.fit(items.oro(scale=(1.15, 1, .85)), room.box("e209oro.png").moved(3, 1), on=SILL, fill=.94)
room.sprite("e209compuerta.png", gate)
room.cover("e209ccomp.png", part(dam, "frame"))
room.cutout("e209oro.png", nuggets)
