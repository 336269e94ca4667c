"""The wine cellar: great tuns under a brick vault, and an iron-cornered box standing open in the light from a
grating."""
from kit.studio import *
from town.places.open_box import crate

BACK, HALF, SPRING = 7.4, 3, 1.5
cam = Camera(height=1.7, horizon=112)
moods.interior("town", ambient=65)
grade(shafts=.5, vignette=.5, contrast=1.14, floor=.045)
shell(-HALF, HALF, BACK, 3.7, "stone", floor="stone", ceiling="beams")


def arch(y):
    """A rib of the vault, and the masonry over it."""
    def curve(angle, out=0):
        return (HALF - .3 + out) * math.cos(angle), SPRING + (1.65 + out) * math.sin(angle)

    angles = [math.pi * (i + .5) / 46 for i in range(46)]
    bricks = [((.36, .42, .14), (curve(a)[0], y, curve(a)[1]), (0, -math.degrees(a), 0)) for a in angles]
    bricks += [((.42, .44, .14), (side * (HALF - .28), y, .075 + i * .15), U(-2, 2))
               for side in (-1, 1) for i in range(10)]
    boxes(bricks, stone("6a3020", "b06840", 1.5))
    extrude([(HALF, SPRING), *(curve(a, .1) for a in angles), (-HALF, SPRING), (-HALF, 3.7), (HALF, 3.7)], .3,
            (0, y, 0), plaster("b09878"))


@model
def tun(wine, radius=.85):
    """Lies on its cradle with its head towards -Y."""
    oak = wood(None, "3c2414", "a07040")
    with group((0, 0, radius + .3)):
        with group(turn=(90, 0, 0)):
            lathe([(radius * k, z) for k, z in ((.92, -1.5), (1.04, -.75), (1, -.2), (.95, .08), (.88, .08), (.88, 0))],
                  (0, 0, 0), oak, sides=28, smooth=False)
            for k, z in ((.965, 0), (1.005, -.22), (1.04, -.6)):
                lathe([(radius * k + .012, z - .05), (radius * k + .004, z + .05)], (0, 0, 0), iron(.5))
        xs = [radius * (i - 3.5) * .225 for i in range(8)]
        boxes([((radius * .218, .04, 2 * math.sqrt((radius * .93) ** 2 - x * x)), (x, 0, 0)) for x in xs], oak)
        lettering(wine, radius * .2, (0, -.025, radius * .2), plain("d8c8a0"))
        tube([(0, 0, -radius * .55), (0, -.18, -radius * .55), (0, -.22, -radius * .68)], .028, brass())
        box((.12, .02, .03), (0, -.13, -radius * .55 + .06), brass())
    for y in (.15, 1.2):  # the cradle, in two halves so that each is a plain convex block
        for side in (-1, 1):
            extrude([(0, 0), (side * radius, 0), (side * radius * .8, .62), (0, .3)][::side], .2, (0, y, 0), wood())


@model
def bottle_rack():
    boxes([((1.5, .4, .03), (0, 0, .1 + z * .24)) for z in range(9)] +
          [((.06, .42, 2.1), (x, 0, 1.05)) for x in (-.75, 0, .75)], wood())
    for x in range(10):
        for z in range(8):
            if rnd.random() < .7:
                lathe([(.05, 0), (.05, .2), (.018, .28), (.02, .4), (0, .4)], (x * .138 - .62, .05, .17 + z * .24),
                      plain(pick(("3c7c44", "588c38", "8a4c1c")), .2), (90, 0, 0), 10)


for y in (4.9, 7.15):
    arch(y)
tun("OPORTO", 1.02, at=(.55, 6, 0))
tun("TINTO", .72, at=(1.95, 4.1, 0), turn=-42)
bottle_rack(at=(-1.55, 7.1, 0))
STILLAGE = .16
chest = crate(at=cam.on(155, 264) + Vector((0, 0, STILLAGE)), turn=16)
for along in (-.36, .36):  # two old sleepers lift it off the wet floor
    box((.16, .95, STILLAGE), chest.location + Vector((along * math.cos(math.radians(16)),
                                                       along * math.sin(math.radians(16)), -STILLAGE / 2)),
        wood("4a3626", wear=.3), turn=16, bevel=.02)
for x, y in ((-2.45, 5.7), (-2.3, 3.9)):
    props.barrel(at=(x, y, 0))
props.candles(5, 10, at=(-2.3, 3.9, .9))
props.lantern(75, 1.1, at=(1, 3.6, 3.5))
props.barrel(at=cam.on(490, 400, .33), turn=(0, 90, 28))
props.broken_boards(5, at=cam.on(20, 330))
props.barrel("broken", at=cam.on(-20, 350))
props.cobweb(.6, at=(-2.3, 6.85, 2.05))
props.straw(1.6, 1, 60, at=chest.location - Vector((0, 0, STILLAGE)))
for x, y, radius in ((292, 246, .3), (280, 262, .42), (305, 280, .22)):
    lump((radius, radius * .8, .012), cam.on(x, y, .012), plain("400a14", .08), smooth=True)
beam_from = Vector((-2.5, 2.9, 3.3))
spot(beam_from, chest.location + Vector((0, 0, .3)), "ffd8a0", 720, 25, .25, .02)
fill((-1.4, 5.6, 3), (-1.4, 7.2, 1), "78a8d8", 35, 1)
