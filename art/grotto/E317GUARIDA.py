"""The gang's lair behind the fall: a landing, an unfinished game of cards, and steps going up."""
from grotto.places import airbrush, boat, terrain
from ink import animals
from kit.studio import *

ROCK = "242c40 405064 647484 909898 bcb8a8"
cam, lake, way = Camera(height=1.7, horizon=140), (100, 314, 410, 130), (262, 142, 112, 176)
cave = nature.cavern(cam, foot=[(-70, 270), (60, 240), (170, 232), (262, 230), (400, 240), (550, 290)], height=5,
                     openings=[(way, None)], clear=[(410, 200, 220, 300), (130, 130, 100, 220)],
                     colours=ROCK, moss=.3,
                     floor=dict(hollows=[lake], paths=[[(350, 356), (310, 280), (262, 225)]], path_width=.6),
                     mood=dict(torch=None, cool=.5, ambient=1.2))
nature.pool(cam, lake, splash=(145, 274))
terrain.trickle(cam, 145, 30, 274, 5.6)
nature.stalactites(cam.at(145, -40, 5.6), 1.05, colours=ROCK, wet=True)

foot = cam.on(262, 240)
for i in range(13):
    tread = foot + Vector((.05 * i + U(-.03, .03), .3 * i, .17 + .19 * i))
    box((2.3, .5, .06), tread, stone("a89888", "e0d0b8"), U(-2, 2), .02)
    boxes([((.56, .4, .14), tread + Vector((x * .58 + i % 2 * .2 - .1, .02, -.1))) for x in (-1.5, -.5, .5, 1.5)],
          stone("484458", "847c84"), bevel=.02)
props.mine_portal(1.85, 2.85, depth=.3, dark=False, at=foot + Vector((0, .1, 0)))
lamp(foot + Vector((.3, 1.5, 2.5)), "ffa0a0", 170, .2).visible_glossy = False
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
nature.boulder(cam.on(500, 316), (.7, .55, .5), colours=ROCK)  # the corner stays bare of anything that could be taken
# The gang's takings, stacked against the wall as stores are: the bank's crate with a blank one on it.
stores = cam.on(108, 244)
props.crate(label="BANCO", at=stores, turn=12)
props.crate(label="", at=stores + Vector((.02, .04, .5)), turn=4, scale=.9)
lamp(table + Vector((-.9, -1.2, 1.8)), "ffa050", 260, .15).visible_glossy = False

boat.skiff(at=cam.on(196, 318, -.16), turn=(5, 0, 16), scale=.72)
bollard = cam.on(306, 300)
rod(bollard, bollard + Vector((0, 0, .42)), .06, wood())
props.rope(sag(bollard + Vector((0, 0, .32)), cam.on(280, 308) + Vector((0, 0, .3)), .14))
spot(cam.at(120, 120, 2), cam.on(200, 310), "ffd0a0", 170, 50, .7, .2).visible_glossy = False
nature.column(cam.on(-34, 350, -.3), 3.6, .16, colours=ROCK)
nature.crystals(cam.on(16, 238), .6, watts=0)
