"""The saloon's back room: a machine that wants a belt bars the door to the stable yard."""
from PIL import Image, ImageChops, ImageFilter

from kit.studio import *
from stable.places.poultry import hen
from stable.places.yard import yard
from town.places.door_machine import EYE, FRONT, HORIZON, belt_loop, door_machine, hand_wheel, slab, spot_at
from town.places.notes import handwritten

BACK = 5.2
cam = Camera(height=EYE, horizon=HORIZON)
land = nature.desert(cam, "stable", clear=[(240, 260, 600, 250), (355, 100, 110, 90)],
                     paths=[[(350, 200), (362, 120), (350, 86)]], mesas=[(395, 60, 26)],
                     mood=dict(towards=(.74, .42, -.52), power=3.8))
spot((-2.75, 3.35, 1.9), (-.4, 4.05, 0), "ffe0b0", 520, 40, .3)
grade(shafts=.2, floor=.04, contrast=1.08, vignette=.42)
left, right, _, top = cam.rect(room.box("e121abierto.jpg").grown(-4.5), BACK + .03)
door = Door((left, right, .03, top), "plank", "b8a070", "8c7858", frame=.09)
shell(-2.9, 2.9, BACK, 3, "brick", holes=[door], left_holes=[Window(3.35, size=(1.3, 1.2), sill=1.25, glazed=False)],
      floor=None)
buildings.floor(-3, 3, -1, BACK + .1, .05, mat=wood(None, "2c2018", "80684c"), pitch=.24)
fill(cam.at(200, 40, .6), cam.at(240, 120, 5), "b4b8cc", 170, 1.6)
spot((-.6, 2.6, 2.6), (.1, BACK, 1.2), "ffc890", 560, 75, .8, .1)
machine = door_machine()

with group((6.2, 27, 0), -13):
    yard()
hen("b8642c", True, at=cam.on(366, 140), turn=20)
hen("f0e8d8", at=cam.on(338, 116), turn=170)
for region in ((392, 125, 24, 70), (318, 110, 20, 40)):
    nature.scatter(land, nature.flowers, 14, region=region)

props.barrel(at=(2.5, 4.7, .05))
props.crate(label="LA PERLA", at=(2.3, 3.75, .05), turn=-14)
props.crate(label="", lid=False, at=(2.34, 3.77, .55), turn=6, scale=.8)
props.harness(at=(2.55, BACK - .05, 2.15))
props.keg(at=(1.4, 2.8, .05), turn=-40, scale=1.2)
props.firewood(.9, at=(-2.55, 4.2, .05), turn=70)
props.rug(1.75, .72, "7c3424", at=(.1, 3.08, .05), turn=-5)
props.lantern(power=55, at=(2.4, 4.6, .95))
props.sack_pile(2, at=(1.75, 3.7, .05), turn=-70, scale=.8)
props.straw(1.6, 1, 60, at=(1.3, 4.7, .05))

letter = decal(handwritten("#f8e4d0", "#b82430"), .4, (0, 0, 0), (-52, 0, 10), curl=.04, shine=.15)
cam.fit(letter, room.box("POP09"), on=.055, fill=.9)
props.book_pile(2, at=letter.location.xy.to_3d() + Vector((0, .25, .05)), turn=10, scale=1.4)

# Four bolts tied into one grille; their tips rest in staples beyond the door.
with group() as bars:
    for y in (82, 113, 144, 175):
        rod(spot_at(290, y, -.1), spot_at(402, y, -.1), .04, steel(2))
        rod(spot_at(402, y, -.1), spot_at(408, y, -.1), .04, steel(2), top=.012)
    for x in (318, 342, 366, 390):
        slab(x - 3, 75, x + 3, 182, -.05, .02, iron(.25))
        for y in (82, 113, 144, 175):
            ball(.022, spot_at(x, y, -.045), brass(), sides=10)
for y in (82, 113, 144, 175):
    slab(404.5, y - 8, 415, y + 8, -.12, .13, iron(.2))

with group() as belt:
    inner, outer = ([spot_at(x, y, .115).xz for x, y in belt_loop(beyond)] for beyond in (-2, 4))
    extrude(outer, .03, (0, FRONT - .115, 0), leather("7c4018"), holes=[inner])
    for x, y in belt_loop(2.2)[::2]:
        ball(.007, spot_at(x, y, .133), plain("f0dcb0"), sides=6)


def shadowed(picture):
    """A shadow that slides with the bars."""
    shadow = Image.new("RGBA", picture.size, (14, 8, 10, 0))
    cast = ImageChops.offset(picture.getchannel("A"), 1, 6).filter(ImageFilter.GaussianBlur(2))
    shadow.putalpha(cast.point(lambda alpha: alpha * .55))
    return Image.alpha_composite(shadow, picture)


room.patch("e121abierto.jpg", door.opened(62), feather=3)
room.sprite("e121barras.png", bars, retouch=shadowed)
room.cover("e121cbarras.jpg")
room.sprite("e121banda.png", belt, hide(part(machine, "pulleys")))
room.cover("e121cbanda.png", part(machine, "pulleys"))
# Painted on the camera's axis, so that it turns without wobbling.
valve = hand_wheel(cam.metres(19.5, 4.4), at=cam.at(240, HORIZON, 4.4))
room.sprite("e406valvula.png", valve, box=(240, HORIZON, 41, 41))
