"""The goldsmith's workshop: the mould on his bench, a bottle on the shelf, and the door of the back room."""
from PIL import ImageEnhance

from kit.studio import *
from stable.places.staging import deepened, turned, view_of
from stable.places.workshop import BENCH, EMBLEM_SCALE, MOULD_TOP, PAPER, cabinet, casting_bench
from stable.places.yard import trees

TURN, RIGHT = 20, 2.05
cam, stage = view_of((0, 0, 0), (200, 187), 5, 1.86, turn=TURN, focal=340)
moods.interior("stable", towards=(-.86, -.02, -.46), power=8, ambient=42)
grade(shafts=.03, contrast=1.08)
nature.Ground(cam, "meadow", level=-.1)
with inside(stage):
    shell(-3.4, RIGHT, 0, 3.2, front=-6.5, mat=wallpaper(*PAPER), wainscot=.95,
          holes=[Door((-.68, .68, 0, 2.05), "glazed", "6e2230", "c8a45c", 58, double=True, wear=.12)],
          right_holes=[Window(y, "c8a45c", (2, 3), glazed=False, size=(1.05, 1.4), sill=1.15) for y in (-2.7, -4)])
    box((5, .1, 3.2), (.6, 2.3, 1.6), wallpaper("4c7478", "88a898", "stripes", .3))
    buildings.floor(-2, 3, .1, 2.3)
    box((5.4, 2.4, .1), (.4, 1.3, 3), plain("6a5644"))
    cabinet(at=(.35, 2.2, 0), scale=.85)
    lamp((.6, .9, 2.2), "ffd098", 75, .2)
    props.rug(2.2, 1.4, at=(-.5, -1.3, .01))
    props.wall_clock(at=(1.3, -.02, 2), scale=1.1)
    props.painting("man", .55, at=(-1.6, -.03, 1.95))
    props.desk(hutch=True, at=(-1.85, -.45, 0))
    props.oil_lamp(16, "3c9060", at=(-1.3, -.6, .78))
    props.stool(at=(-1.7, -1.35, 0))
    props.shelves(1.05, .92, "books", at=(1.42, -.2, 0))
    props.candle(6, at=(1.6, -.22, .92))
    lamp((-.2, -1.5, 2.6), "ffc888", 85, .2)

hollow = cam.on(*room.box("e412emblema.png")[:2], BENCH + MOULD_TOP)
bench = casting_bench(at=hollow.xy.to_3d(), turn=-7)
with inside(bench):
    emblem = items.emblema(hot=True, turn=(-90, 0, 0), scale=EMBLEM_SCALE)
emblem.location += turned(hollow - sum(bounds(emblem), Vector()) / 2, 7)

nook = room.box("e412botella.png")
ledge = cam.on_plane(nook.x, nook.bottom - 4,
                     stage.location + turned((RIGHT - .17, 0, 0), TURN), turned((1, 0, 0), TURN))
with group(ledge, TURN - 90):
    props.wall_shelf(1.1, None, at=(-.15, .15, 0))
    props.wall_shelf(1.1, "crockery", at=(-.15, .15, .68))
bottle = cam.fit(items.bverde(turn=-38), nook, depth=cam.depth(ledge), fill=.88)
spot(cam.at(330, 60, 1.6), ledge + Vector((0, 0, .25)), "ffe0b0", 90, 42, 1)
trees((13, 15, 5), (17, 24, 7), (22, 26, 6))

# Sunlight on top of their own glow would bleach the gold and the liquid.
room.cutout("e412emblema.png", emblem, shadow=0, retouch=deepened(1.1, 1.9, 2.6))
room.cutout("e412botella.png", bottle, shadow=.7,
            retouch=lambda image: ImageEnhance.Color(deepened(1.3, 1.55, 1.3)(image)).enhance(.72))
