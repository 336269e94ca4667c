"""The hotel street: the cellar's gate on the left, the hotel on the right, and between them the way to the saloon."""
from kit.studio import *
from town.places.bodega import GATE, bodega
from town.places.central_street import central_street
from town.places.hotel import hotel

DEPTH, EYE = 13.8, 2.1
gate = room.box("e112abierto.jpg")
cam = Camera(height=EYE, horizon=gate.y - (EYE - GATE[3] / 2) * 430 / DEPTH)
nature.desert(cam, "town", clear=[(190, 180, 400, 150), (230, 290, 300, 130)],
              ruts=[[(262, 356), (226, 250), (204, 204), (199, 186)]],
              paths=[[(230, 290), (150, 262), (104, 245)], [(240, 270), (320, 232), (356, 208)]],
              mesas=[(455, 90, 52), (205, 70, 84)], mood=dict(towards=(.5, .78, -.36), clouds=1))
# The gate is drawn narrower, towards the right of its box, to keep its lower left clear of the back arrow.
store = bodega(lit=True, gate=(-.42, 1, 0, GATE[3]), at=cam.at(gate.x, 0, DEPTH).xy.to_3d(), turn=14)
with inside(store):
    props.barrel(at=(-1.9, -.6, 0))
    props.barrel("broken", at=(-2.7, -.8, 0))
    nature.vines((-4.2, -.2, 4.1), (-1.7, -.2, 4.1), 1.3, 16)
hotel(at=cam.at(362, 0, 29).xy.to_3d(), turn=-20)

central_street(at=cam.at(205, 0, 54).xy.to_3d())
props.bunting([(-2.9, 15, 4), (1, 25.5, 7.2)], .5)
props.street_lamp(power=6, at=cam.on(250, 222))

# Beyond the hotel the town gives out: a wire fence, a dead wind pump and the desert.
props.windmill(at=cam.on(462, 200))
for x, y, turn in ((412, 226, -62), (462, 243, -48), (535, 262, -30)):
    props.fence(3.6, "wire", at=cam.on(x, y), turn=turn)
props.carcass(at=cam.on(375, 292), turn=-20)
nature.plant(nature.saguaro, cam.on(512, 236), 4.4)
nature.plant(nature.tumbleweed, cam.on(408, 240), .8)
nature.outcrop(cam.on(505, 345), 1)
props.wheelbarrow(None, at=cam.on(10, 318), turn=30)
props.water_tower(at=(-9, -3, 0), legs=3)  # out of sight: its shadow darkens the foreground

# The leaf with the lock swings well back, its bolts drawn out of the keepers; the other, seen edge-on from here,
# less, so that both show.
room.patch("e112abierto.jpg", move(part(store, "door"), turn=76), move(part(store, "door2"), turn=-55),
           hide(part(store, "tongues")))
