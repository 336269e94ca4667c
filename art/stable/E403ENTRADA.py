"""The front of the stable, whose doors swing in on the pump."""
from kit.studio import *
from stable.places.barn import DOOR
from stable.places.poultry import hen
from stable.places.staging import view_of
from stable.places.yard import BARN, yard

middle = BARN + Vector((0, 0, (DOOR[2] + DOOR[3]) / 2))
cam, stage = view_of(middle, room.box("e403abierto.png"), 7.4, 1.5, turn=-27, focal=345)
land = nature.desert(cam, "stable", clear=[(240, 190, 480, 190), (385, 300, 190, 90)],
                     paths=[[(170, 356), (205, 295), (238, 262)]], path_width=2.4,
                     mood=dict(towards=(-.58, .76, -.34), power=5.4, ambient=.75, clouds=1))
grade(contrast=1.06)
with inside(stage):
    barn = yard(barn=dict(furnished=True))["barn"]
with inside(barn):
    props.hay_bale(at=(2.15, -.6, 0), turn=-8)
    props.pitchfork(at=(3.15, -.5, 0))
    props.harness(at=(-1.88, -.1, 2.45))
    props.barrel("water", at=(-3.3, -.6, 0))
    props.milk_can(at=(-2.3, -.45, 0))
    props.straw(4, 2.4, 60, at=(0, -1.1, .02))
    hen("f0e8d8", at=(2.15, -.6, .42), turn=10)
    spot((1.2, 1.5, 2.6), (-.5, 4.5, .5), "ffdca0", 900, 75)
    lamp((1, 5.5, 2.2), "ffd090", 140, .3)
hen("f0e8d8", at=cam.on(140, 282), turn=165)
hen(at=cam.on(282, 300), turn=25)
props.wheelbarrow("straw", at=cam.on(392, 322), turn=28)
nature.scatter(land, nature.flowers, 6, region=(10, 335, 110, 40))

room.patch("e403abierto.png", move(part(barn, "door"), turn=84), move(part(barn, "door2"), turn=-72))
