"""The sands: the track forks at a stranded wagon, left to the storehouse and right to the gorge."""

from grotto.places import gorge, mouth, storehouse, terrain
from kit.studio import *

# The wagon's wheels came in from the way back and across the left-hand walk before the sand stopped them.
RUTS = [(-70, 330), (20, 292), (110, 248), (172, 214), (208, 194), (224, 184)]
TRACKS = ([(228, 362), (190, 280), (146, 215), (130, 172), (103, 152)],
          [(262, 362), (306, 280), (362, 212), (388, 174), (396, 158)])
cam = Camera(height=2.5, horizon=122)
plug, steps = room.box("e312rocab.png"), room.box("e312escalera.png")
land = nature.desert(cam, "sands", clear=[(100, 130, 110, 70), plug.grown(20), (240, 200, 330, 110)], mood=mouth.DUSK,
                     flat=44, growth=1.6, path_width=.85, mesas=[(205, 74, 38), (-10, 70, 26)],
                     paths=TRACKS, hollows=[gorge.basin(plug)], ruts=[RUTS])
for track in TRACKS:
    terrain.duckboards(cam, track, .95)
    # Sand the wind has banked against the boards' ends, in ridges along the walk.
    for (ax, ay), (bx, by) in zip(track, track[1:]):
        a, b = cam.on(ax, ay), cam.on(bx, by)
        if a.y > 30:
            continue
        along = (b - a).normalized()
        turn = math.degrees(math.atan2(along.y, along.x)) - 90
        for t in (.25, .7):
            for side in (-1, 1):
                if U(0, 1) < .7:
                    foot = a.lerp(b, t + U(-.1, .1)) + Vector((along.y, -along.x, 0)) * side * .52
                    with group(foot, turn):
                        terrain.drift((U(.16, .24), U(.6, 1.1), U(.05, .08)), (0, 0, -.02))
site = dict(at=storehouse.behind(cam.on(steps.x, 150.5)), turn=storehouse.TURN)
storehouse.storehouse(**site)
ladder = storehouse.ladder(**site)
rock = gorge.gorge(cam, plug)


def wrecked():
    """What the fallen boulder and the plug leave at the foot of the fall, as the ledge above sees it: a bank of their
    broken pieces, grey and red, across the back of the pool under the fall, with a few stones thrown out into the
    water. The pieces are laid out as on the ledge, by fractions across and down the plug; here the height down it
    becomes how far behind the plug's face a piece lies, in the face's distances. Sizes are hundredths of the plug's
    width. All lies within the plug's outline, and the plug's picture is the gorge before the fall, without them."""
    depth = cam.on(plug.x, plug.bottom - plug.height * .06).y
    unit = cam.metres(plug.width, depth) / 100

    def ground(u, behind, level=0):
        return cam.on(plug.x + u * plug.width, float(cam.project((0, depth * behind, 0))[1]), level)

    pieces = []
    with seeded("gorge wreck"):
        for i in range(34):
            u, v, top = U(-.3, .28), U(.3, .41), i >= 22  # the bank, then pieces piled on it
            size = U(7, 13) if top else U(10, 22) * (1.15 - abs(u))
            at = ground(u * .88 - .02, 1.14 + (.41 - v + .03 * top) * 1.45, size * unit * .35 * top)
            pieces.append(nature.boulder(at, (size * unit, size * unit * U(.7, 1), size * unit * U(.45, .75)),
                                         colours=gorge.GREY if rnd.random() < .55 else mouth.ROCK))
        for u, v, size in ((-.22, .42, 7), (.05, .41, 6), (.22, .42, 6.5), (-.08, .44, 4.5)):
            pieces.append(nature.boulder(ground(u, 1.42 - v), (size * unit, size * unit * .8, size * unit * .5),
                                         colours=gorge.GREY, wet=True))
    return pieces


wreck = wrecked()

props.covered_wagon(at=cam.on(222, 172, -.2), turn=(4, -6, -42))
for x, radii in ((208, (1.7, 1.2, .5)), (252, (1.5, 1.2, .36))):
    terrain.drift(radii, cam.on(x, 176, -.2))
props.signpost((("DR. MARSH", -1), ("EL SALTO", 1)), at=cam.on(248, 300), turn=(0, 3, 0), scale=.8)
nature.outcrop(cam.on(250, 304), .55)
nature.plant(nature.saguaro, cam.on(-26, 262), 4.3)  # framing the view, clear of the back arrow
props.carcass(at=cam.on(440, 236), turn=-20)
nature.outcrop(cam.on(510, 335), 1.6)
nature.plant(nature.agave, cam.on(156, 342), .62)
nature.plant(nature.cottonwood, cam.on(500, 188), 3.4)
nature.scatter(land, nature.flowers, 12, region=(470, 200, 110, 40), colour="f4e8f0")
props.steer_skull(at=cam.on(116, 284), turn=-30)
props.bones(5, .5, at=cam.on(156, 262), turn=40)
props.bones(4, .4, at=cam.on(352, 236), turn=-10)
for x, y, turn in ((150, 58, 20), (176, 44, -30), (198, 62, 70)):  # circling over the carcass
    props.crow("fly", at=cam.at(x, y, 60), turn=(0, U(-25, 25), turn), scale=3.4)
nature.mist(cam, (240, 116, 900, 30), 260, "e8a88c", .6)  # the heat still shimmering off the sands
nature.scatter(land, nature.grass, 26, region=(400, 188, 240, 24), clear=[plug], colours="27402e 4a7040 8aa85a")

# Seen this far off in the dusk, the ladder keeps the honey colour it has in the bag.
room.cutout("e312escalera.png", ladder, shadow=.6, retouch=items.as_in_bag("escalera"))
room.cutout("e312rocab.png", rock, hide(wreck), shadow=.6)
