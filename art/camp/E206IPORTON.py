"""The tool yard, left in the middle of a repair: the oil on the fitter's bench, and his mallet on a sheeted crate."""
from PIL import Image, ImageDraw, ImageFilter

from camp.places.diggings import diggings, smokestack
from camp.places.ironwork import flywheel
from camp.places.tool_yard import BENCH, tool_yard
from kit.scene import points
from kit.studio import *

CRATE = .42
cam = Camera(height=1.45, horizon=100)
diggings(cam, (.6, .7, -.36), 6, clear=[(230, 260, 140, 110), (400, 200, 220, 120)], mesas=[(60, 140, 80)],
         paths=[[(330, 356), (320, 270), (200, 200), (150, 170)]])
tool_yard()
smokestack(at=(-2, 75, 0))
props.rails([cam.on(-50, 300), cam.on(70, 225), cam.on(150, 170)])
flywheel(.42, at=cam.on(488, 318, .2), turn=(-62, 0, -25))
props.barrel(top="water", at=cam.on(-22, 345), scale=.8)


def tarpaulin(u, v):
    x, y = (u - .5) * 1.15, (v - .5) * 1
    over = math.hypot(max(0, abs(x) - .36), max(0, abs(y) - .29))
    fold = over * .14 * math.sin(math.atan2(y, x) * 13)
    return max(-.37, min(.37, x)) + x * (over * .3 + fold), max(-.3, min(.3, y)) + y * (over * .3 + fold), -over


with group(cam.on(227, 240, CRATE).xy.to_3d(), -8):
    props.crate((.66, .52, CRATE - .03), "")
    sheet(tarpaulin, cloth("2c5458"), (0, 0, CRATE), steps=(60, 60))



def on_the_bench(fill):
    """The can stood on the bench's boards, as large as its picture leaves room for once it is down on them."""
    can = cam.fit(items.aceite(), room.box("e206aceite.png"), depth=4.7, fill=fill)
    can.location.z += BENCH - bounds(can)[0].z
    return can


room_for = room.box("e206aceite.png")
for fill in (.94, .9, .86, .82, .78):
    oil = on_the_bench(fill)
    if cam.box_of(oil).bottom <= room_for.bottom - 1.5:
        break
    remove(oil)
mallet = cam.fit(items.martillo(turn=(-90, 0, 76)), room.box("e206martillo.png"), on=CRATE, fill=.96)


def standing(picture):
    """Under the shed's roof the sun casts little, so the can's foot gets the dark ring of what rests on a board."""
    cloud = points(oil)
    foot = cam.project(cloud[cloud[:, 2] < BENCH + .012])
    k = picture.width / room_for.width
    left, right = (foot[:, 0].min() - room_for.left) * k, (foot[:, 0].max() - room_for.left) * k
    level = (foot[:, 1].max() - room_for.top) * k
    ring = Image.new("RGBA", picture.size, (20, 14, 10, 0))
    ImageDraw.Draw(ring).ellipse((left - 1.5 * k, level - 2.5 * k, right + 2.5 * k, level + 1.2 * k), (20, 14, 10, 150))
    return Image.alpha_composite(ring.filter(ImageFilter.GaussianBlur(k)), picture)


room.cutout("e206aceite.png", oil, shadow=1.6, retouch=standing)
room.cutout("e206martillo.png", mallet)
