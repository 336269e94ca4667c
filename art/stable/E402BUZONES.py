"""The four mailboxes, whose doors drop open; the pipe's elbow turns up in the green one."""
from kit.studio import *
from stable.places import letterboxes as mail
from stable.places.staging import view_of
from stable.places.yard import MAIL, yard

cam, stage = view_of(MAIL + Vector((0, 0, mail.EYE)), (mail.CENTRE, mail.HORIZON), mail.DISTANCE, mail.EYE,
                     focal=mail.FOCAL, centre=mail.CENTRE)
land = nature.desert(cam, "stable", clear=[(200, 170, 420, 130)], mesas=[(20, 150, 30)],
                     paths=[[(-40, 260), (200, 235), (320, 190), (385, 140)]], path_width=2,
                     mood=dict(towards=(-.7, .62, -.34), power=5.4, ambient=.75, clouds=1))
grade(contrast=1.08, vignette=.42)
with inside(stage):
    row = yard()["mail"]
nature.scatter(land, nature.flowers, 7, region=(240, 350, 560, 20))
cam.focus(mail.DISTANCE, 3)

for letter, colour in zip("rbgv", ("rojo", "blanco", "gris", "verde")):
    room.patch(f"e402{colour}.png", move(part(row, f"{letter} door"), turn=(132, 0, 0)))
elbow = cam.fit(items.tuberia(turn=(0, 0, 12)), room.box("e402empalme.png"), depth=mail.DISTANCE + .03, fill=.96)
with group(cam.at(317, 219, mail.DISTANCE + .1)):
    ball((.11, .085, .03), (0, 0, -.01), cloth("a8844c"))
room.cutout("e402empalme.png", elbow, over="e402verde.png")
