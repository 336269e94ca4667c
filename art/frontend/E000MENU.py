"""The menu: the crow against a rising moon, above the logo; the town lies low under the rows."""
from PIL import Image

from frontend.figures import crow
from frontend.ghost_town import chapel, street
from frontend.night import night
from frontend.wordmark import wordmark
from kit.studio import *

cam = Camera(height=1.5, horizon=264)
land = night(cam, moon=(112, 98, 66), mesas=((30, 110, 56), (440, 110, 176), (362, 15, 166), (250, 70, 26)))
street(lit=True, splay=30, width=13, at=(19, 72, 0), turn=-16)
chapel(True, at=(26, 102, 0), turn=-20)
props.windmill(10, at=(41, 84, 0))
props.water_tower(5, at=(5, 92, 0))
nature.mist(cam, (340, 262, 520, 40), 112, "c888a0", .6)

bark = material("14101c", "382c34", 4, bump=1)
for bough, girth in ((((-30, 370), (-22, 260), (-34, 170), (-12, 70), (-28, -40)), (.2, .15, .13, .09, .06)),
                     (((-30, 190), (10, 158), (60, 156), (112, 143), (160, 140), (200, 112), (232, 104)),
                      (.08, .055, .042, .036, .026, .015, .003)),
                     (((160, 140), (186, 146), (204, 138)), (.016, .01, .002)),
                     (((196, 116), (198, 92), (214, 72)), (.012, .008, .002)),
                     (((-14, 76), (20, 40), (62, 26), (96, -4), (150, -14)), (.06, .04, .028, .016, .003)),
                     (((60, 27), (92, 26), (122, 14)), (.016, .01, .002)),
                     (((18, 157), (30, 126), (22, 104)), (.022, .013, .002))):
    roughen(tube([cam.at(x, y, 3) for x, y in bough], girth, bark, steps=14, sides=12), .016, 9)
crow(at=cam.at(112, 139, 3), turn=-8, scale=1.65)
fill(cam.at(190, 20, 4), cam.at(112, 110, 3), "ffd8a0", 30, .5)
for x, y, depth in ((272, 62, 30), (314, 40, 38), (330, 68, 48)):
    crow(True, at=cam.at(x, y, depth), turn=(U(-35, 35), 25, 180), scale=1.8)
logo = Image.new("RGBA", (532, 268))
logo.paste(wordmark(490), (0, 6))
room.flat("e000logo.png", logo)
