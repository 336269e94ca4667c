"""The stable yard at sunrise: the gate to the wagon camp, the tank, the stable, the cart and the mailboxes."""
from kit.studio import *
from stable.places.poultry import hen
from stable.places.schooner import schooner
from stable.places.yard import trees, yard

cam = Camera(height=2.6, horizon=118)
land = nature.desert(cam, "stable", mesas=[(60, 120, 34), (450, 130, 44)],
                     clear=[(240, 140, 500, 90), (350, 240, 130, 130)],
                     ruts=[[(215, 356), (175, 255), (75, 200), (40, 170), (48, 140), (70, 124)]],
                     paths=[[(205, 300), (235, 220), (286, 174)], [(250, 205), (350, 190), (440, 184)]],
                     path_width=1.9, mood=dict(towards=(-.66, .7, -.25), power=6, ambient=.72, clouds=1))
grade(contrast=1.08)
yard()
trees((7, -3.4, 4.2))  # out of sight: its shadow dapples the road
schooner(at=cam.on(42, 146), turn=50)
nature.mist(cam, (240, 140, 800, 36), 27.5, "fff4e4", .4)
props.trough(at=cam.on(160, 192), turn=8)
props.wheelbarrow("straw", at=cam.on(478, 262), turn=25)
props.milk_can(at=cam.on(228, 178))
for x, y, colour, turn in ((236, 262, "f0e8d8", 20), (196, 236, "b8642c", 170), (258, 232, "b8642c", -25)):
    hen(colour, at=cam.on(x, y), turn=turn, scale=1.1)
props.fence(3, paint="e8e0cc", at=cam.on(-10, 352), turn=-35)
nature.scatter(land, nature.flowers, 9, region=(400, 335, 240, 40))
nature.scatter(land, nature.grass, 18, region=(360, 290, 170, 16))
