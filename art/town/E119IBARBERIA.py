"""The barber's shop: his scissors locked in a glazed cabinet, and an empty chair."""
from kit.studio import *
from town.places.barber_shop import barber_chair, chequered_floor, mirror_stand, shaving_mug, shop_paper, tonic

BACK, FRONT = 4.3, 4.05
cam = Camera(height=1.55, horizon=128, centre=215)
moods.interior("town", towards=(.82, .4, -.36), power=13, ambient=50)
grade(shafts=.2, contrast=1.08, vignette=.4)
shell(-2.05, 3, BACK, 3.1, mat=shop_paper(), wainscot=1, trim=wood("34507c", wear=.3), floor=None,
      left_holes=[Window(3.2, size=(1, 1.4), curtains="d8c8a0"), Window(1.7, size=(1.1, 1.4), glazed=False)])
chequered_floor(-2.1, 3, 0, BACK)
lamp((.3, 2.7, 2.6), "ffc890", 85, .15)

left, right, bottom, top = cam.rect(room.box("e119cerrado.jpg").grown(-1), FRONT)
middle, width, height, walnut = (left + right) / 2, right - left, top - bottom, polished()
with group((0, FRONT, 0)):
    buildings.casing((left, right, bottom, top), walnut, .07, depth=.27)
    box((width, .02, height), (middle, .13, bottom + height / 2), material("581018", "8c2028", 3, bump=.1))
    box((width + .26, .36, .04), (middle, .07, bottom - .02), walnut)
    box((width + .18, .26, bottom - .04), (middle, .1, bottom / 2 - .02), walnut)
    buildings.leaf(width + .1, bottom - .14, handle=False, mat=walnut, at=(left - .05, -.04, .08))
    buildings.sign("DON LUPE", width, .17, "24383c", "f0cc70", at=(middle, -.04, top + .23))
    for share in (.27, .53):
        box((width, .1, .018), (middle, .08, bottom + height * share), wood("e2d0a6", wear=.1))
    for i, colour in enumerate(("2c58a0", "b83828", "38885c", "c89028", "2c58a0")):
        x = left + width * (i + .5) / 5
        shaving_mug(colour, at=(x, .07, bottom + height * .27 + .01), scale=1.15)
        tonic(pick(("c89028", "38885c", "d8d0c0")), U(.19, .24), at=(x, .07, bottom + .03))
    for i in range(4):
        rounded((.26, .09, .05), (right - .18 + U(-.01, .01), .075, bottom + height * .53 + .035 + i * .05),
                cloth("8ca8b8" if i % 2 else "e8e0cc"), .022)


STILE, HEAD, SILL = .04, .05, .08  # the cabinet's own frame round its two glazed doors
DEPTH = .034  # the doors' thickness
frame = wood("dcc496", wear=.15)
with group((0, FRONT, 0)):
    stiles = [((STILE, .03, height), (x, .012, bottom + height / 2)) for x in (left + STILE / 2, right - STILE / 2)]
    rails = [((width, .03, tall), (middle, .012, z)) for tall, z in ((HEAD, top - HEAD / 2), (SILL, bottom + SILL / 2))]
    boxes(stiles + rails, frame)
leaf_width, leaf_height = (width - 2 * STILE) / 2 - .003, height - HEAD - SILL - .006


@model
def glazed_door(locked=False, knob=True):
    """One of the pair: a light frame round a pane, hinged at x = 0 on two brass butts and reaching along +X. The
    locked one carries the lock on its meeting stile."""
    w, h = leaf_width, leaf_height
    inward = DEPTH / 2 - .013  # the face stays where it was, and the leaf thickens into the cabinet
    boxes([((.03, DEPTH, h), (x, inward, h / 2)) for x in (.015, w - .015)] +
          [((w, DEPTH, tall), (w / 2, inward, z)) for tall, z in ((.035, h - .0175), (.05, .025), (.04, h * .52))],
          frame)
    shadowless(mesh([(x * w, .004, z * h) for x, z in ((0, 0), (1, 0), (1, 1), (0, 1))], [[0, 1, 2, 3]], pane(.1)))
    # Opened nearly edge-on, a leaf is its meeting stile: a brass bead down the edge catches the light, and a dark
    # rebate parts it from the glass.
    rod((w - .002, -.011, .012), (w - .002, -.011, h - .012), .0055, brass())
    box((.003, DEPTH * .45, h - .1), (w - .0005, inward + .004, h / 2), plain("3a2a18"))
    for z in (.12, h - .12):
        rod((0, -.014, z - .045), (0, -.014, z + .045), .009, brass())
        box((.022, .004, .09), (.011, -.015, z), brass())
    for y in (-.03, DEPTH - .013 + .012)[0 if knob else 1:]:  # a knob through the stile, on both faces or inside
        ball(.013, (w - .04, y, h * .52 - .06), brass(), sides=12)
    if locked:
        with group((w, -.02, h * .52)) as lock:
            shield = spline([(0, .12), (.05, .085), (.085, .08), (.08, -.03), (0, -.125), (-.08, -.03), (-.085, .08),
                             (-.05, .085)], 3, closed=True)
            extrude([(x * 1.16, z * 1.12) for x, z in shield], .01, (0, .004, 0), plain("28180c"))
            extrude(shield, .016, (0, 0, 0), gold())
            extrude(circle(.026, 12, (0, .025), -55, 235) + [(-.026, -.06), (.026, -.06)], .004, (0, -.009, 0),
                    plain("0c0604"))
        crisp(lock)


for x, z in [(x, sill_z) for x in (left + STILE, right - STILE) for sill_z in (.12, leaf_height - .12)]:
    with group((x, FRONT - .002, bottom + SILL + .003 + z)):  # the butts' other halves, on the carcass
        box((.03, .004, .09), (math.copysign(.015, x - middle), -.017, 0), brass())
        rod((0, -.018, -.05), (0, -.018, .05), .0105, brass())
# The left leaf swings just past edge-on, to show a sliver of its glass and its butts: the lock rides on the right
# leaf and the left has its knob inside only, so that nothing of it reaches beyond the cabinet's picture.
OPEN = 88, 58  # the left clear of the scissors, and neither beyond the cabinet's picture
sill = bottom + SILL + .003
doors = [glazed_door(knob=False, at=(left + STILE + .0015, FRONT - .002, sill), turn=-OPEN[0]),
         glazed_door(True, at=(right - STILE - .0015, FRONT - .002, sill), turn=OPEN[1], scale=(-1, 1, 1))]


mirror_stand(at=(1.62, BACK - .02, 0))
barber_chair(at=cam.on(362, 318), turn=-50)
props.bench(1.15, wood="oak", at=(-1.45, BACK - .35, 0))
props.poster("cuervo", .4, at=(-1.28, BACK - .02, 1.85))
props.wall_clock(at=(-1.78, BACK - .02, 2.15), scale=.85)
props.coat_rack(at=(-1.5, 2.45, 0))
props.cobweb(.7, at=(-2, BACK - .1, 2.85))
for _ in range(46):  # nobody swept up after the last customer
    x, y = U(.1, .9), U(3.2, 3.8)
    tube([(x, y, .008), (x + U(-.03, .03), y + .03, .016), (x + U(-.06, .06), y + .05, .008)], .004, plain("4a2810"),
         steps=3, sides=4)
spot((middle - .3, 2.6, 2.3), (middle, FRONT, 1.6), "ffe4c0", 34, 45)

# The scissors hang by one bow from a brass cup hook screwed into the felt, points down.
hanging = room.box("e119tijeras.png")
scissors = cam.fit(items.tijeras(turn=(0, 172, 0)), hanging.part(.06, .1, .94, 1), wall=FRONT + .12, fill=.95,
                   stretch=True)
behind_glass = copy(scissors, scissors.location, [math.degrees(a) for a in scissors.rotation_euler], scissors.scale)
low, high = bounds(scissors)
bow = Vector((low.x + (high.x - low.x) * .26, high.y, high.z - .019))
tube([bow + Vector((0, .01, 0)), bow + Vector((0, -.035, 0)), bow + Vector((0, -.042, .022)),
      bow + Vector((0, -.03, .036))], .007, brass(), steps=4)
cylinder(.016, .006, bow + Vector((0, .012, 0)), brass(), (90, 0, 0), sides=16)
room.patch("e119cerrado.jpg", *(move(door, turn=0) for door in doors), show(behind_glass), feather=2)
room.cutout("e119tijeras.png", scissors)
