"""The jail's padlock: three dials under a cross, on the studded door."""
from kit.studio import *
from town.places.jail import DIALS, PAINT, dial, padlock

DEPTH, SIZE = 2.1, .3
cam = Camera(height=1.2, horizon=170, focal=100 * DEPTH / SIZE)
moods.close_up("town", towards=(.55, .66, -.5), power=4.2, clouds=2)
grade(vignette=.5)
nature.Ground(cam, "dirt")
first = room.box("e131dial.png")
middle = cam.at(first.x - DIALS[0][0], first.y + DIALS[0][1], DEPTH)
padlock(at=middle, scale=SIZE)

DOOR = DEPTH + .2
edge = cam.on_wall(412, 0, DOOR).x
wall(edge - 1.6, edge, .3, 2.1, "planks", PAINT, y=DOOR, ruin=0, pitch=.25, mat=wood(PAINT, wear=.4, scale=1.8))
for i in range(5):
    rounded((.6, .3, .35), (edge + .32, DOOR + .08 + U(-.01, .01), .5 + i * .36), stone("a08c70", "dcc8a4", 2), .025)
for y in (42, 318):
    a, b = cam.on_wall(-70, y, DOOR - .02), cam.on_wall(404, y, DOOR - .02)
    box((b.x - a.x, .03, .17), (a + b) / 2, iron(.22, 3))
    for x in range(-20, 400, 66):
        ball((.028, .018, .028), cam.on_wall(x, y, DOOR - .036), metal("8c8c90", .35, amount=.25, scale=4))
staple = cam.on_wall(214, 22, DOOR - .1)
ring(.085, .024, staple, iron(.25, 3), (0, 90, 14))
box((.16, .02, .22), cam.on_wall(212, 32, DOOR - .04), iron(.3, 3))
anchor = cam.on_wall(468, 40, DOOR - .12)
props.chain(sag(cam.on_wall(268, 72, DOOR - .12), anchor, .13), .13)
ring(.06, .018, anchor + Vector((.03, 0, .04)), iron(.3, 3), (80, 0, 0))
ball(.04, anchor + Vector((.04, .03, .1)), iron(.3, 3))
box((1, .02, 2), (edge + .4, DOOR + .06, 1.2), plaster("4c4034"))

room.sprite("e131dial.png", crisp(dial(at=cam.at(first.x, first.y, DEPTH), scale=SIZE * .99)))
