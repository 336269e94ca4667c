"""The potter's one room: her kiln, her drying boards, her clay bin, and the wheel where she left the crucible."""
from PIL import Image, ImageChops, ImageFilter

from kit.studio import *
from stable.places.potter_cabin import BLUE, clay_bin, drying_boards, kiln, ristra
from stable.places.staging import view_of

cam, stage = view_of((0, 0, 1.5), (240, 112), 1, 1.5, turn=-20, focal=360)
moods.interior("stable", towards=(-.62, .72, -.3), power=13, ambient=60)
grade(shafts=.15, contrast=1.14, exposure=.1)
nature.Ground(cam, "meadow", level=-.1)

with inside(stage):
    window = dict(trim=BLUE, panes=(2, 2), glazed=False, size=(.85, .85), sill=1.1)
    shell(-2.3, 2.6, 3.6, 2.4, "plaster", "f4e4c4", floor=None, ceiling="rafters", front=-2.2, ruin=-.6,
          wainscot=.75, trim=wood(BLUE),
          holes=[Window(1.2, **window)], right_holes=[Window(1.6, **window), Window(-.3, **window)])
    buildings.floor(-2.4, 2.7, -2.2, 3.7, 0, "stone", "b0704c", pitch=.24)
    kiln(at=(-.8, 3.6, 0))
    with group((-2.28, 2.1, 0), 90):
        drying_boards(1.7, (.45, .95, 1.45))
    clay_bin(at=(-1.3, 1.65, 0), turn=32)
    props.stool(at=(-.35, 1.3, 0))
    for x, y, size in ((-.75, 1.05, 1), (-.55, .95, .8)):
        props.clay_pot(at=(x, y, 0), scale=size * .6)
    for x, y in ((-.15, 3.3), (.15, 3.35)):
        props.sack(label="", at=(x, y, 0), scale=.8)
    props.table(1.3, .6, at=(1.2, 3.2, 0))
    for x, scale in ((.75, .75), (1.2, .5), (1.55, .85)):
        props.clay_pot(at=(x, 3.2, .78), scale=scale)
    for x, y, length in ((-1.7, 2.23, .6), (.35, 2.23, .55), (.6, 2.23, .4)):
        ristra(length, at=(x, y, 2.25))
    for x in (-1.1, 1.2, 1.45):
        nature.vines((x, 2.23, 2.2), (x + .06, 2.23, 2.2), .45, 9, "48583c 80946c c0c898")
    spot((2.3, 1.2, 1.9), (-2.2, 2.2, .7), "fff0cc", 420, 42)
    fill((.6, .8, 1.9), (1.3, 3.3, .7), "ffe0b0", 26, .6)
    lamp((-.5, 1.6, 2), "ffd8a8", 45, .3)
nature.plant(nature.cottonwood, (9.5, 14, 0), 3.6)


@model
def kick_wheel(height):
    """A potter's wheel in its frame, the head `height` above the floor."""
    oak = wood(None, "3c2818", "94683c", scale=2)
    cylinder(.22, .04, (0, 0, height - .04), material("5c544c", "948878", 4), sides=40)  # caked with dry slip
    cylinder(.025, height - .04, (0, 0, 0), iron())
    cylinder(.36, .09, (0, 0, .06), stone(), sides=32)
    boxes([((1.05, .2, .045), (.15, y, height - .11)) for y in (-.205, 0, .205)], oak)
    boxes([((.07, .07, height - .12), (x, y, height / 2 - .06)) for x in (-.32, .62) for y in (-.25, .25)], oak)
    lump((.13, .11, .08), (.48, .1, height - .04), material("8c4c30", "c07c50", 5), smooth=True)
    drape(.22, .4, (.42, -.315, height - .085), cloth("d8ccb0"), folds=2, depth=.012)


head = cam.on(356, 283, .56)
kick_wheel(.56, at=(head.x, head.y, 0), turn=-14)
crucible = cam.fit(items.crisol(turn=-14), room.box("e409crisol.png").moved(0, 6), on=.56, fill=.96)
crisp(crucible)
spot(head + Vector((-.5, -.9, 1.3)), head, "ffd898", 34, 30)


def grounded(picture):
    """The crucible in its colour in the bag, and the spot's shadow of it thrown back on the wheel's head."""
    picture = items.as_in_bag("crisol")(picture)
    solid = picture.getchannel("A").point(lambda alpha: 255 if alpha > 200 else 0)
    shade = ImageChops.offset(solid, 7, -3).filter(ImageFilter.GaussianBlur(3)).point(lambda alpha: alpha * 55 // 100)
    shadow = Image.new("RGBA", picture.size, (24, 16, 12, 0))
    shadow.putalpha(ImageChops.lighter(shade, picture.getchannel("A")))
    return Image.alpha_composite(shadow, picture)


room.cutout("e409crisol.png", crucible, retouch=grounded)
