"""Inside the smithy: a wall of horseshoes, all hung points down, and the hacksaw on the floor."""
from kit.studio import *
from town.places.smithy import forge, horseshoe

BACK = 5.4
cam = Camera(height=1.45, horizon=112)
moods.interior("town", towards=(.82, .22, -.5), power=9, ambient=105)
grade(shafts=.2, contrast=1.1, vignette=.4)
shell(-3, 3, BACK, 3, "planks", "3c4c50", floor=None, ceiling="beams",
      left_holes=[Window(y, glazed=False, size=(1, .9), sill=sill) for y, sill in ((2.7, 1.4), (4.1, 1.85))])
buildings.floor(-3.1, 3.1, 1.5, BACK + .1, 0, "brick", mat=stone("34302e", "625850", 1.5), pitch=.17)
nature.Ground(cam, level=-.2)
wall(-3, -.45, 0, 3, "brick", "6c5448", y=BACK - .1)
forge(at=(-1.3, BACK - .62, 0))
lamp((-1.3, BACK - 1.3, .2), "ff8030", 6, .1)


@model
def bellows():
    """The great bellows on its trestle, nozzle towards +X."""
    leaf = spline([(.75, .05), (.1, .26), (-.45, .36), (-.75, 0), (-.45, -.36), (.1, -.26), (.75, -.05)], 4)
    with group((0, 0, .85), (38, 0, 0)):
        loft([[(x * (1 - i % 2 * .08), y * (1 - i % 2 * .2), (i - 4) * .05 * (.85 - x)) for x, y in leaf]
              for i in range(9)], leather("3c2418"), smooth=False)
        for side in (-1, 1):
            extrude(leaf, .04, (0, 0, side * .18), wood(), (-90, side * 11.3, 0))
        for x, y in leaf:
            ball(.022, (x * .9, y * .85, .2 - x * .18), brass(), sides=8)
        rod((-.6, 0, .32), (-1.05, 0, .46), .035, wood())
        rod((.7, 0, 0), (1.15, 0, 0), .07, brass(), top=.03)
    boxes([((.08, .08, 1.1), (x, y, .15)) for x in (-.4, .5) for y in (-.2, .2)], wood())


bellows(at=(-2.45, 4.6, .25), turn=4, scale=.7)
shoes = [metal("c8c4b8", .4, "8a5028", .2, 4, .4), metal("b07848", .6, "6c3c20", .4, 4, .2), brass()]
for row in range(6):
    z = 2.55 - row * .27
    beam((-.4, BACK - .02, z + .08), (2.85, BACK - .02, z + .08), .05, wood())
    for column in range(13):
        if rnd.random() > .1:
            horseshoe(shoes[pick((0, 0, 0, 1, 1, 2))], at=(-.27 + column * .25, BACK - .05, z), scale=U(1.05, 1.3),
                      turn=(0, U(-13, 13), 0))
for _ in range(170):
    reach, angle = .55 * U(0, 1) ** .6, U(0, math.tau)
    horseshoe(pick(shoes[:2]), at=(1.55 + reach * math.cos(angle), 4.15 + reach * math.sin(angle), .42 - reach * .68),
              turn=(U(-75, -40), U(0, 360), U(-30, 30)), scale=1.15)
cylinder(.46, .34, (1.55, 4.15, 0), plain("1c1614"), top=.02)

props.anvil(at=cam.on(272, 256), turn=-10, scale=1.2)
props.firewood(.7, 3, at=(-2.3, 3.85, 0), turn=35)
props.table(2, .6, at=(1.65, BACK - .4, 0))
props.jug(at=(2.3, BACK - .4, .78))
props.hat(at=(1.2, BACK - .5, .78), turn=20)
props.lantern(power=45, hang=.55, at=(.95, 4.2, 2.8))
props.barrel(top="water", at=(-.18, BACK - .55, 0), scale=.8)
props.tool_rack(at=(2.96, 4.3, 1.9), turn=-90)
props.wagon_wheel(.62, 10, broken=True, paint="983824", at=(2.35, 3.1, 0), turn=-50)
props.chain(sag((-1.5, 3, 2.8), (-.5, 3.2, 2.8), .65), .09)
props.cobweb(.7, "right", at=(2.95, BACK - .1, 2.8))
fill((-1.6, 2.6, 1.9), (1.2, BACK, 1.2), "ffdcb0", 42, .5)

saw = cam.fit(items.segueta(turn=(-84, 0, 8)), room.box("e126segueta.png"), on=0, fill=.93)
# Low light from the door, so that the saw throws its shadow on the bricks behind it.
spot((-.9, 1.4, 1.1), saw.location, "ffdcb0", 90, 16, .9, .15).visible_glossy = False
room.cutout("e126segueta.png", saw)
