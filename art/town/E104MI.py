"""A suitcase's lock, close to. Mirrored, it is the other suitcase: so it has no lettering, shows only the dark leather
and brass that the two share, and its plate marks the left of two suitcases, which the mirror makes the right."""
import numpy as np
from ink import emblems, marks
from ink.pen import drawing
from PIL import Image

from kit.studio import *
from town.places.suitcases import HIDE as COVER, STRAP as BAND, SUNSETS, sunset_label

PX, DEPTH, SEAM, HASP = .004, 4.8, 98, 366
wheels = room.boxes("e10400.png")
WHEEL = wheels[1]
cam = Camera(height=1, horizon=WHEEL.y, centre=WHEEL.x, focal=DEPTH / PX)
glow = moods.close_up("town", indoors=True, towards=(.3, .72, -.62), power=.9)
key = spot((-1.7, 3.3, 2.7), (.05, DEPTH, 1.1), "ffd8a8", 700, 38, .9, .04)
fills = [fill((-.55, 3.2, 1.45), (0, DEPTH, 1), "fff0d0", 7, .5), fill((1.6, 3.6, .6), (0, DEPTH, 1), "98b0e8", 14, 1)]
grade(vignette=.55, floor=.04, contrast=1.14)
HIDE, STRAP, THREAD = leather(COVER, 2), leather(BAND, 4), plain("d8b878")
PLATE, DARK = metal("d0a048", .3, "6c4c20", .14, 2, .88), plain("0e0806")


def point(x, y, out=0):
    """What is seen at (x, y), so many px proud of the suitcase."""
    return cam.at(x, y, DEPTH - out * PX)


def pad(x, y, width, height, out, mat, radius=6, thick=14):
    return rounded((width * PX, thick * PX, height * PX), point(x, y, out - thick / 2), mat, radius * PX)


def plate(outline, out, mat, thick=4, holes=()):
    """A sheet cut to an outline of canvas points."""
    loops = [[point(x, y, out).xz for x, y in loop] for loop in (outline, *holes)]
    return extrude(loops[0], thick * PX, (0, DEPTH - (out - thick / 2) * PX, 0), mat, holes=loops[1:], bevel=1.2 * PX)


def oblong(left, top, right, bottom, radius):
    corners = ((right - radius, bottom - radius), (left + radius, bottom - radius), (left + radius, top + radius),
               (right - radius, top + radius))
    return [p for i, corner in enumerate(corners) for p in circle(radius, 6, corner, i * 90, i * 90 + 90)]


def stud(x, y, out, radius=4):
    ball((radius * PX, radius * PX * .6, radius * PX), point(x, y, out), brass(), sides=14)


def stitches(a, b, out):
    count = round(math.dist(a, b) / 9)
    for i in range(count):
        ends = [Vector(a).lerp(b, (i + k) / count) for k in (.15, .8)]
        rod(point(*ends[0] + Vector((.4, .4)), out), point(*ends[1], out), .8 * PX, THREAD, 5)


@drawing(190, 66)
def which_suitcase(pen):
    """As on the luggage tags: the emblem, then the pair with this one inked in, under an arrow."""
    pen.place(emblems.badge, 31, 33, 50, emblem=emblems.suitcases)
    for x, meant in ((102, True), (156, False)):
        pen.place(emblems.suitcase, x, 43, 46, filled=meant)
    marks.arrow(pen, [(102, 4), (102, 18)], 4, 11)


def sticker(x, y, turn, which):
    """A hotel's luggage label, the same as on the suitcases at the station."""
    decal(sunset_label(*SUNSETS[which]), 64 * PX, point(x, y, .6), (0, turn, 0), wear=.5)


# The case and its lid, bound and strapped.
box((3, .02, 2), point(240, 160, -22), DARK)
pad(240, SEAM + 151, 700, 300, 0, HIDE)
pad(240, SEAM - 101, 700, 200, 0, HIDE)
for side in (-1, 1):
    pad(240, SEAM + side * 8.5, 700, 14, 3, STRAP)
    for x in range(-34, 530, 22):
        stud(x, SEAM + side * 9, 3, 2.8)
for x in (22, 478):
    pad(x, 160, 58, 460, 9, STRAP, 3, 8)
    for side in (-1, 1):
        stitches((x + side * 23, -40), (x + side * 23, 360), 9)
    plate(oblong(x - 37, 118, x + 37, 178, 12), 17, brass(2), 8, [oblong(x - 28, 127, x + 28, 169, 5)])
    rod(point(x, 120, 20), point(x, 156, 12), 3 * PX, brass())
    for y in (156, 200, 232, 264):
        ball((3.5 * PX, PX, 3.5 * PX), point(x, y, 9), DARK)
tube([point(130, 312, 8), point(160, 340, 30), point(260, 350, 40), point(360, 340, 30), point(390, 312, 8)], 12 * PX,
     STRAP, sides=14)
for x in (130, 390):
    pad(x, 313, 34, 26, 20, brass(2), 8, 22)

sticker(88, 40, -14, "left")
sticker(432, 26, 17, "right")
plate(oblong(128, 6, 328, 80, 12), 4, PLATE)
plate(oblong(134, 11, 322, 75, 8), 5.5, paper("f0e0b4"), 3)
decal(which_suitcase((760, 264), (36, 18, 10)), 178 * PX, point(228, 43, 6))

# The lock: three slots, a little wide because the other suitcase's wheels do not quite mirror these.
slots = [oblong(w.left - 4, w.top - 1, w.right + 1.3, w.bottom + 1, 4) for w in wheels]
plate(oblong(112, 109, 412, 293, 20), 5, STRAP)
plate(oblong(117, 112, 407, 288, 17), 10, PLATE, 5, slots)
box((200 * PX, PX, 140 * PX), point(WHEEL.x, WHEEL.y, 5.5), DARK)
tube([point(x, y, 10) for x, y in oblong(119, 114, 405, 286, 16)], 2 * PX, brass(), steps=1, closed=True)
for slot in slots:
    tube([point(*p, 10) for p in slot], 1.5 * PX, brass(), steps=1, closed=True)
for wheel in wheels[:-1]:  # long arrows between the wheels, which ask for a swipe where short ones would ask for a tap
    head = [(-1.6, 40), (-5.6, 40), (0, 56), (5.6, 40), (1.6, 40)]
    outline = [(wheel.right + 9.4 + side * x, WHEEL.y + side * y) for side in (1, -1) for x, y in head]
    crisp(plate(outline, 11, plain("6c1410", .4), 2))
for x, side in ((127, 1), (327, -1)):
    crisp(plate([(x, WHEEL.y - 8), (x + side * 13, WHEEL.y), (x, WHEEL.y + 8)], 12, plain("28160c", .4), 3))
for x, y in ((131, 127), (131, 273), (393, 273)):
    stud(x, y, 10, 5)
    box((9 * PX, PX, 1.3 * PX), point(x, y, 13), DARK, (0, U(0, 180), 0))
for y in (122, 278):  # a beaded border
    for x in range(144, 384 if y > 200 else 340, 6):
        stud(x, y, 10, 1.8)
for lean in range(-80, 81, 20):  # a chased fan of leaves
    with group(point(HASP - 2, 268, 10), (0, lean, 0)):
        reach = (48 - abs(lean) * .24) * PX
        ball((4 * PX, 2.5 * PX, reach * .42), (0, 0, reach * .6), brass(), sides=12)
stud(HASP - 2, 268, 10, 7)

# The hasp, hinged on the lid, and the socket that it springs from.
crisp(plate(circle(17, 24, (HASP, 172)), 10.6, DARK, 3))
tube([point(x, y, 10) for x, y in circle(18, 24, (HASP, 172))], 2.5 * PX, steel(), steps=1, closed=True)
plate(oblong(HASP - 28, 44, HASP + 28, 84, 9), 8, PLATE, 8)
for side in (-1, 1):
    stud(HASP + side * 16, 55, 8)
rod(point(HASP - 25, 76, 16), point(HASP + 25, 76, 16), 6 * PX, brass())
with group(point(HASP, 76, 19)) as hasp:
    outline = [(-17, 0), (-17, -18), (-11, -34), (-11, -70), *circle(25, 18, (0, -96), 125, 415), (11, -70), (11, -34),
               (17, -18), (17, 0)]
    nickel = metal("d8ccb8", .35, "6a5444", .08, 3, .6)
    extrude([(x * PX, z * PX) for x, z in outline], 7 * PX, (0, 0, 0), nickel, bevel=2 * PX)
    ring(16 * PX, 2.2 * PX, (0, -4 * PX, -96 * PX), brass(), (90, 0, 0))
    ball((11 * PX, 6 * PX, 11 * PX), (0, -3 * PX, -96 * PX), brass())
    rod((0, -3 * PX, -14 * PX), (0, -3 * PX, -72 * PX), 2.5 * PX, brass())
    cylinder(12 * PX, 12 * PX, (0, 0, -96 * PX), brass(), (-90, 0, 0))
room.patch("e104abierto.jpg", move(hasp, turn=(-128, 0, 0)))

RADIUS = 62.5 * PX
with group(point(WHEEL.x, WHEEL.y, 70), scale=1 - 70 * PX / DEPTH) as drum:
    cylinder(RADIUS - 3 * PX, 30 * PX, (-15 * PX, 0, 0), paper("fff0d0"), (0, 90, 0), 60)
    for side in (-1, 1):
        cylinder(RADIUS - 2.5 * PX, 4 * PX, ((side * 16 - 2) * PX, 0, 0), plain("30200c"), (0, 90, 0), 60)
        crisp(boxes([((4.6 * PX, 4 * PX, 4 * PX), (side * 16.2 * PX, y, z), (i * 6, 0, 0))
                     for i, (y, z) in enumerate(circle(RADIUS - 2.4 * PX, 60))], brass()))
    for digit in range(10):
        with group(turn=(36 * digit, 0, 0)):
            figure = lettering(str(digit), 26 * PX, (0, 0, 0), plain("180c06"), font="bold", width=22 * PX)
            for vertex in figure.data.vertices:
                vertex.co.y -= math.sqrt((RADIUS - 1.2 * PX) ** 2 - vertex.co.z ** 2)


def sunk(picture):
    """Darkens the wheel where it turns away into its slot."""
    pixels = np.asarray(picture, "f4")
    pixels[..., :3] *= (1 - .8 * np.abs(np.linspace(-1, 1, picture.height)) ** 1.5)[:, None, None]
    return Image.fromarray(pixels.astype("u1"))


# The same wheels turn in the mirrored suitcase, whose light comes from the other side: so they are lit from straight
# above and in front, and agree with either.
front_light = fill(point(WHEEL.x, WHEEL.y, 500), point(WHEEL.x, WHEEL.y), "fff0d8", 14, 1)
overhead = spot(point(WHEEL.x, -250, 400), point(WHEEL.x, WHEEL.y), "ffd8a8", 400, 38, .9, .04)
lit_evenly = [show([front_light, overhead]), *(setting(light.data, energy=0) for light in (glow, key, *fills))]
for digit in range(10):
    room.sprite(f"e1040{digit}.png", drum, move(drum, turn=(-36 * digit, 0, 0)), *lit_evenly, box=WHEEL,
                retouch=sunk)
