"""The tool yard's gate, chained shut."""
from camp.places.diggings import SLATE, SOOT, diggings, smokestack, vent
from camp.places.tool_yard import PLAN, gate_chain, tool_yard, yard_gate
from kit.studio import *

cam = PLAN.camera(horizon=150)
diggings(cam, (.76, .48, -.42), 4, clear=[(256, 200, 300, 170)], mesas=[(10, 130, 104)],
         ruts=[[(215, 356), (250, 290), (258, 230), (250, 190)]])
gate = yard_gate()
tool_yard(at=(.5, 1.5, 0))
smokestack(at=(24, 46, 0))
nature.smoke(cam, 438, 50, 90, 52, colours=SOOT)
props.wheelbarrow(at=cam.on(452, 300), turn=205)
props.drum("d4a430", at=cam.on(20, 284))
props.barrel(at=cam.on(-22, 296))
nature.outcrop(cam.on(510, 372), .9, colours=SLATE)
vent(cam, 132, 322, .3, 70)
for x in (122, 392, 420, 70):
    nature.plant(nature.grass, cam.on(x, 276), .4)

room.cutout("e205cadena.png", gate_chain(), shadow=.6)
room.patch("e205abierto.jpg", move(part(gate, "right leaf"), turn=-84))
