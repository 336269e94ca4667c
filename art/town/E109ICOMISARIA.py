"""Sheriff Tull's office as he left it: rifles gone from the rack, and the typewriter guarding his drawer."""
from kit.studio import *
from town.places.sheriff import BLUE, WHITE
from town.places.typewriter import DESK_TOP, desk, typewriter

BACK = 4.7
cam = Camera(height=1.5, horizon=45)
moods.interior("town", towards=(.82, .3, -.42), power=9, ambient=36)
grade(shafts=.07, contrast=1.12, vignette=.4, floor=.06)
lamp((.9, 2.9, 2.35), "ffc488", 85, .2)
nature.Ground(cam, level=-.1)
shell(-2.5, 2.7, BACK, 3, "plaster", WHITE, wainscot=.85, trim=wood(BLUE), ruin=.3,
      holes=[Window(cam.rect((100, 28, 74, 76), BACK), "6a3020", bars=True)],
      left_holes=[Window(1.75, "6a3020", bars=True, size=(1.2, 1.1), sill=1.4),
                  Window(3.7, "6a3020", bars=True, size=(.9, .9), sill=1.6)])
nature.horizon(cam, [(90, 60, 30)])
props.rug(2.7, 1.9, "6a3a2c", at=(0, 2.9, 0), turn=4)
table = desk(at=cam.on(234.75, 176, DESK_TOP).xy.to_3d())
typewriter(at=cam.on(281, 161, DESK_TOP), turn=-6, scale=1.45)
props.oil_lamp(16, "3c8858", at=cam.on(122, 152, DESK_TOP))
props.book_pile(3, at=cam.on(180, 150, DESK_TOP), turn=15)
props.mug(at=cam.on(358, 156, DESK_TOP), scale=1.3)
props.chair(at=(-.42, 3.6, 0), turn=-25, scale=1.1)
props.stove(at=(-2.05, 4.05, 0))
props.coffee_pot(at=(-2.05, 4.05, 1))
props.coat_rack(at=(2.3, 4.2, 0))
props.spittoon(at=cam.on(438, 200))
for kind, x, y, width in (("wanted", 180, 40, .4), ("cuervo", 232, 34, .56), ("notice", 284, 44, .36)):
    props.poster(kind, width, at=cam.on_wall(x, y, BACK - .03))

# The gun rack: five places, and nothing left in them but a broom.
with group(cam.on_wall(368, 62, BACK - .03)):
    buildings.sign("", .95, 1.15, "4a3020", trim="6a3020")
    for z in (-.5, .25):
        box((.95, .12, .04), (0, -.08, z), polished())
    for i in range(6):
        rod((i * .17 - .425, -.04, .29), (i * .17 - .425, -.2, .3), .014, brass())
    props.broom(at=(.17, -.32, -.5), scale=.72)
props.cobweb(.6, "right", at=(2.68, BACK - .05, 2.3))

room.patch("e109gaveta.png", move(part(table, "drawer"), by=(0, -.37, 0)))
for file, thing in (("e109pistola.png", items.revolver(turn=(-66, -14, 0))),
                    ("e109estrella.png", items.estrella(turn=(-52, 0, 0)))):
    room.cutout(file, cam.fit(thing, room.box(file), on=.702, fill=.96), over="e109gaveta.png", occluded=False)
