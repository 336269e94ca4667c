"""The storehouse's roof: a barred hatch, and the windmill's belt hung up beside its idle pulley."""
from grotto.places import harvest, mouth, terrain
from grotto.places.storehouse import MUD, TEAL, inner_ladder
from kit.studio import *

cam = Camera(height=1.15, horizon=52)
moods.sands(**{**mouth.DUSK, "towards": (.95, .22, -.15), "power": 6.4})  # low, so that it rakes across the boards
land = nature.Ground(cam, "sand", level=-4.2, flat=40)
nature.horizon(cam, [(20, 90, 40), (330, 50, 22)])
nature.scatter(land, nature.saguaro, 14, near=40, far=170)

near, far = cam.at(206, 102, 4.2), cam.at(206, 44, 5)
left, right = near.x - 1.13, near.x + 1.13
buildings.floor(-5, 5, .6, 6.4, 0, "boards", holes=[(left, right, near.y, far.y)], pitch=.19, ruin=0,
                mat=wood(None, "3c342e", "a09078"))
buildings.wall(-5, 5, 0, .36, "adobe", MUD, y=6.2)
roughen(rounded((10, .4, .16), (0, 6.3, .4), plaster(MUD), .07), .02)
buildings.wall(left, right, 0, near.z - .04, "adobe", MUD, y=near.y, ruin=.5)
soot = wood(None, "080608", "2c1c18")
buildings.wall(left, right, -1, far.z - .03, "planks", y=far.y - .04, backed=False, ruin=0, mat=soot)
for x in (left, right):
    extrude([(near.y + .1, 0), (far.y, 0), (far.y, far.z - .04), (near.y + .1, near.z)], .06, (x, 0, 0), soot, 90)
    rounded((.14, .2, near.z - .04), (x, near.y + .06, near.z / 2 - .02), plaster(MUD))
lamp((near.x + .3, 4.55, .25), "ffb040", 44, .1)
inner_ladder(7, at=(near.x, 4.82, -.3), scale=(.85, .7, .68))

rise = far - near
run, slope = math.hypot(rise.y, rise.z), (math.degrees(math.atan2(rise.z, rise.y)), 0, 0)
with group(near, slope):
    boxes([((2.46, .1, .09), (0, y, -.03)) for y in (-.03, run + .03)] +
          [((.11, run, .09), (x, run / 2, -.03)) for x in (-1.17, 1.17)], wood(None, "30221a", "86664a"))
    for x in (-1.04 + i * .16 for i in range(14)):
        for y, way in ((0, 1), (run, -1)):
            long = U(.04, .12) + .2 * abs(x) ** 3
            extrude([(-.07, 0), (.07, 0), (.07, long * way), (.02, long * way * .6), (-.02, long * way * 1.3),
                     (-.07, long * way * .5)], .02, (x, y, 0), wood(TEAL, wear=.7), (-90, 0, 0))
    with group() as hatch:
        boxes([((.153, run, .04), (-1.04 + i * .16, run / 2, .035), U(-.4, .4)) for i in range(14)], wood(TEAL))
        for side in (-1, 1):
            for y in (.2, run - .22):
                extrude([(side * x, z) for x, z in ((1.12, -.06), (1.12, .06), (.5, .035), (.42, .08), (.3, 0),
                                                    (.42, -.08), (.5, -.035))], .02, (0, y, .065), iron(.4),
                        (-90, 0, 0))
            ring(.085, .016, (side * .14, run * .42, .075), brass())
        box((.025, run, .01), (0, run / 2, .056), plain("181010"))
        for x, y in ((-.62, .5), (.7, .46)):
            tube([(x, y - .2, .057), (x + .03, y - .05, .057), (x - .02, y + .05, .057), (x + .02, y + .2, .057)],
                 .007, plain("201814"), steps=1)

peg = room.box("e314banda.png")
board = cam.rect(peg.grown(5), 4.3)
buildings.wall(*board, "boards", "8c8c84", y=4.3, wear=.3)
for x in board[:2]:
    beam((x + (x - 1.66) * .3, 4.25, 0), (x - (x - 1.66) * .2, 4.4, 2.6), .1, wood())
beam((board[0] - .1, 4.25, .1), (board[1], 4.3, board[2]), .06, wood())
rod((1.66, 4.5, 0), (1.66, 4.5, 2.6), .03, iron())
props.gear(.3, at=(1.72, 4.1, .31))
props.gear(.17, "rust", at=(1.3, 4.08, .2))
belt = cam.fit(items.banda(turn=(22, 6, 0)), peg, wall=4.29)
for x, y in ((384, 58), (430, 62)):
    rod(cam.on_wall(x, y, 4.3), cam.on_wall(x, y, 4.3) + Vector((0, -.2, .02)), .022, iron())

# The windmill's main, on its way across the roof to the assayer's barrel.
props.pipe_run([(1.66, 4.3, .09), (1.15, 3.3, .09), (.75, 2.05, .09), (-2.4, 1.85, .09)], .042, "copper")
for x in (-.75, -.15, .45):
    box((.1, .24, .05), (x, 2 + x * .06, .025), wood(), U(-8, 8))
    ring(.048, .01, (x, 2.003 + x * .0635, .09), iron(), (0, 90, 0))
for x, y, radii in ((90, 168, (.9, .35, .16)), (470, 140, (1, .6, .25))):
    terrain.drift(radii, cam.on(x, y, -.02))
nature.plant(nature.tumbleweed, cam.on(492, 236), .5)
for x, y in ((330, 180), (446, 262), (4, 240)):
    nature.plant(nature.grass, cam.on(x, y), .17)
box((right - left, .06, .05), (near.x, near.y - .03, .015), wood())
flue = [cam.at(x, y, 4.9) for x, y in ((14, 154), (14, 62), (38, 40), (38, 8))]
props.pipe_run(flue, .08, "copper")
cylinder(.2, .15, cam.at(38, 6, 4.9), copper(), top=.02)
props.crow("peck", at=cam.on(250, 200), turn=170, scale=.7)
harvest.spread(harvest.chilli, "b81408 d83010 780c0c", 300, (.95, .85), "1c6870", at=cam.on(182, 228), turn=9)
harvest.spread(harvest.cob, "f0c030 f0c030 e8d890 584078", 46, (.72, .9), "30407c", at=cam.on(318, 214), turn=-7)
props.clay_pot(at=cam.on(-6, 190), scale=.9)
props.clay_pot(broken=True, at=cam.on(490, 310), scale=.7)
props.corrugated(.5, 1.2, 89, "487880", at=cam.on(330, 326, .02), turn=84, scale=.6)  # Tin over a leak.

# The lookout kept watch from here: his bedrolls by the flue, his hat on a nail, his coffee pot and lantern on a crate.
props.bedroll("9a4430", at=cam.on(78, 176), turn=-6, scale=1.3)
props.bedroll("3e5468", at=cam.on(70, 160), turn=5, scale=1.15)
props.crate((.5, .4, .36), label="", at=cam.on(500, 150), turn=-12)
props.coffee_pot("4a4038", at=cam.on(488, 146, .36), turn=30)
props.lantern(10, colour="5a3a28", at=cam.on(510, 150, .36), turn=-20)
props.hat("cowboy", "5a4434", at=cam.on_wall(470, 112, 4.3) + Vector((0, -.12, 0)), turn=(80, 0, 8))
room.cutout("e314compuerta.png", hatch, shadow=0)
room.cutout("e314banda.png", belt)
