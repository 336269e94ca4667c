"""The right passage: a green gate of the old builders, El Cuervo's grate in it, and gold light behind the bars."""
import itertools

from grotto.places import airbrush, glyphs, hoard, masonry
from ink import animals
from kit.nodes import Nodes
from kit.textures import tile
from kit.studio import *

ROCK, GATE = "142428 284440 44685c 709078 a8b898", 5
breach = room.box("e308abierto.png")
cam = Camera(height=1.6, horizon=165, centre=262)
cave = nature.cavern(cam, foot=[(-70, 250), (100, 240), (260, 232), (420, 240), (550, 250)], height=5.5, colours=ROCK,
                     openings=[((262, 178, 84, 108), "ffc840")], drips=14, clear=[(262, 260, 200, 190)],
                     floor=dict(colours="2c3430 505448 807860 b0a080", paths=[[(250, 356), (262, 280), (262, 225)]]),
                     mood=dict(torch=None, cool=.3, ambient=1.5))
hoard.Mound(cam.on(264, 216), 1.5, 1.3, .08)
hoard.winged_sun(at=cam.at(264, 152, 13.2), scale=.3)
airbrush.glints(((250, 196, 9), (278, 206, 7), (258, 146, 8)))
lamp(cam.at(262, 150, 10.6), "ffd060", 300, .3)
spot(cam.at(262, 110, 9.6), cam.on(262, 320), "ffc048", 2000, 64, .8, .2)
lamp(cam.at(262, 110, 7.6), "ffb040", 330, .3)
for x in (190, 334):
    masonry.pillar(.5, (glyphs.feather, glyphs.sun, glyphs.face, glyphs.spiral), at=cam.on(x, 244))
masonry.frieze(3.7, .5, cam.on(262, 244) + Vector((0, -.1, 2.65)), sign=glyphs.sun)
airbrush.aura((262, 178, 110, 130), "ffd060", .4)

look = dict(colours=masonry.JADE, paint="d8a038")
sides = [nature.crag(cam, outline, GATE + .2, 1.2, colours=ROCK, moss=.3, block=.8) for outline in (
    [(-70, -60), (135, -60), (130, 320), (-70, 330)], [(392, -60), (550, -60), (550, 330), (396, 320)])]
with group() as gate:
    for side in (-1, 1):
        masonry.pillar(.58, (glyphs.feather, glyphs.spiral, glyphs.face, glyphs.feather), False,
                       at=(side * 1.52, GATE - .35, 0), **look)
        for z, width in ((2.69, .8), (2.99, 1.25)):
            masonry.frieze(width, .3, (side * (1.86 - width / 2), GATE - .4, z), **look)
    masonry.frieze(3.9, .42, (0, GATE - .45, 3.35), **look)
    masonry.block((.62, .5, .56), (0, GATE - .62, 3.1), [animals.crow], **look)
    masonry.courses(-1.9, 1.9, 3.56, 4, GATE - .4, colours=masonry.JADE)
masonry.courses(-1.3, 1.3, -.1, .02, GATE - .2, depth=.4, colours=masonry.JADE)
for x in (62, 458):
    props.torch(55, at=cam.hit(x, 138) + Vector((0, -.05, 0)), scale=1.25)
spot(cam.at(130, 60, .6), cam.at(262, 170, GATE), "ffd8a0", 400, 70, .8, .4)
for x, y, size in ((478, 340, .9), (20, 345, .7)):
    nature.stalagmites(cam.on(x, y), size, colours=ROCK)
nature.vines(cam.at(-30, -30, 4.4), cam.at(70, -30, 4.4), 1.1, 9)

HOLE = Box(breach.x, 200, breach.width - 38, 208)
IRON = metal("34343c", .45, "6c3c20", .4, 2, .5)


def eaten(x, y):
    """Below 1 where the acid takes the iron: an arch that reaches the ground."""
    return math.hypot((x - HOLE.x) / HOLE.width * 2, min(0, y - 170) / 72) + .05 * math.sin(x * .4 + y * .11)


def ironwork(keep, mat, plate=None):
    """The runs of bar and strap at whose canvas points `keep` holds, and the ends at which they are cut."""
    lines = [([(x, y) for y in range(4, 305, 2)], .027) for x in range(152, 380, 20)]
    lines += [([(x, y) for x in range(138, 388, 2)], .036) for y in (68, 122, 240, 286)]
    pieces, ends = [], []
    for line, radius in lines:
        for kept, run in itertools.groupby(line, lambda point: keep(*point)):
            run = list(run)
            if kept and len(run) > 1:
                pieces.append(rod(cam.at(*run[0], GATE), cam.at(*run[-1], GATE), radius, mat, 8))
                ends += [point for point in (run[0], run[-1]) if point not in (line[0], line[-1])]
    for x, y in itertools.product(range(152, 380, 20), (68, 122, 240, 286)):
        if keep(x, y):
            pieces.append(ball(.05, cam.at(x, y, GATE - .01), mat, sides=8))
    if keep(262, 181):
        pieces += [ring(radius, .028, cam.at(262, 181, GATE - .04), mat, (90, 0, 0)) for radius in (.46, .36)]
        pieces.append(extrude([(x * 6.6, z * 6.6) for x, z in items.EMBLEM_CROW], .05,
                              cam.at(262, 181, GATE - .07), plate or mat))
    return shadowless(pieces), ends


def hot_iron(gain=1):
    """The grate's iron, and the heat that the acid raises in it: strongest in the heart of the arch that it eats,
    fading along each bar to nothing well inside the breach's box, and brightest where each bar faces the eye, so that
    the glow keeps the bar's own rounding; a flat plate wants less `gain`. `power` runs from 0, cold, to 1, at the
    height of the reaction."""
    hot = IRON.copy()
    s = Nodes(hot)
    iron_shader = s.tree.nodes["Material Output"].inputs[0].links[0].from_socket
    # Where on the canvas this point of the grate is seen, and how deep in the acid's arch that lies.
    place = s.add("NewGeometry").outputs["Position"]
    x, y, z = s.split(place)[:3]
    ahead = s.math("DIVIDE", cam.focal, s.math("SUBTRACT", y, cam.eye.y))
    px = s.math("MULTIPLY_ADD", s.math("SUBTRACT", x, cam.eye.x), ahead, cam.centre)
    py = s.math("MULTIPLY_ADD", s.math("SUBTRACT", z, cam.eye.z), s.math("MULTIPLY", ahead, -1), cam.horizon)
    across = s.math("DIVIDE", s.math("SUBTRACT", px, HOLE.x), HOLE.width / 2)
    # The arch that the acid eats, its heart hottest: the heat falls away above it as the arch does, and more slowly
    # towards the ground, where the acid runs.
    below = s.math("SUBTRACT", py, 170)
    up = s.math("ADD", s.math("DIVIDE", s.math("MINIMUM", below, 0), 72),
                s.math("DIVIDE", s.math("MAXIMUM", below, 0), 165))
    reach = s.add("VectorMath", {0: s.add("CombineXYZ", {0: across, 1: up}).outputs[0]}, operation="LENGTH")
    wobble = s.math("SINE", s.math("MULTIPLY_ADD", px, .4, s.math("MULTIPLY", py, .11)))
    reach = s.math("MULTIPLY_ADD", wobble, .05, reach.outputs["Value"])
    heat = s.add("MapRange", {0: reach, 1: 1.12, 2: .45, 3: 0, 4: 1}, interpolation_type="SMOOTHSTEP").outputs[0]
    foot = s.add("MapRange", {0: py, 1: 303, 2: 288, 3: 0, 4: 1}, interpolation_type="SMOOTHSTEP").outputs[0]
    power = s.add("Value", name="power")
    power.outputs[0].default_value = 0
    heat = s.math("MULTIPLY", s.math("MULTIPLY", heat, foot), power.outputs[0])
    facing = s.add("LayerWeight", {"Blend": .5}).outputs["Facing"]
    rounding = s.math("POWER", s.math("SUBTRACT", 1, facing, clamp=True), 1.4)
    glow_at = s.math("MULTIPLY", heat, s.math("MULTIPLY_ADD", rounding, .5, .5))
    colour = s.ramp(glow_at, (0, "300400"), (.3, "8c1404"), (.55, "d8380a"), (.8, "ff6818"), (1, "ffa440"))
    # Scale on the iron: the heat shows through it unevenly.
    scale = s.split(s.image(tile("stuff"), s.vector("MULTIPLY", place, (3, 3, 3)), projection="BOX",
                            projection_blend=.15).outputs[0])[0]
    strength = s.math("MULTIPLY", s.math("MULTIPLY", s.math("POWER", heat, 2), s.math("MULTIPLY_ADD", rounding, 1.9, .15)),
                      s.math("MULTIPLY_ADD", scale, 1.3, .3))
    if gain < 1:  # a plate glows in patches through its scale, or it would read as a flat cut-out
        strength = s.math("MULTIPLY", strength, s.math("POWER", s.between(scale, .38, .72), 2))
    # Seen, but lighting nothing: what lies about the grate stays as it was, so the picture differs only on the iron.
    strength = s.math("MULTIPLY", strength, s.math("MULTIPLY", s.add("LightPath").outputs["Is Camera Ray"], gain))
    s.output(s.add("AddShader", {0: iron_shader, 1: s.add("Emission", {0: colour, 1: strength}).outputs[0]}).outputs[0])
    return hot, power.outputs[0]


(HOT, power), (HOT_PLATE, plate_power) = hot_iron(), hot_iron(.5)
whole, _ = ironwork(lambda x, y: True, HOT, HOT_PLATE)
rest, ends = ironwork(lambda x, y: eaten(x, y) > 1, IRON)
for x, y in ends:
    rest.append(shadowless(tube([cam.at(x, y + dy, GATE - .02) for dy in (-2, 2, 6, U(8, 13))], (.036, .044, .014, .02),
                                metal("98a850", .3, "5c4020", .5, 8, .2))))
rest += [lump((U(.1, .2), .1, .03), cam.on(x, 300 + U(-2, 1), .02), metal("6c9038", .3, "40281c", .6, 6, .2),
              smooth=True, turn=0) for x in range(208, 325, 18)]

room.sprite("e308reja.png", whole)
room.cover("e308creja.png", [gate, sides])
room.patch("e308caliente.png", setting(power, default_value=1), setting(plate_power, default_value=1),
           over="e308reja.png")
room.patch("e308abierto.png", hide(whole), show(rest), over="e308caliente.png", feather=3)
