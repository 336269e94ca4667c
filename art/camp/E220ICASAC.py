"""The musician's room: his luggage ticket is pinned by the door, and a record leans on the wall behind the bench."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from camp.places.adobe_house import PAPERS, ristra
from ink import clues
from kit.studio import *

PIER, BACK, SEAT = 2.6, 5.2, .4
LIME, DADO = "d8a85c", "58988c"


@model
def guitar():
    half = spline([(0, 0), (.14, .03), (.19, .14), (.12, .3), (.145, .4), (.09, .48), (0, .5)], 4)
    outline = half + [(-x, z) for x, z in half[-2:0:-1]]
    extrude(outline, .09, (0, 0, 0), polished())
    extrude([(x * .94, .012 + z * .95) for x, z in outline], .004, (0, -.048, 0), polished("b06c28", "e8b060"))
    cylinder(.048, .002, (0, -.051, .33), plain("140c08"), (90, 0, 0))
    boxes([((.052, .03, .48), (0, -.048, .62)), ((.075, .02, .14), (0, -.04, .92)),
           ((.13, .015, .025), (0, -.055, .14))], polished("1c100c", "4c2c18"))
    for x in (-.016, 0, .016):
        rod((x, -.066, .14), (x, -.066, .9), .0016, plain("e8dcc0"))


def ticket():
    drawing = clues.luggage_tag((480, 600), (26, 16, 12), side="right", washes=True)
    card = Image.new("RGBA", drawing.size, (240, 228, 196, 0))
    corners = ((32, 3), (88, 3), (116, 28), (116, 147), (4, 147), (4, 28))
    ImageDraw.Draw(card).polygon([(x * 4, y * 4) for x, y in corners], (240, 228, 196, 255))
    return Image.alpha_composite(card, drawing)


cam = Camera(height=1.35, horizon=110)
moods.interior("camp", (-.72, .52, -.42), 10, 42)
grade(shafts=.4)
shell(-2.6, 3, BACK, 2.75, "adobe", LIME, floor=None, ruin=.35,
      right_holes=[Window(3.6, "34608c", bars=True, size=(1.2, 1.2), sill=1)])
buildings.floor(-2.7, 3.1, 1.5, BACK, style="brick", paint="a86844", pitch=.22)
buildings.wall(-1, 3, 0, .8, "adobe", DADO, y=BACK - .05, backed=False, ruin=0)
buildings.wall(-2.6, -.25, 0, 2.75, "adobe", "b86044", y=PIER, ruin=0)
buildings.wall(-2.6, -.25, 0, .95, "adobe", DADO, y=PIER - .03, backed=False, ruin=-.5)
box((.16, .26, 2.75), (-.2, PIER + .06, 1.37), wood(None, "3c2414", "94643c"), bevel=.02)
for i in range(18):
    box((.125, .012, .1), (-.35 - i * .13, PIER - .07, .97), enamel(("34608c", "e0d4b4")[i % 2], .05))
props.bench(1.35, False, "pine", at=(-.88, PIER - .27, SEAT - .46))
ristra(.7, at=(-1.35, PIER - .12, 2.05))
props.jug(at=(-1.3, PIER - .27, SEAT))

card = cam.on_wall(120, 76, PIER - .07)
decal(ticket(), cam.metres(90, PIER - .07), card, (0, -2, 0))
ball(.011, cam.on_wall(120, 22, PIER - .08), brass())

props.iron_bed("b04838", at=(1.85, BACK - .65, 0))
props.rug(1.15, .8, "b8482c", at=(1.55, BACK - .08, 1.8), turn=(90, 0, 0))
props.wall_shelf(.9, None, at=(.4, BACK - .03, 1.35))
boxes([((.06, .03, .55), (.4, BACK - .05, 1.85)), ((.34, .035, .06), (.4, BACK - .05, 1.97))], polished())
props.candles(9, 14, at=(.4, BACK - .18, 1.35))
props.chair("painted 487848", at=(.62, 3.75, 0), turn=-34)
guitar(at=(2.42, BACK - .22, 1.08), turn=(0, 8, 0))
props.rug(1.7, 1, "38607c", at=(1, 2.95, .02), turn=-12)
props.clay_pot(at=(1.62, 2.6, 0), scale=1.1)
props.bunting([(-.1, 2.9, 2.15), (2.9, 4.2, 2.5)], .25, PAPERS)
spot((.3, .7, 2.1), (-.7, PIER, 1.05), "ffe0b4", 95, 70, size=.15)
spot((2.2, 1.8, 2.2), (1.3, 3.8, .9), "ffd49c", 230, 70, size=.2)
# The record stands on the seat and leans back on the wall, turned to the lamp.
record = cam.fit(items.disco(turn=(-20, 0, 22)), room.box("e220disco.png").moved(6, -2), on=SEAT, fill=.76)
low, high = bounds(record)
record.location.y += PIER - .08 - high.y


def leaning(picture):
    """The lamp above the door throws the record's shadow down and to the left on the wall it leans on."""
    picture = items.as_in_bag("disco")(picture)
    solid = picture.getchannel("A").point(lambda alpha: 255 if alpha > 200 else 0)
    shade = ImageChops.offset(solid, -9, 4).filter(ImageFilter.GaussianBlur(3)).point(lambda alpha: alpha * 62 // 100)
    shadow = Image.new("RGBA", picture.size, (20, 12, 10, 0))
    shadow.putalpha(ImageChops.lighter(shade, picture.getchannel("A")))
    return Image.alpha_composite(shadow, picture)

room.cutout("e220disco.png", record, retouch=leaning)
