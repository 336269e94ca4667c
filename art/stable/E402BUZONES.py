"""The four mailboxes, whose doors drop open; the pipe's elbow turns up in the green one."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter
from scipy.spatial import ConvexHull

from kit.scene import points
from kit.states import applied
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
# Far off, a box is only seen shut. Close up, each opened one shows its inside in the light that falls into it: the
# sleeve that makes its walls, floor and roof, and its back, in its own paint gone dull, never a black hole.
for letter, paint in mail.PAINTS.items():
    inside_paint = {plain("2c2826"): enamel(shade(paint, .7), .12, 4), plain("282420"): enamel(shade(paint, .58), .2, 4),
                    plain("242220"): wood(None, "3c2c1c", "8c7458", scale=3)}
    for obj in family(part(row, f"{letter} door").parent):
        if obj.type == "MESH" and obj.active_material in inside_paint:
            obj.active_material = inside_paint[obj.active_material]
nature.scatter(land, nature.flowers, 7, region=(240, 350, 560, 20))
cam.focus(mail.DISTANCE, 3)


def daylight(door):
    """What the open doorway lets in, cast from just inside it so that it lights only the inside of the box."""
    low, high = bounds(door)
    middle, ahead = (low + high) / 2, (door.parent.matrix_world.to_3x3() @ Vector((0, 1, 0))).normalized()
    return fill(middle + ahead * .03, middle + ahead * .4, "fff0dc", .7, min(high.x - low.x, high.z - low.z) * .8)


def drop_door(file, door):
    """The pictures overlap, so each keeps only its own door and doorway, and cannot paint over a neighbour's."""
    box, dropped = room.box(file), move(door, turn=(132, 0, 0))
    light = daylight(door)
    shut = cam.project(points(door))
    with applied([dropped]):
        clouds = [shut, cam.project(points(door))]

    def trimmed(image):
        mask = Image.new("L", image.size)
        for cloud in clouds:
            corners = (cloud[ConvexHull(cloud).vertices] - (box.left, box.top)) * 2
            ImageDraw.Draw(mask).polygon([tuple(corner) for corner in corners], 255)
        mask = mask.filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.GaussianBlur(.7))
        image.putalpha(ImageChops.multiply(image.getchannel("A"), mask))

    room.patch(file, dropped, show(light), retouch=trimmed)


for letter, colour in zip("rbgv", ("rojo", "blanco", "gris", "verde")):
    drop_door(f"e402{colour}.png", part(row, f"{letter} door"))
elbow = cam.fit(items.tuberia(turn=(0, 0, 12)), room.box("e402empalme.png").moved(0, 1), depth=mail.DISTANCE + .04,
                fill=.98)
room.cutout("e402empalme.png", elbow, over="e402verde.png")
