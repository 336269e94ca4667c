"""The shaft up to the lookout, who has emptied a tub of axle grease down its ladder."""
import numpy as np

from grotto.places import airbrush, terrain
from kit.nature.meshes import surface
from kit.studio import *

ROCK, FACE = "242844 404c70 647494 8c98ac c0bcb8", 6
cam, slick, puddle = Camera(height=1.7, horizon=186), room.box("e318aceite.png"), (0, 332, 250, 56)
moods.grotto(torch=None, cool=0, ambient=1.1)
grade(saturation=.95)
moods.heavens(moods.DUSK, "b890b0", "7488d8", .3, 2)
land = nature.Ground(cam, "rock", swell=0, hollows=[puddle])
nature.scatter(land, nature.rubble, 30, far=7, clear=[(215, 300, 80, 70)])
nature.pool(cam, puddle, glow=.4, splash=(25, 320))
nature.crag(cam, [(60, 340), (60, -60), (120, -60), (140, 20), (180, 40), (260, 40), (318, 34), (346, -60),
                  (460, -60), (460, 340)], FACE + .55, 2, block=.7, colours=ROCK)
# Buttresses and shelves stand out from the back of the shaft, each catching the light from above.
nature.crag(cam, [(20, 330), (20, -60), (128, -60), (122, 30), (150, 64), (144, 96), (112, 130), (118, 176), (160, 196),
                  (156, 226), (132, 262), (150, 330)], 5.6, 1.2, block=.55, colours=ROCK, moss=.35)
nature.crag(cam, [(318, 330), (330, 262), (300, 214), (292, 176), (350, 166), (384, 130), (372, 80), (338, 56),
                  (350, -60), (500, -60), (500, 330)], 5.7, 1.2, block=.55, colours=ROCK, moss=.25)
for x, y, width in ((128, 204, 1), (326, 186, 1.2), (118, 78, .9), (282, 112, .7)):
    shelf = cam.at(x, y, 5.6 if width > .8 else 6.4)
    nature.boulder(shelf, (width, .9, .26), colours=ROCK, moss=.5)
    nature.stalactites(shelf + Vector((0, -.2, .05)), width * .5, colours=ROCK)
nature.crystals(cam.at(124, 192, 5.3), .42, watts=0)
for a, b in (((70, 134), (420, 117)), ((100, 264), (370, 248))):
    beam(cam.at(*a, FACE + .14), cam.at(*b, FACE + .14), .16, wood())
nature.crag(cam, [(-70, 290), (-70, -60), (96, -60), (70, 30), (84, 80), (46, 150), (40, 230), (10, 300)], 4.9, 1.4,
            block=.6, colours=ROCK, moss=.5, wet=True)
nature.crag(cam, [(420, 380), (440, 270), (424, 190), (440, 120), (396, 40), (410, -60), (570, -60), (570, 380)], 4,
            1.6, block=.6, colours=ROCK, moss=.2)
terrain.trickle(cam, 25, 20, 322, 4.4)
nature.stalactites(cam.at(25, -44, 4.4), .85, colours=ROCK, wet=True)
nature.vines(cam.at(100, -10, 5.7), cam.at(150, 16, 5.7), 1.3, 8)
nature.vines(cam.at(318, 0, 5.7), cam.at(390, -30, 5.7), 1.1, 8)

# The lair's stone stair goes on up the shaft: a flight along the back wall to a landing on the right, and a steeper
# one back up to the top, the same worn treads on dark blocks.
DEPTH, TREAD, BLOCK = FACE - .1, stone("a89888", "e0d0b8"), stone("484458", "847c84")


def flight(start, end, steps, deep=.95, solid=False):
    """Steps from one canvas point on the wall to another; solid ones stand on the floor."""
    a, b = cam.at(*start, DEPTH - deep / 2), cam.at(*end, DEPTH - deep / 2)
    run, rise = (b.x - a.x) / steps, (b.z - a.z) / steps
    treads = []
    for i in range(steps):
        top = a + Vector((run * (i + .5), 0, rise * (i + 1)))
        height = top.z if solid else rise * 2.2
        courses = max(1, round(height / .3))
        for k in range(courses):  # laid in courses, each block a little out of true
            z = top.z - height * (k + .5) / courses
            box((abs(run) + .02, deep - U(0, .08), height / courses - .015), Vector((top.x, top.y + U(-.03, .03), z)),
                BLOCK, U(-2.5, 2.5), .035)
        box((abs(run) + .08, deep + .06, .07), top + Vector((0, -.02, .01)), TREAD, U(-2, 2), .02)
        treads.append(cam.project(top + Vector((0, -deep / 2, 0))))
        STEPS.append((top, abs(run) + .08, deep))
    return treads


STEPS = []  # each tread's top centre, its width and its depth, in the world


EDGES = flight((124, 320), (300, 196), 9, solid=True)
landing = cam.at(318, 196, DEPTH - .5)
for z in (.12, .37):
    box((.9 - U(0, .06), 1.1, .235), landing - Vector((0, 0, .5 - z)), BLOCK, U(-2, 2), .035)
box((.96, 1.16, .07), landing + Vector((0, 0, .01)), TREAD, 0, .02)
EDGES += flight((300, 196), (196, 34), 11, deep=.8)
for x in (168, 262, 306):
    beam(cam.at(x, 40, FACE - .3), cam.at(x, 84, FACE + .4), .08, wood())
for x, width in ((166, .6), (284, 1.15)):
    box((width, .8, .08), cam.at(x, 38, FACE), wood())
with group(cam.at(288, 9, FACE - .35), (0, -112, 24)):
    lathe([(0, 0), (.24, 0), (.3, .62), (.27, .62), (.22, .04), (0, .04)], (0, 0, 0), enamel("b03828"))
    for radius, z in ((.245, .03), (.3, .6)):
        ring(radius, .022, (0, 0, z), iron())
# What is left of the grease at the tub's lip, and on the shelf under it.
smear = plain("08080a", .15)
tube([cam.at(258, 27, FACE - .62), cam.at(250, 35, FACE - .5), cam.at(245, 41, FACE - .42)], .045, smear)
for x, top, bottom in ((251, 39, 57), (262, 37, 49)):
    rod(cam.at(x, top, FACE - .45), cam.at(x, bottom, FACE - .45), .022, smear)
    ball(.034, cam.at(x, bottom + 1, FACE - .45), smear)
hook = cam.at(340, 6, 5.1)
beam(hook + Vector((-.2, 0, .05)), hook + Vector((1.4, 0, .2)), .12, wood())
props.rope([hook, hook + Vector((0, 0, -.62))])
props.lantern(60, hang=.1, at=hook + Vector((0, 0, -.62)), scale=1.15)
props.skeleton(dressed=False, at=cam.on(318, 330), turn=-15, scale=.85)
props.barrel("broken", at=cam.on(366, 334), scale=.8)
nature.crystals(cam.on(128, 314), .5, watts=8)
spot(cam.at(200, -260, 4), cam.at(225, 170, FACE), "ffac68", 4600, 46, .9, .15)
lamp(cam.at(380, 230, 3.6), "ffa860", 40, .2)
lamp(cam.at(70, 280, 4.2), "40e0d0", 30, .3).visible_glossy = False
airbrush.rays((236, -32), (200, 320), (170, 190), "ffc098", .2)


def grease():
    """Tar tipped down the upper flight: on each tread it coats the nose and the face of the block under it, runs
    down the riser onto the next tread and does the same there, and hangs in drips from every nose. It is modelled on the treads themselves, so that it takes their shape and their gloss."""
    depth_front = DEPTH - .4 - .45
    left, right = (cam.at(x, 0, depth_front).x for x in (slick.left + 1.5, slick.right - 1.5))
    bottom, top_z = (cam.at(0, y, depth_front).z for y in (slick.bottom - 2, slick.top + 1.5))
    cell = .008
    xs = np.arange(left - .05, right + .05, cell)
    ys = np.arange(depth_front - .22, depth_front + .2, cell)
    zs = np.arange(bottom - .05, top_z + .05, cell)
    grid = np.stack(np.meshgrid(xs, ys, zs, indexing="ij"), -1).astype("float32")
    field = np.full(grid.shape[:3], 9, "float32")

    def capsule(a, b, r):
        a, b = np.array(a, "float32"), np.array(b, "float32")
        pa, ba = grid - a, b - a
        h = np.clip((pa @ ba) / (ba @ ba), 0, 1)[..., None]
        return np.linalg.norm(pa - ba * h, axis=-1) - r

    def slab(centre, half, r):
        q = np.abs(grid - np.array(centre, "float32")) - (np.array(half, "float32") - r)
        return np.linalg.norm(np.maximum(q, 0), axis=-1) + np.minimum(q.max(-1), 0) - r

    def add(distance, k=.025):
        nonlocal field
        h = np.clip(.5 + .5 * (field - distance) / k, 0, 1)
        field = field * (1 - h) + distance * h - k * h * (1 - h)

    def drip(x, y, z, length, r):
        """A run that thins as it stretches and gathers into a drop at its end."""
        middle = (x + U(-.008, .008), y, z - length * .3)
        add(capsule((x, y, z), middle, r * .7), .02)
        add(capsule(middle, (x + U(-.006, .006), y, z - length), r * (.62 if length < .4 else .42)), .02)
        add(np.linalg.norm(grid - np.array((x, y, z - length - r * .3), "float32"), axis=-1) - r, .02)

    # The treads of the upper flight inside the box, the highest first.
    seen = [(top, width, deep) for top, width, deep in STEPS[-11:]
            if slick.left + 8 < cam.project(top)[0] < slick.right + 4 and cam.project(top)[1] > slick.top]
    seen.sort(key=lambda step: -step[0].z)
    for index, (top, width, deep) in enumerate(seen[:4]):
        nose = top.y - .02 - (deep + .06) / 2  # the tread's front
        face = top.y - (deep - .04) / 2  # the block's face under it
        lower = seen[index + 1] if index + 1 < len(seen) else None
        # The tar's own ends are round: where a tread runs on past the box, it gives out short of the edge.
        half = width / 2
        start, end = top.x - half * .92, min(top.x + half, right - .05)
        middle, spread = (start + end) / 2, (end - start) / 2
        # A fat bead along the whole nose, sagging in lumps, and a coat over the tread's front...
        if cam.project(top + Vector((0, 0, .1)))[1] < slick.top:  # at the box's top only the coat, which it clears
            add(slab((middle, nose + .01, top.z - .004), (spread, .02, .03), .018))
        else:
            add(capsule((start, nose + .01, top.z + .036), (end, nose + .01, top.z + .03), .032))
            for across in np.linspace(start + spread * .25, end - spread * .15, 4):
                add(np.linalg.norm(grid - np.array((across + U(-.02, .02), nose + .005, top.z + U(-.005, .02)),
                                                   "float32"), axis=-1) - U(.036, .048), .04)
            add(slab((middle, nose + .01, top.z + .006), (spread, .02, .042), .018))
        if lower:  # ...a sheet down the face of the block where it pours over onto the next tread...
            drop = top.z - lower[0].z
            add(slab((min(top.x + half * .55, end - half * .45), face - .004, top.z - drop / 2),
                     (half * .45, .016, drop / 2 + .02), .016), .04)
        add(slab((min(top.x - half * .05, end - half * .82), face - .004, top.z - .08), (half * .82, .014, .06), .014),
            .04)
        # ...and drips of every length under it, heavy at their ends; from the second tread a long string.
        for k, across in enumerate(np.linspace(top.x - half * .8, top.x + half * .5, 5)):
            long = k == 1 and index == 1
            length = top.z - bottom - .07 if long else U(.04, .2) if lower else U(.12, .3)
            drip(across + U(-.01, .01), face - .008, top.z - .13, length, U(.024, .032))
    # Nothing outside the picture's box.
    for axis, low, high in ((0, left, right), (2, bottom, top_z)):
        field = np.maximum(field, np.maximum(low - grid[..., axis], grid[..., axis] - high))
    points, faces = surface(field, lambda index: np.array((xs[0], ys[0], zs[0])) + index * cell)
    tar = Surface("grease")
    normal = tar.geometry["Normal"]
    cool = tar.add("VectorMath", {0: normal, 1: (-.52, -.8, .3)}, operation="DOT_PRODUCT")
    warm = tar.add("VectorMath", {0: normal, 1: (.62, -.6, -.5)}, operation="DOT_PRODUCT")
    sky = tar.ramp(tar.between(cool.outputs["Value"], -.4, 1), (0, "16161a"), (.25, "030304"), (.6, "060608"),
                   (.84, "0c0d10"), (.93, "1c2230"), (.972, "7484a4"), (.99, "eef2ff"))
    lamp_shine = tar.ramp(tar.between(warm.outputs["Value"], .6, 1), (0, "000000"), (.7, "000000"), (.86, "5a3418"),
                          (.96, "ffc888"))
    # and the streak of light that runs along the curve of every bead, seen from below, which says that it is wet
    up = tar.add("VectorMath", {0: normal, 1: (.2, -.72, -.66)}, operation="DOT_PRODUCT")
    streak = tar.ramp(tar.between(up.outputs["Value"], .4, 1), (0, "000000"), (.64, "000000"), (.84, "1a1e2c"),
                      (.95, "60687e"), (1, "aab2c8"))
    # and the sky that its rounded edges catch as they turn away
    rim = tar.ramp(tar.add("LayerWeight", {"Blend": .3}).outputs["Facing"], (0, "000000"), (.55, "000000"),
                   (.88, "14182a"), (1, "3a4458"))
    shine = tar.mix(1, tar.mix(1, sky, lamp_shine, "ADD"), tar.mix(1, streak, rim, "ADD"), "ADD")
    tar.output(tar.add("Emission", {0: shine}).outputs[0])
    return crisp(mesh([tuple(map(float, point)) for point in points], faces.tolist(), tar.material, smooth=True))


room.sprite("e318aceite.png", grease())
