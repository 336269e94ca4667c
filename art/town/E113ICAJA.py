"""The cellar's box, holding the drill and the medium key. Its background is the trough's."""
from PIL import Image, ImageEnhance, ImageFilter

from kit.studio import *
from town.places.open_box import open_box


def polished_up(picture):
    """Brighter, over a soft shadow that lifts it from the boards."""
    shadow = Image.new("RGBA", picture.size, "#100804")
    shadow.putalpha(picture.getchannel("A").filter(ImageFilter.GaussianBlur(2)))
    return Image.alpha_composite(shadow, ImageEnhance.Brightness(picture).enhance(1.22))


room.background(None)
cam = open_box(upside_down=True)
drill = cam.fit(items.taladro(turn=(-86, 0, 6)), room.box("e113taladro.png"), on=.004, fill=.9)
key = cam.fit(items.llavem(turn=(-86, 0, -36), scale=(1.25, 1.25, 1)), room.box("e113llave.png"), on=.004, fill=.9)
room.cutout("e113taladro.png", drill, retouch=polished_up)
room.cutout("e113llave.png", key, retouch=polished_up)
