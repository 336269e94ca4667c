"""The central street: the barber's to the left, the saloon ahead and its dance hall to the right."""
from kit.studio import *
from town.places.central_street import DECK, central_street
from town.places.saloon_bar import back_bar

cam = Camera(height=2.1, horizon=152, at=(0, -18.3))
nature.desert(cam, "town", mesas=[(30, 150, 112), (470, 90, 128)], clear=[(240, 170, 570, 130), (240, 280, 300, 150)],
              ruts=[[(190, 356), (215, 275), (330, 232), (540, 222)]],
              paths=[[(260, 356), (240, 260), (240, 208)], [(225, 270), (110, 232), (62, 210)],
                     [(260, 270), (385, 235), (424, 210)]], mood=dict(towards=(.7, .65, -.3), clouds=2))
central_street()
back_bar(at=(0, 4.4, DECK + .72))
props.counter(4, at=(0, 2.9, DECK))
lamp((0, 2, 2.4), "ffb060", 120, .2)

props.hitching_rail(at=(-3, -3.2, 0))
props.saddle(stand=False, at=(-3.2, -3.2, 1.02))
props.trough(at=(3.1, -3, 0))
props.windmill(10.5, at=(-10.6, 13, 0), turn=25)
props.fence(5, "picket", at=(-12.2, -.5, 0), turn=12)
props.fence(4, "picket", at=(11.8, -.8, 0), turn=-14)
nature.plant(nature.cottonwood, (13.2, 3.5, 0), 7.5)
nature.plant(nature.saguaro, (-11.3, 2, 0), 4.5)

# The brewer's last delivery never got as far as the door.
with group(cam.on(432, 292), -24):
    props.barrel(at=(0, .3, 0))
    props.barrel(top="broken", at=(.68, .1, 0))
    props.barrel(at=(-.55, -.25, .32), turn=(0, 90, 205))
    props.crate(label="LA PERLA", lid=False, at=(.15, -.55, 0), turn=20)
    for x, y, turn in ((-.75, -.85, 30), (-.55, -1, 110), (-.95, -1.05, 250)):
        props.bottle(at=(x, y, .06), turn=(0, 90, turn))
props.street_lamp(power=6, at=cam.on(-20, 300), scale=1.5)
nature.plant(nature.yucca, cam.on(12, 322), .9)
nature.plant(nature.sagebrush, cam.on(-25, 352), .6)
nature.plant(nature.tumbleweed, cam.on(138, 256), .6)
props.water_tower(at=(-13.5, -22.6, 0))  # out of sight: its shadow falls across the road
