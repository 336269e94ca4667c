"""The stamp mill's engine. A rope behind its door holds up the hatch where the rusty key lies."""
from camp.places.diggings import OCHRE, diggings, trestle, vent
from camp.places.stamp_mill import PLAN, stamp_mill
from kit.studio import *

cam = PLAN.camera(horizon=150, focal=520)
diggings(cam, (.7, .58, -.4), 5, clear=[(230, 200, 400, 230)], mesas=[(470, 90, 76)])
mill = stamp_mill()
# The engine's steam cock is left off here: its red wheel is the sluice gate's, and that one is the wheel that turns.
remove([obj for obj in family(mill) if obj.parent == mill and obj.type == "EMPTY"
        and (obj.location - Vector((1.78, .36, 1.4))).length < 1e-4])
trestle((-14, -11, -8.2, -5.6, -3, -.4, 2.2), 4.9, at=(-3, 19, 0), turn=-8)
props.ore_heap(.5, "8c7434", at=cam.on(28, 304))
props.ore_heap(.45, "303038", at=cam.on(462, 296))
props.drum("743824", at=cam.on(500, 268))
nature.outcrop(cam.on(-30, 372), .8, colours=OCHRE)
vent(cam, 462, 212, .6, 80)
nature.smoke(cam, 408, 92, 70, 5.5, colours="a09888 e0d8c0 fff8e0", density=.5)

# A hemp cord, not laid strands, which at this size would read as a screw: it comes off the sheave and is hitched to
# the catch's ring, its frayed end hanging.
hemp = material("4c3c28", "b09464", 40, bump=.8)
over = [(324 + 9.2 * math.cos(math.radians(a)), 151 - 9.2 * math.sin(math.radians(a))) for a in (95, 120, 145, 170)]
down = [(315.2 + U(-.3, .3) * (155 < y < 196), y) for y in range(156, 203, 6)]
with group() as rope:
    tube([PLAN.at(x, y, .02) for x, y in over + down], .019, hemp, steps=3)
    lump((.032, .026, .04), PLAN.at(315.4, 204, .02), hemp, .3)
    tube([PLAN.at(x, y, .028) for x, y in ((314.6, 206), (313, 210), (315.8, 214.6), (318.6, 210), (316.6, 206))],
         .012, hemp, steps=3)
    tube([PLAN.at(x, y, .014) for x, y in ((317, 205), (319.6, 208), (320.4, 211.2))], [.013, .01, .005], hemp,
         steps=3)
    for dx in (-.8, .7):
        tube([PLAN.at(320.4, 211, .014), PLAN.at(320.4 + dx, 213.8, .014)], .0025, hemp, steps=1)

key = cam.fit(items.llavemetal(turn=(-12, 80, 0)), room.box("e203llave.png").moved(0, 3), depth=5.2, fill=.92)
glimmer = lamp(PLAN.at(305, 244, -.2), "ffe0b0", 2.5)
room.patch("e203abierto.png", move(part(mill, "door"), turn=108))
room.sprite("e203cuerda.png", rope, over="e203abierto.png")
room.patch("e203compuerta.jpg", move(part(mill, "hatch"), turn=(112, 0, 0)), show(glimmer), feather=4)
room.cutout("e203llave.png", key, over="e203compuerta.jpg")
