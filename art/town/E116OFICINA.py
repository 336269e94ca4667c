"""The hotel's office: the abacus on its sideboard, the manager's writing slope, and the door of the guest room."""
from ink import emblems
from kit.studio import *
from town.places.abacus import PX, abacus, beads_to_the_right, luggage_tag
from town.places.office import ABACUS, ABACUS_SCALE, blotter, office

cam = Camera(height=1.85, horizon=47)
office()
grade(shafts=.08, contrast=1.08)
nature.Ground(cam, level=-.1)
nature.horizon(cam, [(222, 50, 30)])
nature.plant(nature.saguaro, cam.on(258, 82), 3.6)
props.fence(5, at=cam.on(230, 98))
counter = abacus(at=ABACUS, scale=ABACUS_SCALE)
# Solved, the abacus springs its drawer as far as the picture's edge allows, and the suitcase's tag stands up in it.
SPRUNG = .06
with inside(counter):
    tag = luggage_tag(at=(-.005, -.098, .094), turn=(-12, 0, 8), scale=.43)

with group((-.02, 3.3, 0)):
    props.desk(scale=(.88, 1, 1))
    with group((-.04, -.04, .92), (32, 0, 0)):
        box((.74, .5, .04), (0, 0, 0), polished())
        box((.66, .43, .01), (0, 0, .02), blotter())
        # The manager keeps his pad in a folder, shut, its sheets showing only their feet: from here nobody can
        # tell whether they have been rubbed with coal.
        for x, y, turn in ((-.04, -.035, 7), (.05, -.02, -6)):
            box((.42, .35, .002), (x, y, .028 + x * .01), paper("f4e8c8"), turn)
        with group((0, .04, .036), -1):
            rounded((.5, .36, .012), (0, 0, 0), leather("5a2418"), .006)
            rod((-.25, -.18, .002), (-.25, .18, .002), .011, leather("3c140c"))
            tooling = gold()
            for x, y, w, d in ((0, -.15, .42, .006), (0, .15, .42, .006), (-.21, 0, .006, .3), (.21, 0, .006, .3)):
                box((w, d, .002), (x, y, .006), tooling)
            decal(emblems.badge(128, emblem=emblems.dollar, washes=True), .1, (0, .01, .0075), (-90, 0, 0))
    box((.7, .2, .17), (-.04, .06, .86), polished())
    props.oil_lamp(16, "3c8058", at=(.52, .12, .78))
    props.inkwell(at=(-.52, -.12, .78))
props.rug(2.3, 1.2, "5c3828", at=(.1, 2.85, 0), turn=4)
props.armchair("6c2428", at=(-1.62, 2.5, 0), turn=60)
spot((-.6, 1.6, 2.7), (-.6, 3.6, .9), "ffdcb0", 150, 66)

room.patch("e116aresuelto.jpg", show(tag), move(part(counter, "drawer"), by=(0, -SPRUNG, 0)),
           *(move(bead, by=(80 * PX, 0, 0)) for bead in beads_to_the_right(counter)), feather=1)
