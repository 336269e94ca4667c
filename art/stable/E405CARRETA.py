"""The blasting cart, propped on blocks where it lost a wheel. Its jammed door slides up on a coil of fuse."""
from kit.studio import *
from stable.places.powder_cart import LINTEL, powder_cart
from stable.places.yard import rails, trees
from stable.places.staging import view_of

# The eye is level with the name board's lower edge, so that it runs straight along the foot of the door's cover.
cam, stage = view_of((0, 0, LINTEL), (160, room.box("e405cpuerta.jpg").bottom), 3.15, LINTEL, turn=27, focal=380)
land = nature.desert(cam, "stable", clear=[(250, 195, 370, 320)], mesas=[(20, 90, 30)],
                     ruts=[[(-40, 330), (200, 262), (400, 200), (540, 160)]],
                     mood=dict(towards=(-.72, .6, -.3), power=5.4, ambient=.72, clouds=3))
grade(contrast=1.07)
nature.mist(cam, (240, 95, 800, 50), 14, "fff4e4", .35)
with inside(stage):
    cart = powder_cart()
    props.wagon_wheel(.45, 80, True, "d8a040", at=(2.35, -.95, .02), turn=-20)
rails((-9, 9), (-3, 11.5), (4, 12.5), (11, 11))
trees((6.5, 15, 6), (11, 19, 7), (-9, 16, 6.5), (3, 24, 7))
nature.scatter(land, nature.flowers, 7, region=(490, 300, 70, 90))
nature.scatter(land, nature.grass, 14, region=(240, 350, 560, 20))

fuse = cam.fit(items.mecha(turn=(-14, 0, 20)), Box(172, 147, 54, 54), depth=3.33, fill=1)
room.cutout("e207mecha.png", fuse)
room.sprite("e405puerta.png", part(cart, "door"))
room.cover("e405barra.png", part(cart, "right runner"))
room.cover("e405cpuerta.jpg")
