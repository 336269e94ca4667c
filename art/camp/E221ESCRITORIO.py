"""The desk's lock: four dials to set like the painting's quills, and a keyhole for the rusty key."""
from PIL import Image, ImageFilter

from camp.places.pay_desk import KEYHOLE, PLAN, dial, pay_desk
from kit.studio import *

cam = PLAN.camera(130, focal=1200)
moods.close_up("camp", indoors=True, towards=(.6, .5, -.62), power=2)
hide(part(pay_desk(), "dials")).keep()
spot(cam.at(-60, -160, 1.9), PLAN.at(240, 120), "ffe0b0", 60, 44, .9, .15)
buildings.floor(-1.5, 1.5, -1, 1)

# The key is seen from above: its bow stands clear, and its bit is entering the hole that it turns about.
rust = material("983c14", "f09440", 60, bump=.6)
with group(PLAN.at(*KEYHOLE, -.04)) as key:
    tube([(x * .0122, 0, .044 + z * .016) for x, z in circle(1, 16)], .0036, rust, closed=True)
    rod((0, 0, .029), (0, 0, -.036), .0046, rust)
    for z in (.025, .017):
        ball((.0085, .0085, .0035), (0, 0, z), rust)
    boxes([((.012, .005, .006), (.008, 0, z)) for z in (-.016, -.029)] + [((.005, .005, .019), (.005, 0, -.0225))],
          rust)
crisp(key)
turning = crisp(dial(at=PLAN.at(240, 130, -.05)))


def outlined(picture):
    """Rust on rust needs a dark edge."""
    edge = Image.new("RGBA", picture.size, (20, 8, 4))
    edge.putalpha(picture.getchannel("A").filter(ImageFilter.MaxFilter(3)))
    return Image.alpha_composite(edge, picture)


room.sprite("e221dial.png", turning, box=(240, 130, 50, 52))
room.sprite("e221llave.png", key, retouch=outlined)
