"""The pedlar's cart. Behind the scrambled picture on its chest lie the bellows."""
from kit.studio import *
from stable.places.horse_cart import PANEL, SWING
from stable.places.house_street import CART, CART_TURN, flower_bed, house_street
from stable.places.staging import turned, view_of

cam, stage = view_of(CART + turned(PANEL, CART_TURN), (205, 137.6), 3.85, 1.68, turn=-22, focal=385)
land = nature.desert(cam, "stable", clear=[(260, 190, 400, 220)], ruts=[[(-40, 250), (200, 285), (520, 345)]],
                     mood=dict(towards=(-.55, .78, -.3), clouds=5, power=5.2, ambient=.75))
with inside(stage):
    *_, cart = house_street()
flower_bed(cam, (45, 322, 170, 65), "8870d8", 20)
cam.focus(3.9, 1.6)
grade(contrast=1.08)

bellows = cam.fit(items.soplador(turn=(-40, 0, -22)), room.box("e413soplador.png").moved(-4, 2.5), depth=3.94, fill=.85)
with inside(cart):
    rounded((.7, .3, .1), Vector(PANEL) + Vector((0, .22, -.29)), cloth("1c4850"))
glint = lamp(cam.at(222, 122, 3.7), "ffe0b0", 1.2)
room.patch("e414abierto.jpg", move(part(cart, "panel"), turn=SWING), feather=1.5)
room.cutout("e413soplador.png", bellows, show(glint), over="e414abierto.jpg", shadow=0)
