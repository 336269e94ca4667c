"""The gang's lair behind the fall: a landing, an unfinished game of cards, and steps going up."""
from grotto.places import airbrush, terrain
from ink import animals
from kit.studio import *

ROCK = "242c40 405064 647484 909898 bcb8a8"
cam, lake, way = Camera(height=1.7, horizon=140), (70, 312, 360, 130), (262, 142, 112, 176)
cave = nature.cavern(cam, foot=[(-70, 270), (60, 240), (170, 232), (262, 230), (400, 240), (550, 290)], height=5,
                     openings=[(way, None)], clear=[(410, 200, 220, 300), (130, 130, 100, 220)],
                     colours=ROCK, moss=.3,
                     floor=dict(hollows=[lake], paths=[[(250, 356), (270, 280), (262, 225)]], path_width=.6),
                     mood=dict(torch=None, cool=.5, ambient=1.2))
nature.pool(cam, lake, splash=(145, 274))
terrain.trickle(cam, 145, 30, 274, 5.6)
nature.stalactites(cam.at(145, -40, 5.6), 1.05, colours=ROCK, wet=True)

foot = cam.on(262, 240)
for i in range(13):
    box((1.75, .5, .2), foot + Vector((.07 * i + U(-.03, .03), .3 * i, .1 + .19 * i)), stone("84766c", "d0c0a8"),
        U(-3, 3), .035)
props.mine_portal(1.85, 2.85, depth=.3, dark=False, at=foot + Vector((0, .1, 0)))
lamp(foot + Vector((.3, 1.5, 2.5)), "ffa0a0", 170, .2)
airbrush.aura((268, 112, 110, 140), "ffb0a0", .3)
props.torch(40, at=foot + Vector((-1.05, -.05, 1.6)))

flag = cam.at(402, 44, 6.2)
rod(flag + Vector((-.75, 0, 0)), flag + Vector((.75, 0, 0)), .03, wood())
for x in (-.6, .6):
    rod(flag + Vector((x, 0, 0)), flag + Vector((x * .6, .2, 2)), .012, cloth("c0a878"))
drape(1.25, 1.45, flag, cloth("903024"), folds=3, depth=.025, ragged=.2)
decal(animals.crow(400, (16, 12, 16)), .95, flag + Vector((0, -.06, -.62)))
table = cam.on(400, 280)
props.round_table(.55, at=table)
props.cards(at=table + Vector((-.1, -.1, .765)))
props.candles(4, 8, at=table + Vector((.2, .15, .765)))
props.bottle(at=table + Vector((-.25, .25, .765)))
props.chair(at=table + Vector((.75, .3, 0)), turn=-60)
props.chair("pine", at=table + Vector((-.75, -.1, 0)), turn=70)
props.rug(2.2, 1.3, at=table + Vector((0, -.2, .04)), turn=-8)
props.hat("sombrero", at=table + Vector((.85, .35, .98)), turn=(20, -15, 0), scale=.85)
props.trunk("7a4428", at=cam.on(505, 312), turn=-30, scale=.85)
props.sack(label="$", at=cam.on(188, 250))
props.crate(label="BANCO", at=cam.on(108, 244), turn=12)
lamp(table + Vector((-.9, -1.2, 1.8)), "ffa050", 260, .15).visible_glossy = False

with group(cam.on(140, 336, -.16), (0, 0, -12), .8):
    for strake in range(4):
        sheet(lambda u, v, low=strake / 4: (1.05 * math.cos(u * math.tau) * (.8 + .2 * (low + v / 4)),
                                            .44 * math.sin(u * math.tau) * abs(math.sin(u * math.tau)) ** .3
                                            * (.5 + .5 * (low + v * .3) ** .6), .42 * (low + v / 4)),
              wood("c8b890" if strake == 3 else "a04430"), steps=(40, 2), thick=.025)
    ball((.85, .26, .03), (0, 0, .13), wood())
    rod((-.6, .1, .3), (1.1, -.25, .5), .02, wood())
    boxes([((.18, .72, .03), (x, 0, .32)) for x in (-.35, .3)], wood())
nature.column(cam.on(-34, 350, -.3), 3.6, .16, colours=ROCK)
nature.crystals(cam.on(16, 238), .6, watts=0)
