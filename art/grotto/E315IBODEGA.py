"""The assayer's storeroom: her still drips into an empty niche, and her recipe is chalked beside it."""
import bpy
import numpy as np
from PIL import Image, ImageDraw

from grotto.places import airbrush
from grotto.places.storehouse import TEAL, inner_ladder
from ink import paths
from ink.pen import Pen
from kit.studio import *
from kit.items.finishes import GLASS, INK, PAPER
from town.places.notes import handwritten

BACK, BENCH = 2.7, .78
cam = Camera(height=1.35, horizon=110)
moods.interior("sands", power=0, ambient=16)
grade(shafts=0)
shell(-2.1, 2, BACK, 2.7, "adobe", "b8a488", floor="stone", ceiling="beams")
buildings.floor(-.55, 1.9, 1.58, BACK, BENCH, "boards", pitch=.19, ruin=0, mat=wood(None, "2c1c14", "7c5838"))
box((2.45, .05, .12), (.68, 1.6, BENCH - .07), wood(TEAL))
for y in (1.66, 2.55):
    box((.09, .09, BENCH), (-.48, y, BENCH / 2 - .02), wood(TEAL))

stand = cam.at(221.4, 177.5, 2.42)
with group(stand):
    box((.62, .42, .04), (0, .07, -.02), wood(None, "5a3c24", "c8a070"))
    boxes([((.05, .36, .19), (x, .08, -.13)) for x in (-.26, .26)], wood(TEAL))
    boxes([((.096, .02, .096), (x * .1, .2, .05 + z * .1)) for x in range(-2, 3) for z in range(5)],
          enamel("287068", .02))
    half = [(.115, .03), (.115, .24), (.085, .3), (.03, .345), (.03, .4)]  # Where the big bottle used to stand.
    crisp(tube([(side * x, .185, z) for side in (-1, 1) for x, z in half[::-side]], .0035, plain("e8e0c8"), steps=1))
    boxes([((.04, .08, .54), (x, .2, .27)) for x in (-.27, .27)] + [((.6, .1, .04), (0, .2, .53))], wood())
    ring(.125, .008, (0, 0, .002), plain("38200c"))
    lathe([(.008, .44), (.01, .49), (.075, .57), (.08, .58)], (0, 0, 0), copper())
    coil = [(.5 - a * .011, .06 * math.cos(a), .7 + .06 * math.sin(a)) for a in np.arange(0, 32, .5)]
    tube([(.72, .1, .62), (.66, .05, .72), *coil, (.03, 0, .68), (0, 0, .6)], .009, copper(), steps=2)
    lathe([(0, .42), (.09, .43), (.13, .5), (.1, .58), (.03, .63), (0, .64)], (.74, .12, 0), copper())
props.wall_shelf(1, "books", .7, at=(1.4, BACK, stand.z + .42))
box((.3, .32, .03), stand + Vector((.74, .14, .405)), wood())
box((2, .22, .035), (.95, BACK - .11, stand.z + .84), wood())
for i in range(13):
    jar = props.jar(pick(("b07830", "c8b890", "8c4030", "706860")), at=(.05 + i * .14, BACK - .14, stand.z + .86))
    jar.scale = (.85, .85, U(.7, 1.3))


def recipe():
    """Three numbered flasks, in the order of pouring, each in the shape of the real one."""
    slate = Image.new("RGBA", (360, 330), "#1c2826")
    pen = Pen(slate.size, slate.size, (240, 236, 220))
    flasks = (((90, 160, 255), [(-11, 80), *circle(42, 20, (0, 146), 255, -75), (11, 80)]),
              ((100, 225, 110), [(-11, 80), (-11, 98), (-33, 104), (-33, 188), (33, 188), (33, 104), (11, 98),
                                 (11, 80)]),
              ((255, 225, 70), [(-11, 80), (-11, 106), (-46, 188), (46, 188), (11, 106), (11, 80)]))
    for i, (colour, outline) in enumerate(flasks):
        ImageDraw.Draw(slate).polygon([(68 + i * 112 + x, y) for x, y in outline], colour)
        ImageDraw.Draw(slate).rectangle((18 + i * 112, 70, 118 + i * 112, 120), "#1c2826")
        with pen.at(68 + i * 112, 0):
            pen.line(paths.polygon(*outline), 5)
            pen.letters(str(i + 1), 0, 42, 64)
    pen.lines("70,200 150,244; 180,198 180,228; 290,200 210,244; 168,240 168,258 146,274 146,316; 146,316 214,316; "
              "214,316 214,274 192,258 192,240", 5)
    return Image.alpha_composite(slate, pen.image())


slate = cam.on_wall(122, 92, BACK - .06)
box((.6, .04, .56), slate + Vector((0, .025, 0)), wood())
decal(recipe(), .54, slate, shine=.25)
inner_ladder(12, at=cam.on(4, 368), turn=(-6, 0, 8), scale=.8)
props.sack(label="", at=cam.on(100, 345), scale=.75)
for x in (.1, .75):
    props.crate((.55, .45, .5), "ORE", at=(x, 1.9, 0), turn=U(-9, 9))
props.cobweb(.5, at=cam.on_wall(-44, -32, BACK - .05))
props.poster("map", .3, at=cam.on_wall(110, -2, BACK - .04))
props.broken_boards(5, .3, at=cam.on(60, 350))
props.oil_lamp(7, "3c8060", at=cam.on(302, 204, BENCH), scale=.85)
props.balance(at=cam.on(474, 232, BENCH), scale=.85, turn=-15)
props.book_pile(3, at=cam.on(150, 222, BENCH), scale=.75)
props.inkwell(at=cam.on(338, 250, BENCH), scale=.55)
with group(cam.on(180, 250, BENCH), 10):
    boxes([((.22, .05, .01), (0, 0, z)) for z in (.005, .07)] + [((.01, .05, .07), (x, 0, .035)) for x in (-.11, .11)],
          polished())
    for i, colour in enumerate(("e07040", "c060c0", "e8e0c0", "e07040", "a0a0b0")):
        cylinder(.011, U(.1, .13), (i * .04 - .08, 0, .01), glass(colour, .3, shine=.3))
decal(handwritten(), .23, cam.on(279, 236, BENCH + .045), (-62, 0, -10), height=.16, curl=.015, shine=.03)
lamp(cam.at(290, 110, 1.7), "ffc880", 26, .08)
spot(cam.at(-10, -90, 1.9), cam.at(70, 300, 2.4), "a898ff", 130, 55)
airbrush.rays((-10, -32), (80, 330), (80, 150), "c8b0ff", .2)

keg = cam.fit(items.polvora(turn=-16, scale=(1.25, 1.25, 1)), room.box("e315barril.png"), on=BENCH, fill=.98)


def lowered(thing):
    """A lower basket, so that the first pour shows above it."""
    for piece in family(thing):
        for vertex in piece.data.vertices if piece.type == "MESH" else ():
            top = max(corner[2] for corner in piece.bound_box)
            unit = .01 if top < 1 else 1
            vertex.co.z = np.interp(vertex.co.z / unit, (-1, 6, 20, 40), (-.5, 2.6, 20, 40)) * unit
    return thing


BOTTLE = dict(at=stand, scale=(1.13, 1.13, 1.2))
bottle = lowered(items.botellon(**BOTTLE))
jug_glass = [piece for piece in family(bottle) if piece.type == "MESH" and piece.data.materials[0] == GLASS.material()]


def skin(colour, wall=True):
    """Liquid seen through the jug's wall, its milky rim and its gleam over a colour that stays deep; or its level,
    seen through the glass above."""
    n = Surface("mixture")
    body = n.add("BsdfPrincipled", {"Base Color": shade(colour, .6 if wall else .85), "Roughness": .1,
                                    "Specular": .5, "Emission": colour, "Emission Strength": .3 if wall else .7})
    if not wall:
        n.output(body.outputs[0])
        return n.material
    rim = n.add("LayerWeight", {"Blend": .32}).outputs["Facing"]
    milk = n.add("BsdfPrincipled", {"Base Color": GLASS.tint, "Roughness": .15}).outputs[0]
    wall = n.blend(n.between(rim, .08, .7, .05, .75), body.outputs[0], milk)
    n.output(n.blend(.08, wall, n.add("BsdfGlossy", {"Roughness": .12}).outputs[0]))
    return n.material


def filled(level, colour, skull=False):
    """The jug's glass down to the level and the liquid below it; its basket, rope and labels are the jug's own.
    With `skull`, also the poison label that the finished mixture wears in the bag."""
    jug = lowered(items.botellon(level, colour, skull=skull, **BOTTLE))
    bpy.context.view_layer.update()
    own = {piece.data.materials[0] for piece in family(bottle) if piece.type == "MESH"}
    pieces = [piece for piece in family(jug) if piece.type == "MESH"]
    paper = {finish.material() for finish in (PAPER, INK)}
    label = [piece for piece in pieces if skull and piece.data.materials[0] in paper]
    wet = [piece for piece in pieces if piece.data.materials[0] not in own | paper]
    glass = [piece for piece in pieces if piece.data.materials[0] == GLASS.material()]
    for piece in wet + glass + label:
        world = piece.matrix_world.copy()
        piece.parent = None
        piece.matrix_world = world
    remove(jug)
    return (wet, glass, label) if skull else (wet, glass)


def mixture(file, colour, skull=False):
    """Filled so that the far rim of the level lies just under the top of its picture."""
    place, low, high = room.box(file), 0, 1
    for _ in range(11):
        level = (low + high) / 2
        wet, glass = filled(level, colour)
        far = cam.box_of(wet)
        remove(wet, glass)
        low, high = (level, high) if far.top > place.top + 1.2 else (low, level)
    wet, glass, *label = filled(low, colour, skull)
    for piece in wet:
        piece.data.materials[0] = skin(colour)
        piece.data.materials.append(skin(colour, wall=False))
        for face in piece.data.polygons:
            face.material_index = int(face.normal.z > .7)
    if skull:  # the label slips down into the basket until it lies wholly within the picture
        label = label[0]
        while cam.box_of(label).top < place.top + 1.5:
            for piece in label:
                piece.location.z -= .004
    # The poison label takes the place of the empty jug's paper marks, those of them that the picture holds.
    marks = [piece for piece in family(bottle) if skull and piece.type == "MESH" and
             piece.data.materials[0] == PAPER.material()]
    room.patch(file, hide(jug_glass, marks), show(wet, glass, label), over="e315botellon.png", feather=1)


room.cutout("e315barril.png", keg)
room.cutout("e315botellon.png", bottle, shadow=.6)
mixture("e315azul.png", items.BLUE)
mixture("e315morado.png", items.PURPLE)
mixture("e315rojo.png", items.CORROSIVE, skull=True)  # finished: as the bag shows it
