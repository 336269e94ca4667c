"""Inside the stable: the hand pump, fed by the pipe from the tank, and the bucket that goes under its spout."""
from kit.studio import *
from stable.places.barn import PUMP, PUMP_TURN, barn
from stable.places.poultry import hen
from stable.places.pump import MOUTH, PIXEL
from stable.places.staging import view_of

DEPTH, FOOT = 3.4, (215, 234)
cam, stage = view_of(PUMP, FOOT, DEPTH, 1.5, PUMP_TURN, centre=250)
moods.interior("stable", towards=(-.86, -.2, -.4), power=15, ambient=60)
grade(shafts=.4, contrast=1.12, exposure=.2)
nature.Ground(cam, "meadow", level=-.06)
with inside(stage):
    stable = barn(furnished=True)
    props.saddle(at=(1.35, 4.15, .03), turn=-62, scale=.9)
    props.harness(at=(1.66, 5.55, 2.15), turn=-50)
    props.lantern(30, .5, at=(-.6, 7.3, 2.75))
    props.sack(label="", at=(-1.3, 6.2, .03))
    props.sack(label="", at=(-.85, 6.5, .03), turn=30)
    props.pitchfork(at=(-.1, 8.5, .03))
    props.cobweb(.6, at=(1.78, 7.2, 2.62), turn=-90)
    hen("f0e8d8", at=(1.8, 4.75, 1.2), turn=-50)
    props.hay_bale(at=(.45, 2.35, .03), turn=20)
    hen(at=(.55, 4.6, .04), turn=-20)
    fill((-.6, 2.6, 2.4), (3, 5.2, 1.2), "ffe4b8", 110, 1)
    spot((1.7, 2.1, 2.3), PUMP + Vector((.2, 0, .45)), "ffecc8", 640, 42)
    spot((1.5, 5.6, 2.5), (-1.3, 8, .6), "ffe4b0", 700, 55)
    lamp((.3, 5.6, 2.2), "ffd8a0", 70, .4)
foot = cam.at(*FOOT, DEPTH)
mouth = foot + MOUTH * PIXEL

lever, piston, body = (part(stable, name) for name in ("lever", "piston", "body"))
room.sprite("e404palanca.png", lever)
room.sprite("e404piston.png", piston)
room.cover("e404bomba.png", body)

with group() as jet:
    water = material("1c78c8", "8cd0f8", 14, rough=.2, stain=0)
    tube([mouth + Vector((U(-.003, .003), 0, -.012 - i * .066)) for i in range(6)], [.034, .03, .022, .027, .02, .036],
         water)
    for x in (-.018, .008):
        tube([mouth + Vector((x + U(-.006, .006), -.032, -.02 - i * .06)) for i in range(6)],
             [U(.002, .007) for _ in range(6)], glow("e8f8ff", 1.2))
    for _ in range(16):
        ball(U(.005, .011), mouth + Vector((U(-.04, .04), -.02, -U(.2, .35))), water, sides=8)
room.sprite("e404chorro.png", jet)

empty, full = (cam.fit(items.balde(fill, handle=-8), room.box("e404balde.png").moved(0, 4), on=PUMP.z, fill=.9)
               for fill in (0, .97))
room.cutout("e404balde.png", empty)
room.cutout("e404agua.png", full, shadow=0)
