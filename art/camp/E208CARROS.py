"""The winding car's four levers, and the locker with the driver's boots."""
from camp.places.brake_car import HINGES, LOCKER, PLAN, brake_car, lever
from camp.places.diggings import diggings, vent
from kit.studio import *

SHALE = "141a24 28303c 404854 545058 7c6444"
cam = PLAN.camera(horizon=130, focal=620)
diggings(cam, (.66, .6, -.42), 0, clear=[(250, 220, 420, 150)], mesas=[])
nature.cliff(cam, [(-70, -60), (200, -60), (380, -30), (470, 30), (520, 110), (560, 130)], 222, colours=SHALE, block=.7)
car = brake_car(levers=False)
props.lantern(power=5, at=PLAN.at(212, 118, .3))
props.ore_heap(.3, "40404c", at=cam.on(110, 322))
vent(cam, 492, 335, .3, 90)


def clear_of_levers(picture):
    """The open locker is drawn over the first two levers, and must leave them alone."""
    picture.paste((0, 0, 0, 0), (0, 0, 174, picture.height))
    picture.paste((0, 0, 0, 0), (0, 0, picture.width, 30))
    picture.paste((0, 0, 0, 0), (322, 0, picture.width, 82))


boots = cam.fit(items.botas(), room.box("e208botas.png").moved(-2, 1), depth=6.26, fill=.98)
box((LOCKER[1] - LOCKER[0], .3, .06), PLAN.at(230, 191, .16), wood())
room.sprite("e208palanca.png", lever(at=PLAN.at(*HINGES[0][:2], -.01)), hide(car), box=(137.62, 140.25, 52, 128))
for cover in ("e208ca.png", "e208cb.png"):
    room.cover(cover, part(car, "gearbox"))
room.patch("e208abierto.png", move(part(car, "locker"), turn=(112, 0, 0)), retouch=clear_of_levers)
room.cutout("e208botas.png", boots, over="e208abierto.png")
