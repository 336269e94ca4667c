"""The plank walks that were laid over the street when its ground began to burn, and have burnt through since."""
from kit.core import *

CHARRED, SCORCHED, SOUND = ("1a120e", "4a3626"), ("2a1c14", "684c34"), ("3a281a", "8a6a48")


def walk(cam, route, width=1.2, pitch=.27, seed=0, charred=.5):
    """Planks across a route of canvas points on the ground, on two runners. Some have burnt away, others are
    burnt short at one end, where embers still glow; `charred` is the share blackened right through."""
    with seeded(f"walk {seed}"):
        line = [Vector(cam.on(x, y)) for x, y in spline(route, 24)]
        woods = [wood(None, *tones, wear=0, scale=2) for tones in (CHARRED, SCORCHED, SOUND)]
        ember = glow("ff5a1c", 2.6)
        runners = []
        for a, b in zip(line, line[1:]):
            across = Vector((-(b - a).y, (b - a).x, 0)).normalized()
            for side in (-1, 1):
                runners.append((a + across * side * width * .36 + Vector((0, 0, .01)),
                                b + across * side * width * .36 + Vector((0, 0, .01))))
        for a, b in runners:
            beam(a, b, .12, woods[0], thick=.08)
        travelled, due, planks, embers = 0, pitch / 2, [], []
        for a, b in zip(line, line[1:]):
            length = (b - a).length
            while due < travelled + length:
                at, ahead = a.lerp(b, (due - travelled) / length), (b - a).normalized()
                due += pitch * U(.92, 1.12)
                if rnd.random() < .13:
                    continue
                turn = math.degrees(math.atan2(ahead.y, ahead.x)) + 90 + U(-5, 5)
                short, side = (U(.15, .45), pick((-1, 1))) if rnd.random() < .3 else (0, 0)
                size = (width * U(.9, 1.06) - short, pitch * U(.72, .86), .045)
                across = Vector((math.cos(math.radians(turn)), math.sin(math.radians(turn)), 0))
                centre = at + across * side * short / 2 + Vector((0, 0, .05 + U(-.012, .012)))
                black = short or rnd.random() < charred
                planks.append((size, centre, (U(-2, 2), U(-3, 3), turn), pick(woods[:2]) if black else woods[2]))
                if short:
                    tip = centre - across * side * (size[0] / 2 + .005)
                    embers.append(((.035, size[1] * U(.5, .9), .03), tip + Vector((0, 0, -.005)), (0, 0, turn)))
            travelled += length
        for mat in woods:
            mine = [(size, centre, turn) for size, centre, turn, chosen in planks if chosen == mat]
            if mine:
                boxes(mine, mat)
        if embers:
            boxes(embers, ember)
