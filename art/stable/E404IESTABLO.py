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

# The jet: a clear stream that narrows as it falls and twists a little, lit along its edges, breaking into drops.
with group() as jet:
    clear, body = glass("8cd0ec", .5, .03, .3), material("1c6ca8", "78c0e8", 14, rough=.15, stain=0)
    fall = [mouth + Vector((.005 * math.sin(i * 1.9), 0, -.008 - i * .043)) for i in range(9)]
    tube(fall, [.029, .026, .023, .021, .019, .018, .017, .017, .019], clear)
    tube([point + Vector((.002, .004, 0)) for point in fall[:-1]], [.017, .014, .012, .011, .01, .009, .009, .009],
         body)
    for side, phase in ((-1, 0), (1, 2.2)):
        for start in range(0, 7, 3):
            glint = [fall[i] + Vector((side * (.012 - i * .0008) + .002 * math.sin(i + phase), -.02, 0))
                     for i in range(start, min(start + 3, 9))]
            if len(glint) > 1:
                tube(glint, [U(.0015, .004) for _ in glint], glow("eefaff", 1.3))
    for _ in range(14):
        ball(U(.004, .01), fall[-1] + Vector((U(-.04, .04), U(-.03, 0), U(0, .05))), clear, sides=8)
room.sprite("e404chorro.png", jet)

# The full bucket is the bag's, brimming over, on the empty one.
empty = cam.fit(items.balde(0, handle=-8), room.box("e404balde.png").moved(0, 4), on=PUMP.z, fill=.9)
full = items.balde(1, handle=-8, spilling=True)
full.location, full.scale = empty.location, empty.scale
room.cutout("e404balde.png", empty)
room.cutout("e404agua.png", full, shadow=0)
