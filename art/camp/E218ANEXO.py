"""The annex where the miners were paid, and the desk that is still locked."""
from camp.places.parlour import annex_paper
from camp.places.pay_desk import fittings, pay_desk, pigeonholes
from kit.studio import *

WALL = 4.35
cam = Camera(height=1.75, horizon=60)
moods.interior("camp", (.82, .38, -.42), 13, 150)
grade(shafts=.1, contrast=1.14, vignette=.28)
window = Window(-1.05, panes=(2, 2), glazed=False, size=(.75, 1.1), sill=1.05)
shell(-2.3, 2.7, WALL, mat=annex_paper(), wainscot=.8, holes=[window],
      left_holes=[Window(2.5, glazed=False, size=(1.2, 1.3), sill=1.1)])
nature.Ground(cam, level=-.5)
nature.horizon(cam, mesas=[(110, 60, 26)])
props.headframe(at=cam.on(132, 100, -.5), scale=.6, turn=20)
props.curtains(1.05, 1.3, "b87830", at=(-1.05, WALL - .06, 2.3))
props.rug(1.9, .8, "602820", at=(.3, 2.98, .005), turn=-5)
props.wall_clock(at=(-1.98, WALL - .01, 2.1), scale=.9)
foot = cam.at(302, 0, 3.44).xy.to_3d()
desk = pay_desk(at=foot)
pigeonholes(at=(foot.x + .07, WALL, 1.33))
top = Vector((foot.x + .07, WALL - .13, 1.725))
props.oil_lamp(22, "58987c", at=top + Vector((.6, 0, 0)))
props.books(.4, at=top + Vector((-.5, 0, 0)))
props.inkwell(at=top + Vector((.25, 0, 0)))
props.balance(at=top + Vector((-.02, 0, 0)), scale=.8)
props.shelves(.9, 2.2, "books", 1, "pine", at=(1.95, WALL - .04, 0))
props.coat_rack("8c4c30", at=(-2.05, 3.55, 0), scale=.9)
spot((-.2, 1.8, 2.5), (-1.4, 4, .8), "ffc888", 150, 60, size=.2)
props.armchair("a87028", at=(-1, 3.6, 0), turn=38, scale=.92)
spot((.9, 2, 2.5), (2, 4.2, 1), "ffd8a0", 170, 50, size=.2)
spot((-1.9, 2.3, 2.3), (.1, 3, 0), "ffe0a8", 240, 36, .3, .03)
props.crate((.6, .45, .45), "S.L.", at=(1.72, 3.25, 0), turn=-20)
props.book_pile(5, at=(1.72, 3.25, .45))
for x, count in ((-1.45, 9), (-1.2, 5)):
    props.book_pile(count, at=(x, 4.05, 0))
spot((-.4, 1.2, 2.6), foot + Vector((0, .2, .7)), "ffdca8", 150, 50, size=.2)
spot((.2, 2.2, 2.5), top - Vector((0, 0, .15)), "ffd49c", 70, 55, size=.2)
fill((1.2, 2, 1.2), (1.72, 3.25, .3), "ffd8a0", 8, .5)

# Under the lid, the well holds what its close-up shows; the rope and the flute, which are taken, lie only there.
with group(foot):
    fittings()

# The raised lid is foreshortened to stay within its picture.
room.patch("e218abierto.jpg", move(part(desk, "lid"), turn=(-118, 0, 0), scale=(1, .45, 1)), feather=2)
