"""The saloon's swing doors, from under its balcony."""
from kit.studio import *
from town.places.central_street import DECK, SWING_DOORS, saloon
from town.places.saloon_bar import NICHES, SHELF, back_bar
from town.places.bottles import SHELVES, row

DEPTH, YAW, EYE = 5.3, -9, DECK + 1.5
doors = room.box("E120ISALON")
cam = Camera(height=EYE, horizon=doors.y - 8 - (EYE - sum(SWING_DOORS[2:]) / 2) * 430 / DEPTH, yaw=YAW, centre=doors.x,
             at=(DEPTH * math.sin(math.radians(YAW)), -DEPTH * math.cos(math.radians(YAW))))
moods.town(towards=(.66, .72, -.2))
nature.Ground(cam)
saloon()

with group((.7, 4.4, DECK + .57)):  # low enough for the doors to hide the middle niche
    back_bar()
    for shelf, x in zip(SHELVES, NICHES):
        if shelf != "middle":  # which goes down in the end, and stays behind the doors from here
            row(shelf, (6, 3, 5, 2, 1, 4), at=(x, .05, SHELF))
props.counter(4, at=(.6, 2.9, DECK))
wall(-4, 4, 0, 4, "sheet", mat=wallpaper("6a2428", "a05c3c"), y=4.8)
lamp((.3, 2, 2.5), "ffb060", 170, .2)
lamp((-.2, -1.2, 2.75), "ffc890", 14, .2)

props.hat("sombrero", at=(-2.05, -.8, DECK + .5), turn=(14, 0, 24), scale=.8)
props.cards(at=(2.5, -.55, DECK + .9))
props.cobweb(.55, "right", at=(1.3, -1.7, 3.28))
props.straw(5, 1.2, 24, at=(0, -.9, DECK))
for x, z in ((1.02, 1.5), (1.12, 1.36), (.99, 1.22), (-1.05, 1.3), (-1.16, 1.52)):  # bullet holes
    lump((.03, .008, .026), (x, -.034, DECK + z), plain("c8a878"), turn=0)
    ball((.015, .008, .015), (x, -.04, DECK + z), plain("100804"))
