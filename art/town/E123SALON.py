"""The dance hall: its little stage, and the way through to the back room."""
from kit.studio import *
from town.places.central_street import GILT, WINE, hall_paper, pearl_shell
from town.places.door_machine import VALVE, door_machine, hand_wheel, spot_at

BACK, BOARDS = 5.2, .55
way = room.box("E121DERECHA")
cam = Camera(height=1.65, horizon=way.bottom - 8 - 1.65 * 430 / BACK)
moods.interior("town", towards=(.84, .34, -.4), power=13, ambient=45)
grade(shafts=.25, contrast=1.08, vignette=.4)
left, right, _, top = cam.rect(way.grown(-12), BACK)
stage = (.95, 3.25, BOARDS, 2.75)
# The back room's door stands open into it, and hides from here the pulleys that wait for their belt.
way_in = Door((left, right, 0, top), "panel", "5a3424", frame=.13, open=56)
shell(-2.9, 3.5, BACK, 3.6, mat=hall_paper(), wainscot=1, holes=[way_in, stage],
      left_holes=[Window(y, size=(.9, 1.6), sill=1.1, glazed=False, curtains=WINE) for y in (2.6, 4.2)])
pearl_shell(.3, at=((left + right) / 2, BACK - .1, top + .26))
props.chandelier(.75, 100, at=(-1.15, 3.7, 3.6))

with group((0, 4.3, 0)):  # the back room
    wall(-3.5, 1, 0, 3, "brick", y=5.2)
    buildings.floor(-3.5, .9, 1, 5.2)
    box((4.6, 4.4, .1), (-1.3, 3.2, 3), wood())
    for x in (-3.5, .85):
        box((.1, 4.3, 3), (x, 3.15, 1.5), stone())
    door_machine()
    hand_wheel(.22, at=spot_at(*VALVE, .12))
    props.barrel(at=(-1.75, 3, 0))
    lamp((-.6, 3.3, 2.3), "ffc890", 170, .15)


with group((2.1, BACK, 0)):
    buildings.floor(-1.3, 1.4, -.6, 1.1, BOARDS)
    box((2.7, .06, BOARDS - .03), (.05, -.57, BOARDS / 2 - .02), wood(WINE, wear=.25))
    box((.06, .6, BOARDS - .03), (-1.28, -.3, BOARDS / 2 - .02), wood(WINE, wear=.25))
    box((4, .05, 3), (.75, 1.1, 1.8), material("1c2c58", "30508c", .6, bump=0))
    boxes([((4, 1.1, .05), (.75, .65, 3)), ((.05, 1, 3), (2.6, .6, 1.5))], wood())
    extrude(circle(.36, 18, (0, 0), 60, 300) + circle(.312, 14, (.18, 0), 270, 90)[1:-1], .02, (.2, .8, 2), gold())
    for x, z in ((-.35, 2.2), (.62, 2.25), (-.2, 1.65), (.85, 1.8), (.5, 1.5)):
        extrude([(px * (.035 if i % 2 else .085), pz * (.035 if i % 2 else .085))
                 for i, (px, pz) in enumerate(circle(1, 10))], .01, (x, .9, z), gold())
    for side in (-1, 1):
        drape(.95, 2.25, (side * .72, -.08, 2.8), cloth("a02428"), folds=6, depth=.07, gather=side)
        buildings.post(2.35, GILT, brackets=(), at=(side * 1.22, -.14, BOARDS))
    drape(2.5, .4, (0, -.2, 2.9), cloth("8c1c22"), folds=14, ragged=.2)
    buildings.sign("DOÑA PERLA", 2.3, .34, "24383c", GILT, at=(0, -.22, 3))
    for i in range(6):
        pearl_shell(.13, at=(-1.1 + i * .45, -.56, BOARDS))
    spot((-.7, -1.9, 2.9), (0, .3, 1.3), "ffd8a0", 330, 42)
    props.stool(at=(-.2, .1, BOARDS))

props.bunting([(-2.9, 5, 3.2), (-1, 5.05, 3.4), (.9, 5, 3.3)], .3)
props.painting("lady", .62, at=(-2.05, BACK - .03, 2))
props.wall_lamp(12, at=(-1.55, BACK - .02, 1.85))
props.chair(at=(-2.1, 4.7, 0), turn=15)
props.chair(fallen=True, at=(-1.75, 3.6, 0), turn=60)
props.round_table(at=(1.25, 2.45, 0))
props.cards(at=(1, 2.55, .76), turn=20)
props.candle(0, at=(1.5, 2.55, .76))
props.rug(1.3, 2.2, at=((left + right) / 2 + .05, 4.1, 0))
