"""The grotto's mouth, stopped with a boulder. A hollow beside it is just the size of a keg."""
from grotto.places import glyphs, masonry, mouth
from kit.scene import points
from kit.studio import *

cam = Camera(height=1.3, horizon=100)
foot = cam.on(226, 167)
nature.desert(cam, "sands", clear=[(260, 180, 230, 200), room.box("e302cuernos.png")], mood=mouth.DUSK, growth=1.6,
              mesas=[(500, 90, 44), (-20, 70, 30)])
mouth.bluff(cam, foot)

masonry.pillar(.36, (glyphs.face,), at=cam.on(24, 208), turn=(3, -7, 14))
props.bones(7, .3, at=cam.on(452, 250))
props.torch(26, at=foot + Vector((-2.45, -.35, .95)), scale=1.2)
nature.outcrop(cam.on(505, 330), .7)
nature.outcrop(cam.on(-25, 315), .6)
nature.plant(nature.saguaro, (-5.2, 1.6, 0), 3)  # out of sight: its shadow lies across the sand
nature.plant(nature.barrel_cactus, cam.on(112, 322), .2)
for x, y in ((20, 290), (128, 214), (450, 305), (465, 200), (385, 338)):
    nature.plant(nature.grass, cam.on(x, y), .26)



def scorched(boulder):
    """Soot blown over the mouth's floor, its threshold and the foot of the far jamb, painted on the background only
    where the boulder hides it, so that it shows once the boulder is gone."""
    return mouth.soot(cam.project(points(boulder)), 302, edge=3, feather=1.5, grain=4)


def aftermath():
    """What the blast leaves where the boulder stood, all within its outline, so that it shows only once the boulder is
    gone: the boulder's broken pieces thrown across the mouth's floor and threshold, some of them scorched."""
    def place(x, y):
        at = cam.on(x, y)
        return at, lambda px: cam.metres(px, at.y)
    list(mouth.blast_pieces(place))


aftermath()
room.cutout("e302cuernos.png", cam.fit(props.steer_skull(turn=(22, 0, -24)), room.box("e302cuernos.png"), on=0))
boulder = mouth.boulder(cam, foot, room.box("e301roca.png"))
room.background("E302EGRUTA.jpg", retouch=scorched(boulder))
room.cutout("e301roca.png", boulder, shadow=.6)
keg, fuse = mouth.charge(cam, room.box("e302polvora.png"), room.box("e302mecha.png"))
room.cutout("e302polvora.png", keg)
room.cutout("e302mecha.png", fuse)
