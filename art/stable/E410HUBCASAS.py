"""The street of houses: the pedlar's cart, the brass house and the ruined foundry."""
from kit.studio import *
from stable.places.horse_cart import SWING
from stable.places.house_street import flower_bed, house_street
from stable.places.poultry import hen
from stable.places.yard import trees

cam = Camera(height=1.95, horizon=131.6)
land = nature.desert(cam, "stable", clear=[(240, 160, 520, 110), (230, 280, 150, 140)], mesas=[(345, 80, 50)],
                     paths=[[(235, 356), (228, 240), (208, 184)], [(232, 262), (330, 226), (412, 204)]],
                     ruts=[[(215, 356), (180, 256), (90, 216), (-40, 204)]],
                     mood=dict(towards=(-.78, .54, -.32), clouds=5, power=5.6, ambient=.72))
*_, cart = house_street()
props.fence(3, "picket", "e8e0cc", at=cam.on(505, 352), turn=-38, scale=.8)
trees((8.2, 3, 5))
hen("f0e8d8", at=cam.on(322, 252), turn=20)
hen("a05020", at=cam.on(286, 228), turn=170)
flower_bed(cam, (420, 290, 190, 110), "e04828")
flower_bed(cam, (50, 300, 200, 100), "8870d8", 24)
flower_bed(cam, (310, 200, 70, 16), "f8d848")
grade(contrast=1.08)

room.patch("e410abierto.png", move(part(cart, "panel"), turn=SWING), feather=1)
