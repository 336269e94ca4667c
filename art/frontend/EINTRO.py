"""The story's picture: the hunter leaves the line for the town. All that matters lies below the band of text."""
from frontend.figures import crow, hunter
from frontend.ghost_town import chapel, street
from kit.studio import *

cam = Camera(height=2.4, horizon=214)
line = [(350, 385), (200, 315), (70, 266), (30, 236), (70, 219)]
nature.desert(cam, "town", clear=[(405, 275, 100, 120), (330, 215, 220, 30), (270, 275, 200, 70)],
              paths=[line, [(410, 350), (392, 285), (345, 245), (330, 226)]], path_width=2, swell=0,
              mesas=[(90, 120, 116), (184, 14, 92), (465, 90, 100), (396, 11, 78)],
              mood=dict(clouds=2, towards=(.9, .16, -.25), power=6))
grade(lift=0, contrast=1.1, exposure=.1)
props.rails([cam.on(x, y) for x, y in line], 1.4)
props.telegraph_line([cam.on(x, y) for x, y in ((-70, 300), (-10, 248), (12, 230))])
with group(cam.on(328, 229), -12):
    street(width=11, splay=32)
    chapel(False, at=(0, 34, 0))
    props.windmill(8, at=(-19, 12, 0))
props.water_tower(at=cam.on(140, 240), scale=.85)
hunter(at=cam.on(398, 320), turn=20, scale=1.22)
with group(cam.on(456, 304), -15):
    props.signpost((("MALASUERTE", -1),))
    crow(at=(0, 0, 2.3), turn=190, scale=1.2)
props.buckboard(wrecked=True, at=cam.on(196, 256), turn=15)
nature.plant(nature.tumbleweed, cam.on(338, 292), .55)
nature.plant(nature.prickly_pear, cam.on(505, 348), 1.1)
nature.plant(nature.agave, cam.on(20, 345), .9)
nature.outcrop(cam.on(-25, 325), 1.8)
