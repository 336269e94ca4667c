"""The back room's cabinet: a parasol left open on the sideboard, and the goldsmith's letter among his wares."""
from kit.scene import points
from kit.studio import *
from stable.places.staging import view_of
from stable.places.workshop import COUNTER, SHELVES, cabinet
from town.places.notes import handwritten

STRIPES = "1c2840 a87828 1c2840 28585c 48887c 28585c 1c2840 6c2c24 1c2840 1c2840 1c2840".split()


@model
def serape(width):
    """Laid across the sideboard, its fringed end hanging down the front."""
    def cloth_at(x, along):
        fall = max(0, along - .6)
        return x, -min(along, .6) - .035 - min(fall, .012) - fall * .07 * (1 + math.sin(x * 26)), COUNTER + .004 - fall

    stripes = STRIPES + STRIPES[::-1]
    step = width / len(stripes)
    for index, colour in enumerate(stripes):
        left = index * step - width / 2
        sheet(lambda u, v: cloth_at(left + u * step, v * .84), cloth(colour), steps=(2, 28))
        for x in (left + step * .25, left + step * .75):
            rod(cloth_at(x, .84), cloth_at(x + U(-.008, .008), .89), .005, cloth("b8a070"), top=.002)


cam, stage = view_of((.28, -.2, SHELVES[1] + .14), (290, 95), 2.3, 1.44, turn=-17, focal=390)
moods.interior("stable", towards=(-.54, .78, -.27), power=4.8, ambient=26)
grade(shafts=.04, contrast=1.1)
with inside(stage):
    shell(-2.3, 2.1, 0, 3.1, front=-4.5, mat=wallpaper("4c7478", "88a898", "stripes", .3), wainscot=.8,
          right_holes=[Window(-2.05, panes=(3, 1), glazed=False, size=(1.7, 1.35), sill=1.45)])
    cabinet(at=(0, -.06, 0))
    serape(.95, at=(-.62, -.06, 0))
    props.painting("lady", .4, at=(-.5, -.02, 1.95))
    props.wall_lamp(7, at=(-1.25, -.02, 1.75))
    props.cobweb(.28, "right", at=(1.12, -.34, 2.25))
    lamp((0, -1.6, 2.4), "ffd098", 22, .2)
    with group((.28, -.27, SHELVES[1] + .145), (-14, 0, 8)):
        decal(handwritten("#d4bc8c", "#a01818"), .4, (0, 0, 0), curl=.02)

# Leant against the wall with its crook on the sideboard, so that it stands clear of the way back.
parasol = cam.fit(items.sombrilla(turn=(0, -30, -20)), room.box("e413sombrilla.png").part(.3, .02, 1, 1),
                  depth=cam.depth(cam.on(140, 218, COUNTER)), fill=.92)
parasol.location.z += COUNTER + .004 - points(parasol)[:, 2].min()
room.cutout("e413sombrilla.png", parasol, shadow=.9)
