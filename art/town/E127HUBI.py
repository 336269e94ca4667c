"""The fork at the warehouse: the jail and the town's end to the left, the smoking mines to the right."""
from kit.studio import *
from town.places.west_end import MINE, grotto_rocks, mine_smoke, west_end

cam = Camera(height=2.4, horizon=160)
foot = cam.on(220, 229)
nature.desert(cam, "town", clear=[(240, 180, 500, 110), (240, 290, 260, 120), (390, 240, 120, 70),
                                  (40, 310, 160, 90)],
              ruts=[[(215, 356), (160, 280), (92, 225), (92, 198), (122, 186)],
                    [(270, 356), (325, 275), (378, 218), (392, 192), (388, 178)]],
              paths=[[(236, 340), (220, 245)]], mesas=[(0, 110, 78)],
              mood=dict(towards=(.68, .66, -.32), clouds=5))
west_end(at=foot)
mine_smoke(cam, foot, 150)
grotto_rocks(cam, cam.at(84, 0, 44).xy.to_3d())
nature.mist(cam, (420, 168, 260, 50), 52, "887860", .2)
nature.boulder(cam.at(96, 0, 40).xy.to_3d(), (2.6, 1.5, 2.5))

props.rails([cam.on(500, 275), cam.on(446, 222), cam.on(420, 198), foot + MINE + Vector((1.5, 0, 0))])
props.ore_cart(at=cam.on(459, 236) + Vector((0, 0, .14)), turn=76)
props.signpost((("MINA", 1),), at=cam.on(316, 246), scale=1.1)
props.water_tower(at=(-10.5, -3.5, 0), legs=2.4)  # out of sight: its shadow falls across the fork
props.well(at=cam.on(-40, 280), turn=25)
props.carcass(at=cam.on(372, 330), turn=-20)
nature.plant(nature.barrel_cactus, cam.on(90, 335), .45)
nature.outcrop(cam.on(510, 356), .9)
