"""The story's picture: the hunter leaves the line for the town. All that matters lies under the band of text."""
from frontend.figures import crow, hunter
from frontend.ghost_town import chapel, street
from kit.studio import *

cam = Camera(height=2.3, horizon=196)
line = [(330, 385), (190, 305), (60, 250), (20, 218), (60, 201)]
figure = (392, 250, 90, 140)
nature.desert(cam, "town", clear=[figure, (270, 205, 260, 20), (250, 265, 200, 70)],
              paths=[line, [(400, 345), (372, 262), (300, 225), (268, 208)]],
              path_width=2, swell=0, mesas=[(70, 120, 104), (160, 14, 84), (455, 90, 92), (388, 11, 70)],
              mood=dict(clouds=2, towards=(.9, .16, -.25), power=6.5))
props.rails([cam.on(x, y) for x, y in line], 1.4)
props.telegraph_line([cam.on(x, y) for x, y in ((-70, 290), (-15, 230), (5, 212))])
with group(cam.on(268, 212), -4):
    street(width=12, splay=32)
    chapel(False, at=(1, 34, 0))
    props.windmill(9, at=(17, 12, 0))
props.water_tower(at=cam.on(112, 228))
hunter(at=cam.on(378, 322), turn=16, scale=1.36)
with group(cam.on(450, 292), -15):
    props.signpost((("MALASUERTE", -1),))
    crow(at=(0, 0, 2.3), turn=190, scale=1.3)
props.steer_skull(at=cam.on(455, 312), turn=-20)
props.carcass(at=cam.on(215, 262), turn=15)
nature.plant(nature.tumbleweed, cam.on(296, 268))
nature.plant(nature.prickly_pear, cam.on(505, 345), 1.2)
nature.plant(nature.agave, cam.on(20, 345), .9)
nature.outcrop(cam.on(-25, 325), 1.8)
