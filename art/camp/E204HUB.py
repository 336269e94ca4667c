"""The camp's yard: the chained gate, the smoking street, the cabin, and the water cart across the way to the mines."""
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

from camp.places import log_cabin, tool_yard
from camp.places.diggings import SLATE, SOOT, diggings, smokestack
from camp.places.houses import houses, street_arch
from camp.places.water_cart import tunnel, water_cart
from kit.studio import *

PUDDLE = (392, 296, 120, 34)
cam = Camera(height=3.3, horizon=107)
diggings(cam, (.66, .58, -.42), 2,
         clear=[(250, 170, 140, 80), (100, 160, 220, 100), (420, 230, 240, 130), (410, 135, 110, 60)],
         ruts=[[(215, 356), (240, 250), (262, 180), (270, 160)]], scorched=[(274, 155, 110, 9)], hollows=[PUDDLE],
         paths=[[(225, 270), (160, 228), (118, 196)], [(258, 190), (320, 164), (410, 154)]],
         mesas=[(40, 150, 66), (460, 120, 74)])

gate = tool_yard.yard_gate((3.5, .6))
with inside(gate):
    chain = tool_yard.gate_chain()
    tool_yard.tool_yard(at=(-3.4, 1, 0))
    with group((3.1, .15, 0), 80):
        wall(0, 6, 0, 2.15, "iron", "5c8484", ruin=0)
tool_yard.PLAN.stand(gate, (256, 151), room.box("e204cadena.png").moved(1, -1), .38, 14)
cabin = log_cabin.PLAN.stand(log_cabin.log_cabin(), (298, 180), room.box("e204maderos.png"), .17, -10)
# From across the yard a door ajar is a hairline: swung a little further, the lit room shows beside it as it does
# on the cabin's own step.
move(part(cabin, "door"), turn=38).keep()
smokestack(at=cam.on(196, 122))
nature.smoke(cam, 196, 60, 100, 94, drift=1.2, colours=SOOT)
houses(at=cam.on(275, 149), scale=.56)
for x in (243, 303):
    nature.smoke(cam, x, 118, 70, 44, density=.3)
street_arch(at=cam.on(275, 172))
grade(haze_distance=1600)
nature.pool(cam, PUDDLE, colours="28343c 446070 7c9ca4 a8bcb8", glow=.15)
tunnel(cam, 388, 246, 42)

props.headframe(8, at=cam.on(490, 140), turn=8)
props.freight(at=cam.on(-8, 250), turn=24)
props.campfire(at=cam.on(142, 292), scale=.85)
props.bench(1.2, False, at=cam.on(102, 268), turn=35, scale=.8)
nature.smoke(cam, 142, 275, 70, 7.7, colours="70685c a89c84 e0d0a8", density=.4)
nature.outcrop(cam.on(500, 362), 1.4, colours=SLATE)
nature.outcrop(cam.on(-25, 362), 1.7, colours=SLATE)


@room.overpaint
def daylight(sheet, at):
    """The tunnel comes out in the open: its far mouth shows the pit head."""
    view = Image.open(game.ROOT / "assets/Graficos/E207MINAS@2.jpg").crop((410, 130, 700, 450))
    view = ImageEnhance.Brightness(view.resize((58, 64), Image.LANCZOS)).enhance(1.35).convert("RGBA")
    mouth = Image.new("L", view.size)
    ImageDraw.Draw(mouth).polygon(((3, 61), (6, 42), (5, 26), (13, 11), (27, 4), (42, 8), (52, 22), (52, 40), (55, 61)),
                                  255)
    view.putalpha(mouth.filter(ImageFilter.GaussianBlur(1.3)))
    sheet.alpha_composite(view, tuple(round(value) for value in at(368, 193)))


def grounded(picture):
    """The cart takes its shadow with it."""
    shadow = Image.new("RGBA", picture.size, (16, 14, 22, 0))
    ImageDraw.Draw(shadow).ellipse((14, picture.height - 52, picture.width - 10, picture.height - 8), (16, 14, 22, 170))
    return Image.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(5)), picture)


def drilled_hole():
    hole = Image.new("RGBA", (72, 72), (232, 204, 148, 0))
    ImageDraw.Draw(hole).ellipse((4, 4, 68, 68), (232, 204, 148, 255))
    ImageDraw.Draw(hole).ellipse((12, 10, 60, 58), (14, 12, 14, 255))
    return hole.resize((18, 18), Image.LANCZOS)


cart = cam.fit(water_cart(turn=-14), room.box("e204carrito.png").moved(0, -2), on=0, fill=.96)
room.sprite("e204carrito.png", cart, retouch=grounded)
room.flat("e204agujero.png", drilled_hole())
room.cutout("e204cadena.png", chain)
room.cutout("e204maderos.png", part(cabin, "planks"))
