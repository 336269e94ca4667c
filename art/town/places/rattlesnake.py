"""The diamondback that guards the road. She is posed in canvas pixels, so that her tail meets the game's rattle."""
from PIL import Image, ImageDraw

from kit.core import *

# From tail to neck: canvas x and y, pixels behind the middle of the coil, and radius.
POSE = ((418.6, 188, 2, 3.4), (419, 195, 3, 4), (427, 204, 14, 5), (448, 210, 22, 6.5), (462, 217, 0, 7.5),
        (446, 225, -30, 8.2), (410, 228, -41, 8.6), (375, 225, -30, 8.8), (360, 217, 0, 8.8), (378, 209, 28, 8.6),
        (412, 207, 35, 8.6), (441, 204, 20, 8.6), (451, 205, -4, 8.6), (438, 211, -22, 8.6), (410, 214, -28, 8.6),
        (385, 210, -20, 8.4), (376, 202, 0, 8.2), (390, 197, 14, 8), (404, 199, -2, 7.8), (394, 198, -18, 7.6),
        (377, 189, -17, 7.3), (377, 175, -12, 6.9), (393, 165, -8, 6.4), (399, 151, -8, 5.8), (390, 140, -10, 5.2),
        (378, 138, -12, 5))
OLIVE, UMBER, CREAM = "5c5c28", "1e120c", "dcc888"


def _skin(length=4200, girth=240, diamonds=44):
    """Tail at the left, spine along the middle: ringed at the tip, then dark diamonds edged in cream."""
    skin = Image.new("RGB", (length, girth), "#" + OLIVE)
    draw, step, spine = ImageDraw.Draw(skin), length / diamonds, girth / 2
    for i in range(2, diamonds):
        x = (i + .5) * step
        for size, colour in ((1.14, CREAM), (.96, UMBER), (.42, "8c4418")):
            across, along = 50 * size, step / 2 * size
            draw.polygon([(x - along, spine), (x, spine - across), (x + along, spine), (x, spine + across)],
                         "#" + colour)
        for y in (spine - 56, spine + 56):
            draw.regular_polygon((x + step / 2, y, 13), 4, 45, "#" + UMBER)
    for i in range(8):
        draw.rectangle((i * step / 4, 0, (i + 1) * step / 4, girth), "#" + (CREAM if i % 2 else UMBER))
    for top in (0, girth - 42):
        draw.rectangle((0, top, length, top + 42), "#b8a060")
    scales = ImageDraw.Draw(skin, "RGBA")
    for x in range(-girth, length, 17):
        scales.line((x, 0, x + girth, girth), (20, 12, 4, 70), 2)
        scales.line((x + girth, 0, x, girth), (20, 12, 4, 70), 2)
    return skin


def _wedge(sections, mat):
    """A jaw along -X, from (x, half width, bottom, top) sections."""
    rings = [[(x, y * half, (low + high) / 2 + z * (high - low) / 2) for y, z in circle(1, 14)]
             for x, half, low, high in spline(sections, 3)]
    return loft(rings[::-1], mat)


@model
def _head():
    """In pixels, pointing towards -X from its origin on the neck: jaws shut, tasting the air."""
    hide = material("40401c", "74702c", 20, .45)
    with group(turn=(0, 14, 0)):
        _wedge([(4, 4, -4, 4), (-2, 9, -4, 6.5), (-9, 9.5, -2, 7), (-17, 7, -1, 6), (-24, 4.5, -.5, 4.6),
                (-26, 1.5, .8, 3)], hide)
        for side in (-1, 1):
            ball(2.7, (-14.5, side * 6.3, 3.6), glow("ffc020", 1.1))
            ball((.65, 1, 2.2), (-14.9, side * 8.2, 3.6), plain("080404"))
            tube([(-19, side * 6.2, 4.8), (-15, side * 7.6, 6.2), (-10.5, side * 7, 7)], [.8, 1.3, .7], plain(UMBER))
            tube([(-11.5, side * 8.3, 3), (-6, side * 9.4, 1), (-1, side * 8.4, -1)], [1, 1.6, .8], plain(UMBER))
            # The lip line, and the pit between eye and nostril.
            tube([(-25.5, side * 2.6, .4), (-17, side * 6.6, -.4), (-8, side * 8.9, -1.6), (-2, side * 8.2, -3)], .7,
                 plain(CREAM))
            ball(.8, (-20.5, side * 5.6, 2), plain("140c08"))
            ball(.7, (-23.5, side * 3.6, 3), plain("080404"))
    with group((0, 0, -2), (0, 12, 0)):
        _wedge([(3, 4, -3, 3), (-4, 7.5, -4, 1), (-14, 6, -3, .4), (-22, 3, -2, .2), (-23.5, 1, -1.2, 0)],
               plain("d8c488", .5))
    with group(turn=(0, 14, 0)):
        for fork in (-2.6, 2.6):
            tube([(-20, 0, -.3), (-27, 0, -.7), (-32, 0, .5), (-36, 0, -.5), (-41, 0, -.1 + fork)],
                 [.8, .8, .7, .6, .22], plain("701018"))


def rattlesnake(cam, depth):
    """All of her but the rattle."""
    pixel = cam.metres(1, depth)
    run = spline([(*cam.at(x, y, depth + back * pixel), radius * pixel) for x, y, back, radius in POSE], 16)
    path, last = [Vector(point[:3]) for point in run], len(run) - 1
    lengths = [0]
    for a, b in zip(path, path[1:]):
        lengths.append(lengths[-1] + (b - a).length)
    vertices, uv, sides = [], [], 18
    for i, centre in enumerate(path):
        ahead = (path[min(i + 1, last)] - path[max(i - 1, 0)]).normalized()
        # Her back turns towards the viewer as she rears, to show its diamonds.
        spine = Vector((0, -.5 - 3 * abs(ahead.z) - 2 * (i / last) ** 8, 1))
        spine = (spine - ahead * spine.dot(ahead)).normalized()
        for k in range(sides + 1):
            angle = (k / sides - .5) * math.tau
            vertices.append(centre + (spine * math.cos(angle) + ahead.cross(spine) * math.sin(angle)) * run[i][3])
            uv.append((lengths[i] / lengths[-1], k / sides))
    faces = [[n, n + 1, n + sides + 2, n + sides + 1] for i in range(last) for k in range(sides)
             for n in [i * (sides + 1) + k]]
    with group() as snake:
        mesh(vertices, faces, printed(_skin(), .42), smooth=80, uv=[uv[n] for face in faces for n in face])
        _head(at=path[-1], turn=(14, 0, -4), scale=pixel * 1.1)
    return crisp(snake)


@model
def rattle():
    """Six horny beads on a dark core, standing on their origin."""
    for i, radius in enumerate((.42, .5, .5, .46, .39, .28)):
        ball((radius, radius * .7, .215), (0, 0, .18 + i * .33), plain("c89858", .35))
        cylinder(radius * .74, .14, (0, 0, i * .33 - .06), plain(UMBER))
