"""The smithy's front: a bolted door, and a heavy sash above a bench on which a jack can stand."""
from kit.studio import *
from town.places.smithy import smithy

DEPTH, EYE = 4.5, 1.45
door = room.box("e125abierto.jpg")
cam = Camera(height=EYE, horizon=292.5 - EYE * 430 / DEPTH)
foot = cam.at(door.x, 0, DEPTH).xy.to_3d()
nature.desert(cam, "town", growth=.6, clear=[(240, 170, 470, 330)], mood=dict(towards=(.72, .6, -.36), clouds=2))
shop = smithy(furnished=True, at=foot)
props.tub(at=cam.on(505, 350))
nature.plant(nature.grass, cam.on(188, 304), .3)
nature.plant(nature.flowers, cam.on(-10, 325), .45)
props.cobweb(.5, at=foot + Vector((-2.56, -.05, 3.2)))


def jack_part(name, box):
    """One part of the jack, stretched over the box in which the game moves it."""
    jack = items.gata()
    remove([part(jack, other) for other in ("body", "screw", "lever") if other != name])
    return cam.fit(jack, box, depth=DEPTH - .25, fill=1, stretch=True)


screw, lever = room.box("e125barra.png"), room.box("e125palanca.png")
body = jack_part("body", (screw.x, 188.5, 24, 40))
pivot = cam.at(lever.left, lever.y, DEPTH - .4)
lug = [rod(cam.at(screw.x + 2, lever.y, DEPTH - .36), pivot, .03, enamel("b03020", 0)), ball(.04, pivot, brass())]

room.patch("e125abierto.jpg", move(part(shop, "door"), turn=84))
room.sprite("e125ventana.png", part(shop, "sash"))
room.cover("e125cventana.jpg")
room.sprite("e125barra.png", jack_part("screw", screw.grown(-.4)))
room.sprite("e125palanca.png", jack_part("lever", lever.part(.01, .05, .97, .56)))
room.sprite("e125jack.png", [body, *lug])
