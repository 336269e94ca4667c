"""The plank walks that were laid over the street when its ground began to burn, and have burnt through since."""
from kit.core import *

CHARRED, SCORCHED, SOUND = ("1a120e", "4a3626"), ("2a1c14", "684c34"), ("3a281a", "8a6a48")
BLACK = ("0c0908", "2e2824")  # burnt to coal, with a bloom of ash


def walk(cam, route, width=1.2, pitch=.27, seed=0, charred=.5, gone=.13, broken=.3, sagged=0, runners=1):
    """Planks across a route of canvas points on the ground, on two runners. A share `gone` have burnt away and a share
    `broken` are burnt short at one end, where embers still glow; `charred` is the share of the rest blackened right
    through, and at 1 they are burnt to coal. `sagged` (degrees) tips the planks where the runners under them have given
    way, and `runners` is the share of the runners still there. Returns the canvas points where embers glow."""
    with seeded(f"walk {seed}"):
        line = [Vector(cam.on(x, y)) for x, y in spline(route, 24)]
        woods = [wood(None, *tones, wear=0, scale=2) for tones in (BLACK if charred >= 1 else CHARRED, SCORCHED, SOUND)]
        ember = glow("ff5a1c", 2.6)
        rails = []
        for a, b in zip(line, line[1:]):
            across = Vector((-(b - a).y, (b - a).x, 0)).normalized()
            for side in (-1, 1):
                if rnd.random() < runners:
                    rails.append((a + across * side * width * .36 + Vector((0, 0, .01)),
                                  b + across * side * width * .36 + Vector((0, 0, .01))))
        for a, b in rails:
            beam(a, b, .12, woods[0], thick=.08)
        travelled, due, planks, embers, glowing = 0, pitch / 2, [], [], []
        for a, b in zip(line, line[1:]):
            length = (b - a).length
            while due < travelled + length:
                at, ahead = a.lerp(b, (due - travelled) / length), (b - a).normalized()
                due += pitch * U(.92, 1.12)
                if rnd.random() < gone:
                    continue
                turn = math.degrees(math.atan2(ahead.y, ahead.x)) + 90 + U(-5, 5) * (1 + sagged / 6)
                short, side = (U(.15, .45) * width / 1.2, pick((-1, 1))) if rnd.random() < broken else (0, 0)
                size = (width * U(.9, 1.06) - short, pitch * U(.72, .86), .045)
                across = Vector((math.cos(math.radians(turn)), math.sin(math.radians(turn)), 0))
                tip = U(-1, 1) * sagged
                centre = at + across * side * short / 2 + Vector((0, 0, .05 + U(-.012, .012) - abs(tip) * .004))
                black = short or rnd.random() < charred
                coal = woods[0] if charred >= 1 and rnd.random() < .7 else pick(woods[:2])
                planks.append((size, centre, (U(-2, 2), tip + U(-3, 3), turn), coal if black else woods[2]))
                if short:
                    end = centre - across * side * (size[0] / 2 + .005)
                    embers.append(((.05, size[1] * U(.6, .95), .035), end + Vector((0, 0, -.005)), (0, 0, turn)))
                    glowing.append(cam.project(end))
            travelled += length
        for mat in woods:
            mine = [(size, centre, turn) for size, centre, turn, chosen in planks if chosen == mat]
            if mine:
                boxes(mine, mat)
        if embers:
            boxes(embers, ember)
        return glowing


def wreck(cam, x, y, count=4, reach=.7, seed=0):
    """Charred plank ends fallen from a walk at a canvas point of the ground, half sunk, their broken ends glowing."""
    with seeded(f"wreck {seed}"):
        mats, pieces, tips = [wood(None, *tones, wear=0, scale=2) for tones in (BLACK, CHARRED)], [], []
        ember = glow("ff5a1c", 2.6)
        middle = Vector(cam.on(x, y))
        for i in range(count):
            length, turn = U(.35, .9), U(0, 180)
            along = Vector((math.cos(math.radians(turn)), math.sin(math.radians(turn)), 0))
            centre = middle + Vector((U(-reach, reach), U(-reach, reach) * .6, .01 + i * .012))
            pieces.append(((length, U(.16, .22), .045), centre, (U(-4, 4), U(-9, 9), turn)))
            tips.append(((.05, .16, .035), centre + along * (length / 2), (0, 0, turn)))
        for i, mat in enumerate(mats):
            boxes(pieces[i::2], mat)
        boxes(tips[::2], ember)
