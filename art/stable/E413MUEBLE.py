"""The back room's cabinet: a parasol left open on the sideboard, and the goldsmith's letter among his wares."""
from kit.studio import *
from stable.places.staging import view_of
from stable.places.workshop import SHELVES, cabinet
from town.places.notes import handwritten

cam, stage = view_of((.28, -.2, SHELVES[1] + .14), (290, 95), 2.3, 1.44, turn=-17, focal=390)
moods.interior("stable", towards=(-.54, .78, -.27), power=4.8, ambient=26)
grade(shafts=.04, contrast=1.1)
with inside(stage):
    shell(-2.3, 2.1, 0, 3.1, front=-4.5, mat=wallpaper("4c7478", "88a898", "stripes", .3), wainscot=.8,
          right_holes=[Window(-2.05, panes=(3, 1), glazed=False, size=(1.7, 1.35), sill=1.45)])
    cabinet(at=(0, -.06, 0))
    props.painting("lady", .4, at=(-.5, -.02, 1.95))
    props.wall_lamp(7, at=(-1.25, -.02, 1.75))
    props.cobweb(.28, "right", at=(1.12, -.34, 2.25))
    lamp((0, -1.6, 2.4), "ffd098", 22, .2)
    with group((.28, -.27, SHELVES[1] + .145), (-14, 0, 8)):
        decal(handwritten("#d4bc8c", "#a01818"), .4, (0, 0, 0), curl=.02)

parasol = cam.fit(items.sombrilla(turn=(-10, -57, -24)), room.box("e413sombrilla.png"), depth=2.22, fill=.9)
room.cutout("e413sombrilla.png", parasol, shadow=.45)
