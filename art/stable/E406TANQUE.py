"""The water tank: its pipe comes down past the valve and goes on to the stable, all but one elbow."""
from kit.studio import *
from stable.places.staging import view_of
from stable.places.tank import ELBOW, missing_elbow
from stable.places.yard import TANK, yard

cam, stage = view_of(TANK + ELBOW, (335.5, 247.6), 4, 1.55, focal=330, centre=300)
land = nature.desert(cam, "stable", clear=[(380, 240, 330, 130), (83, 172, 100, 70)],
                     mesas=[(10, 110, 40)], paths=[[(190, 356), (250, 310), (330, 290)]],
                     mood=dict(towards=(-.5, .76, -.4), clouds=5))
grade(contrast=1.06)
fill(cam.at(395, 120, 4.4), cam.at(520, 170, 5.6), "ffe8c8", 34, .6)
for x, y, size in ((330, 298, .5), (268, 306, .2)):
    lump((size * 1.2, size * .6, .004), cam.on(x, y, .012), material("5c4c34", "8c7850", 2), .5, 4, True, 0)
    lump((size, size * .45, .003), cam.on(x, y, .022), material("3c5c68", "7ca0b0", 1.2, .15, bump=.1), .5, 4, True, 0)
with inside(stage):
    tank = yard(tank=dict(wheel=False))["tank"]
    elbow = missing_elbow(at=TANK)
    props.tub(at=TANK + Vector((.3, -1.9, 0)))
nature.scatter(land, nature.flowers, 4, region=(490, 345, 80, 20))
nature.scatter(land, nature.grass, 24, region=(130, 300, 300, 40))

bottle = cam.fit(items.botellon(turn=(0, 84, 24)), room.box("e406botellon.png").part(.06, 0, 1, .86), depth=4.03,
                 fill=.96)
room.cutout("e406botellon.png", bottle)
room.patch("e406tubo.png", show(elbow), hide(part(tank, "chalk")), feather=2)
room.elsewhere("e406valvula.png")
