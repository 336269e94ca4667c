"""The bank's safe: a dial on its door and, behind that, a board of sliding bars over the ingot's shelf."""
from ink import emblems
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageOps

from kit import game, items, props
from kit.core import *

WIDTH, HEIGHT = 1.08, 1.64
LEFT, RIGHT, SILL, LINTEL = -.46, .46, .2, 1.52
DIAL = Vector((0, -.03, 1.19))
DIAL_PX = 1 / 550                       # metres to a canvas px in each close-up
BOARD = Vector((0, .07, 1.075))
BOARD_PX = .0024
BOARD_CENTRE = (256.5, 139.5)
FACING = (90, 0, 0)
GILT = "#e2b654"


def _paint():
    return metal("1e4238", .3, "2c2618", .14, 2.2, 0)


def _gilding():
    """The door's pinstripes and scrolls at 1000 px to the metre: one half, and its mirror image."""
    half = Image.new("RGBA", (920, 1320))
    draw = ImageDraw.Draw(half)
    draw.rounded_rectangle((58, 40, 862, 1270), 40, outline=GILT, width=7)
    draw.rounded_rectangle((74, 56, 846, 1254), 28, outline="#b04028", width=4)

    def scroll(x, y, radius, start, way):
        turns = [(radius * .975 ** i, math.radians(start + way * i * 8)) for i in range(80)]
        line = [(x + r * math.cos(a), y + r * math.sin(a)) for r, a in turns]
        for i, (a, b) in enumerate(zip(line, line[1:])):
            draw.line((a, b), GILT, round(3 + 4 * math.sin(i / 25)))
        draw.ellipse((*(c - 7 for c in line[-1]), *(c + 7 for c in line[-1])), GILT)
        for (u, v), (_, a) in list(zip(line, turns))[2:34:5]:
            s, c = math.sin(a + way * .8), math.cos(a + way * .8)
            leaf = spline([(0, 0), (.5, .2), (1, 0), (.5, -.2)], 4, closed=True)
            draw.polygon([(u + (p * c - q * s) * radius * .5, v + (p * s + q * c) * radius * .5) for p, q in leaf],
                         GILT)

    for arguments in ((335, 115, 50, 20, 1), (235, 112, 44, -10, -1), (140, 130, 50, 10, 1), (150, 255, 52, -70, -1),
                      (145, 370, 44, -100, 1), (150, 1170, 62, 0, -1), (280, 1190, 46, 180, 1), (160, 700, 56, 90, 1)):
        scroll(*arguments)
    return Image.alpha_composite(half, ImageOps.mirror(half))


def _dollar(width, at):
    cylinder(width * .56, .008, at, brass(), FACING, 36)
    cylinder(width * .48, .009, at, plain("f0d488"), FACING, 36)
    decal(emblems.badge(256, (34, 20, 12), emblem=emblems.dollar), width, Vector(at) + Vector((0, -.01, 0)))


def _button(at, way):
    """A brass push-button whose arrow runs clockwise when `way` is 1."""
    with group(at, scale=(way, 1, 1)):
        lathe([(.052, 0), (.05, .008), (.043, .008), (.043, 0)], (0, 0, 0), iron(.05), FACING, 36)
        lathe([(.042, 0), (.042, .018), (.038, .023), (0, .023)], (0, 0, 0), brass(), FACING, 36)
        cylinder(.036, .024, (0, 0, 0), plain("ecdcb0"), FACING, 36)
        arrow = [*circle(.026, 16, start=235, end=20), (.034, .012), (.023, -.014), (.007, .003),
                 *circle(.017, 16, start=20, end=235)]
        crisp(extrude(arrow, .001, (-.001, -.025, 0), plain("8a1c12"), bevel=0))


def _dial():
    """Each reading lies where turning the dial clockwise to that stop brings it upright to the pointer."""
    with group(DIAL, name="dial"):
        lathe([(.147, 0), (.147, .012), (.142, .016), (.138, .012)], (0, 0, 0), brass(), FACING, 72)
        crisp(cylinder(.139, .012, (0, 0, 0), material("dccca4", "f4ead0", 5, bump=0, stain=0), FACING, 72))
        lathe([(.058, .012), (.056, .018), (.046, .02), (.044, .045), *circle(.038, 7, (0, .038), 15, 90)],
              (0, 0, 0), brass(), FACING, 44)
        for x, z in circle(.046, 22):
            rod((x, -.018, z), (x, -.044, z), .004, brass(), 8)
        for stop in range(11):
            with group(turn=(0, -stop * 360 / 11, 0)):
                lettering(str(stop * 360 // 11), .028, (.096, -.013, 0), plain("160e0a"), font="sans", width=.06,
                          thick=.0005)
                crisp(box((.009, .001, .005), (.133, -.013, 0), plain("8a1c12")))
            with group(turn=(0, (stop + .5) * 360 / 11, 0)):
                crisp(box((.08, .001, .0012), (.098, -.0125, 0), plain("8c7448")))
    with group(DIAL + Vector((92.1 * DIAL_PX, -.02, -.9 * DIAL_PX)), name="pointer"):
        extrude([(-.033, 0), (.026, -.029), (.018, 0), (.026, .029)], .008, (0, 0, 0), brass())
        extrude([(-.024, 0), (.018, -.021), (.012, 0), (.018, .021)], .004, (0, -.005, 0), plain("d03018", .4))


def _door():
    middle = (SILL + LINTEL) / 2
    rounded((RIGHT - LEFT, .04, LINTEL - SILL), (0, -.01, middle), _paint(), .012)
    box((.84, .045, 1.24), (0, .03, middle), steel(1.5))
    box((.66, .006, 1.06), (0, .054, middle), enamel("8a2c20", .1))
    for z in (-.4, 0, .4):
        rod((-.44, .058, middle + z), (.3, .058, middle + z), .022, steel())
    rod((-.1, .07, middle - .45), (-.1, .07, middle + .45), .018, brass())
    props.gear(.16, "brass", at=(.05, .07, middle))
    decal(_gilding(), .92, (0, -.0308, middle), shine=.12)
    for x in (-.432, .432):
        for i in range(15):
            ball((.011, .008, .011), (x, -.03, SILL + .04 + i * .0886), brass(), sides=12)
    lathe([*spline([(.18, 0), (.175, .011), (.163, .013), (.153, .002)]), (0, .002)], DIAL + Vector((0, .001, 0)),
          metal("8c8478", .25, amount=.1), FACING, 72)
    _dial()
    _dollar(.092, DIAL + Vector((0, 0, .228)))
    _button(DIAL + Vector((-87, 0, -106.5)) * DIAL_PX, 1)
    _button(DIAL + Vector((93, 0, -108.5)) * DIAL_PX, -1)
    with group((0, -.03, .56)):
        ring(.14, .014, (0, -.06, 0), brass(), FACING)
        cylinder(.035, .08, (0, 0, 0), brass(), FACING)
        for x, z in circle(.19, 6):
            rod((0, -.06, 0), (x, -.06, z), .011, brass())


def on_board(x, y, out=0):
    """The place in the safe of a canvas point of the board's close-up."""
    return BOARD + Vector(((x - BOARD_CENTRE[0]) * BOARD_PX, -out, (BOARD_CENTRE[1] - y) * BOARD_PX))


def _slab(left, top, right, bottom, out, mat):
    box(((right - left) * BOARD_PX, .04, (bottom - top) * BOARD_PX),
        on_board((left + right) / 2, (top + bottom) / 2, out - .02), mat, bevel=.003)


def _pinstripes():
    """The door's gilt line and red inner line, run round the board's rails at 1000 px to the metre."""
    width, height = round(393 * BOARD_PX * 1000), round(380 * BOARD_PX * 1000)
    sheet = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(sheet)
    px = BOARD_PX * 1000
    frame = [(x - 60) * px for x in (94, 419)], [(y + 50) * px for y in (-20, 299)]
    draw.rounded_rectangle((frame[0][0], frame[1][0], frame[0][1], frame[1][1]), 14, outline=GILT, width=5)
    draw.rounded_rectangle((frame[0][0] + 9, frame[1][0] + 9, frame[0][1] - 9, frame[1][1] - 9), 8,
                           outline="#b04028", width=3)
    # Chips in the green enamel, down to the steel.
    for _ in range(60):
        x, y, r = U(0, width), U(0, height), U(1.5, 5)
        draw.ellipse((x - r, y - r * U(.5, 1), x + r, y + r), (150, 150, 140, round(U(90, 170))))
    return sheet


def _worn_velvet():
    """Where the bars have slid for years the nap is rubbed pale; grime gathers in the corners of the cells."""
    width, height = 660, 646
    sheet = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(sheet, "RGBA")
    cell_w, cell_h = width / 6, height / 6
    for lane in range(6):
        for _ in range(2):
            x, y, start, run = (lane + .5) * cell_w + U(-16, 16), (lane + .5) * cell_h + U(-16, 16), U(0, 300), U(120, 340)
            draw.line((x, start, x + U(-3, 3), start + run), (230, 160, 140, round(U(8, 14))), round(U(18, 30)))
            draw.line((start, y, start + run, y + U(-3, 3)), (230, 160, 140, round(U(8, 14))), round(U(18, 30)))
    for column in range(7):
        for row in range(7):
            x, y = column * cell_w, row * cell_h
            draw.ellipse((x - 14, y - 14, x + 14, y + 14), (20, 6, 4, 90))
    return sheet.filter(ImageFilter.GaussianBlur(6))


def _board():
    """Six lanes each way, and a chute under the gold bar's, on the safe's own green enamel and brass."""
    _slab(60, -50, 453, 330, -.012, _paint())
    decal(_pinstripes(), 393 * BOARD_PX, on_board(256.5, 140, -.011), shine=.12)
    for column in range(6):
        for row in range(6):
            x, y = 119 + column * 275 / 6, 5 + row * 269 / 6
            _slab(x + .3, y + .3, x + 45.5, y + 44.5, 0, cloth("80281c" if column == 3 else "44121c", 9))
    _slab(249, 274, 305, 345, 0, cloth("80281c", 9))
    decal(_worn_velvet(), 275 * BOARD_PX, on_board(256.5, 139.5, .0008))
    for rail in ((104, -10, 119, 289), (394, -10, 409, 289), (119, -10, 394, 5), (119, 274, 249, 289),
                 (305, 274, 394, 289), (237, 289, 249, 345), (305, 289, 317, 345)):
        _slab(*rail, .014, metal("d0a048", .3, "4e3818", .15, 4))
    # Brass rivets down every rail, as on the door's edges.
    rivets = [(x, y) for x in (111.5, 401.5) for y in np.arange(-2, 290, 23.5)]
    rivets += [(x, -2.5) for x in np.arange(135, 390, 23.5)]
    rivets += [(x, 281.5) for x in [*np.arange(135, 240, 23.5), *np.arange(320, 390, 23.5)]]
    rivets += [(x, y) for x in (243, 311) for y in (305, 328)]
    for x, y in rivets:
        ball((.009, .006, .009), on_board(x, y, .014), brass(), sides=12)
    for y in (282, 300):
        extrude([(-.042, 0), (0, -.03), (.042, 0), (.042, .018), (0, -.012), (-.042, .018)], .003,
                on_board(277, y, .002), glow("ffcc50", 1.1))
    for x in (82, 431):
        for i in range(5):
            props.gear(.3, "brass" if i % 2 else "tin", at=on_board(x + i % 2 * 4 - 2, 60 + i * 39, -.004), scale=.17)
    for x in (178, 356):
        _dollar(.07, on_board(x, 310, -.01))
    lettering("MALASUERTE", .026, on_board(256.5, -20, -.01), plain(GILT[1:], .4, .4), spacing=1.3)


@model
def bar(width, length, precious=False):
    """A bar of the board, upright and facing -Y, its back at y = 0."""
    if precious:
        ingot = items.lingote(upright=True, turn=(0, -90, 0))
        low, high = bounds(ingot)
        size = high - low
        place(ingot, scale=(length / size.z, .028 / size.y, width / size.x))
        ingot.location -= sum(bounds(ingot), Vector()) / 2 + Vector((0, .014, 0))
        return
    silver = metal("f0f4fc", .2, "9098a8", .02, 2, .92)
    steps = ((0, 0), (0, .005), (.011, .024), (.014, .027), (.018, .027), (.021, .023))
    loft([[(x * (width / 2 - inset), -out, z * (length / 2 - inset)) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
          for inset, out in steps], silver, smooth=False)
    # The face is cushioned, so that it gathers a streak of light.
    sheet(lambda u, v: ((u - .5) * (width - .04), -.023 - .007 * math.sin(u * math.pi) * math.sin(v * math.pi) ** .4,
                        (v - .5) * (length - .04)), silver, steps=(16, 24))
    decal(emblems.dollar(192, (52, 60, 84)), .045, (0, -.031, 0))


def starting_bars():
    """The (x, y, width, length, rotation, precious) of each bar as the puzzle begins."""
    return [(p["x"], p["y"], p["width"], p["height"], p["rotation"], "oro" in p["file"])
            for p in game.layout("E111ORO")["pictures"] if p["file"] in ("e111oro.png", "e111plata.png")]


def laid_out(root, bars):
    """Those bars on the board of a safe."""
    made = [bar(width * BOARD_PX, length * BOARD_PX, precious) for _, _, width, length, _, precious in bars]
    for piece, (x, y, _, _, rotation, _) in zip(made, bars):
        place(piece, on_board(x, y), (0, rotation, 0)).parent = root
    return made


@model
def safe(opened=0):
    """Its origin is on the floor under the middle of its front. Parts: "safe door", "dial", "pointer"."""
    with seeded("safe"):
        for side in (-1, 1):
            rounded((.085, .8, HEIGHT - .1), (side * .4975, .4, HEIGHT / 2 + .05), _paint(), .02)
            box((.008, .002, 1.36), (side * .5, -.001, .86), brass())
            lathe([(.05, 0), (.075, .04), (.05, .08), (.07, .11)], (side * .45, .08, 0), brass())
        rounded((WIDTH, .82, HEIGHT - LINTEL), (0, .4, (HEIGHT + LINTEL) / 2), _paint(), .02)
        rounded((WIDTH, .82, SILL - .1), (0, .4, SILL / 2 + .05), _paint(), .02)
        lettering("MALASUERTE", .055, (0, -.012, 1.585), plain(GILT[1:], .4, .4), spacing=1.3)
        boxes([((.92, .02, 1.4), (0, .3, .86)), ((.92, .3, .012), (0, .2, SILL))], cloth("6a1c20"))
        _board()
        for z in (.42, 1.3):
            lathe([(0, -.11), (.014, -.09), (.008, -.075), (.024, -.07), (.024, .07), (.008, .075), (.014, .09),
                   (0, .11)], (RIGHT + .015, -.035, z), brass())
        hinge = Vector((RIGHT + .015, -.035, 0))
        with group(hinge, opened, name="safe door"), group(-hinge):
            _door()
