"""Inside the wagon, the sun glowing through its canvas: the teamster's bunk, her last letter and her bolt cutters."""
from kit.studio import *
from stable.places.schooner import FLOOR, HALF, schooner, tilt
from stable.places.staging import deepened
from stable.places.yard import trees

cam = Camera(height=FLOOR + 1.28, horizon=98, focal=320, centre=282, at=(.22, 0))
nature.desert(cam, "stable", growth=.4, clear=[(240, 260, 570, 240)],
              mood=dict(towards=(-.85, .12, -.42), power=8, ambient=.6))
grade(vignette=.55, contrast=1.1, saturation=1.02, exposure=.3)
schooner(tail=False)
trees((4, 26, 7))
fill((.7, .2, FLOOR + 1.6), (0, 2.4, FLOOR + .4), "d8e0f4", 24, .8)

with group((0, 0, FLOOR)):
    props.cot("a83c28", at=(-.68, 2.95, 0), turn=-90)
    props.bedroll("48688c", at=(-.68, 2.5, .45), turn=8, scale=.85)
    props.rug(1.9, .8, "8c6030", at=(.12, 1.9, .01), turn=84)
    props.crate((.8, .55, .62), "EL PASO", at=(.5, 3.6, 0), turn=-6)
    props.sack(label="", at=(.78, 3.5, .62), scale=.8)
    props.barrel(at=(.85, 2.95, 0), scale=.8)
    props.basket("b8b848", at=(.8, 1.72, 0))
    props.pan_rack(at=(HALF - .06, 2.1, 1.4), turn=-90, scale=.7)
props.lantern(9, .12, at=tilt(.6, .44, 0, .04))
props.hat("sombrero", at=tilt(.5, .08, 0, .11), turn=(90, 0, 82), scale=.7)
props.harness(at=tilt(.62, .22, 0, .09), turn=60, scale=.7)

chest = cam.at(326, 228, 2.45)
props.trunk("24484c", at=(chest.x + .12, chest.y + .36, FLOOR), turn=-8, scale=(.8, .9, 1.3))
# A dark blanket over the trunk, for the cutters to shine against.
with group((chest.x + .06, chest.y + .36, FLOOR), -8):
    fall = spline([(.2, .7), (.08, .79), (-.1, .79), (-.235, .68), (-.265, .45), (-.27, .12)], 4)
    for left, right, colour in ((-.24, -.2, "b88430"), (-.2, .17, "101828"), (.17, .21, "b88430")):
        loft([[(left, y, z), (right, y, z), (right, y + .005, z - .005), (left, y + .005, z - .005)] for y, z in fall],
             cloth(colour))
props.crate((.5, .3, chest.z - FLOOR), "", at=(chest.x + .06, chest.y - .04, FLOOR), turn=-8)
cutters = cam.fit(items.cizalla(turn=(-10, 0, -8), scale=(1.25, 1, 1)), room.box("e407cizalla.png"), depth=2.42,
                  fill=.98)
crisp(cutters)
spot(cam.at(250, 60, .8), cam.at(320, 196, 2.42), "fff4e0", 48, 22)
room.cutout("e407cizalla.png", cutters, retouch=deepened(1, 1.3, 1.3))

# The letter lies to the right of its spot, clear of the way back.
desk = cam.at(141, 240, 1.7)
props.crate((.66, .5, desk.z - FLOOR), "", at=(desk.x - .08, desk.y + .12, FLOOR), turn=10)
spot(cam.at(260, 0, .9), desk + Vector((0, .12, .08)), "fff0d0", 26, 36)
with group(desk, 14):
    with group((0, 0, .012), (30, 0, 0)):
        box((.42, .3, .025), (0, .15, 0), leather("3c2014"))
        with group((0, .15, .016), (-90, 0, -5)):
            box((.33, .002, .24), (0, 0, 0), paper("fff4d8"))
            for row, words in enumerate((.1, .27, .25, .27, .16)):
                tube([(-.135 + words * i / 24, -.002, .085 - row * .036 + U(-.007, .007)) for i in range(25)], .0022,
                     plain("3c2c28"), steps=2, sides=4)
            cylinder(.022, .006, (.11, 0, -.08), plain("b02018", .4), (90, 0, 0))
    box((.4, .03, .14), (0, .25, .07), leather("3c2014"))
    props.inkwell(at=(-.3, .16, 0))
