"""Three lithographs of westerns that never were: a rider, a night train and a river boat."""

import numpy as np

from _motifs import OLD_PAPER, WALL_SCALE
from _paths import arc, box, curve, placed, softened, spaced, star
from _plate import Plate, ramp

HEIGHT = 114
HORSE = softened((-21, -34), (-8, -30.5), (6, -33), (12, -42), (20, -47), (22, -46), (22.5, -51), (22.5, -51),
                 (24.5, -46), (28, -42), (34, -34), (31, -30.5), (27, -34), (22, -36), (20.5, -38), (18, -28),
                 (17, -19), (8, -17), (-4, -15.5), (-12, -20), (-18, -16), (-24, -21), (-26, -29))
HORSE_LEGS = ([(12, -22), (12, -11), (11.5, -2), (13, 0)], [(13, -22), (20, -14), (18.5, -6), (16.5, -4.5)],
              [(-19, -22), (-24, -12), (-25, -2), (-23.5, 0)], [(-16, -22), (-17, -11), (-13, -2), (-11.5, 0)])
HORSE_TAIL = softened((-22, -33), (-30, -33), (-32, -22), (-37, -11), (-37, -11), (-29, -15), (-27, -28))
RIDER = softened((-13, -30), (-13, -30), (-8, -41), (-7, -51), (-3, -53), (-3.5, -59), (2.5, -59), (2, -53), (5, -51),
                 (6, -44), (11, -40), (9, -38), (3, -41), (4, -31))
HAT = softened((-10, -60.5), (-10, -60.5), (-4, -58.8), (-3.5, -64.5), (-0.5, -63), (2.5, -64.5), (3, -58.8),
               (9, -60.5), (9, -60.5), (5, -56.6), (-6, -56.6))


class Poster(Plate):
    """A sheet that starts as all sky; nearer things are printed over farther ones."""

    def __init__(self, width, seed, horizon, *sky):
        super().__init__(width, HEIGHT, WALL_SCALE, seed)
        self.paint(self.x > 0, ramp(self.y / horizon + 0.03 * self.noise(70, 5), *sky))

    def orb(self, x, y, radius, colour):
        self.paint(np.exp(-np.hypot(self.x - x, self.y - y) / radius / 1.3), colour, 0.9)
        self.paint(self.disc(x, y, radius), colour)

    def clouds(self, above, colour):
        self.paint(self.noise(60, 5) > 0.6, colour, 0.55 * (1 - self.y / above))

    def land(self, skyline, top, bottom, rough=0.7):
        """Everything under a skyline of (x, y) points, streaked with strata."""
        xs, ys = np.array(skyline).T
        ground = self.y > np.interp(self.x + rough * self.noise(5), xs, ys) + rough * self.noise(7)
        self.paint(ground, ramp((self.y - ys.min()) / 38 + 0.13 * self.noise(30, 2.5), top, bottom))

    def smoke(self, path, shade, light):
        """A plume that swells along the path."""
        puffs = spaced(path, 3.2)
        for (x, y), radius in reversed(list(zip(puffs, np.linspace(2, 8.5, len(puffs))))):
            x, y = (x, y) + self.random.normal(0, radius * 0.3, 2)
            self.paint(self.disc(x, y, radius), ramp((self.y - y + radius) / (2 * radius), light, shade))

    def saguaro(self, x, y, scale, colour):
        limbs = ([(0, 0), (0, -30)], curve((0, -11), (-6, -13), (-7, -22)), curve((0, -15), (6, -17), (7, -26)))
        self.paint(self.stroke(4 * scale, *(placed(limb, x, y, scale) for limb in limbs)), colour)

    def title(self, words, x, y, size, colour, shade):
        letters = self.text(words, x, y, size, anchor="ms")
        self.paint(self.grown(letters | self.shifted(letters, 0.9, 1.2), 1.0), shade)
        self.paint(letters, ramp((self.y - y + size * 0.7) / (size * 0.7), "#fff6d8", colour))

    def framed(self):
        width = self.size[0]
        self.paint(~self.fill(box(5, 5, width - 5, HEIGHT - 5)), OLD_PAPER)
        self.paint(self.stroke(0.8, box(5, 5, width - 5, HEIGHT - 5)), "#26160f")
        return self


def rider():
    sheet, dark = Poster(230, 2, 88, "#7c1c1c", "#d4481c", "#f59a30", "#ffd878"), "#22100e"
    rays = np.sin(np.arctan2(sheet.y - 60, sheet.x - 172) * 16) > 0
    sheet.paint(rays, "#ffd070", 0.13)
    sheet.clouds(60, "#8a2420")
    sheet.orb(172, 58, 33, "#fff0b4")
    sheet.land([(0, 80), (14, 76), (19, 66), (40, 65), (43, 75), (50, 76), (51, 67), (54, 67), (56, 78), (72, 84),
                (104, 83), (112, 77), (114, 69), (128, 69), (131, 79), (150, 86), (230, 82)], "#b8482c", "#e8903c")
    sheet.land([(0, 90), (40, 94), (90, 91), (230, 96)], "#8c2e1e", "#4a1814")
    for x, y, scale in ((66, 95, 0.45), (100, 94, 0.3)):
        sheet.saguaro(x, y, scale, "#5e1e16")
    sheet.land([(0, 101), (50, 105), (110, 104), (128, 99), (136, 91), (200, 90), (230, 96)], dark, dark, 1.1)
    sheet.saguaro(22, 104, 1.0, dark)
    sheet.saguaro(215, 95, 0.8, dark)

    def put(path):
        return placed(path, 172, 90, 1.0, mirrored=True)

    figure = sheet.fill(*map(put, (HORSE, HORSE_TAIL, RIDER, HAT)))
    for leg in HORSE_LEGS:
        thigh = spaced(put(leg[:2]), 1)
        for point, radius in zip(thigh, np.linspace(3.8, 1.5, len(thigh))):
            figure |= sheet.disc(*point, radius)
        figure |= sheet.stroke(2.3, put(leg))
    figure |= sheet.stroke(0.6, put(curve((10, -39), (19, -31), (30, -33)))) | sheet.disc(*put((-14, -34)), 3.4)
    figure |= sheet.stroke(1.3, put([(-6, -41), (-17, -55)])) | sheet.stroke(3, put([(3, -22), (2, -13), (5, -12.6)]))
    sheet.paint(figure, dark)
    sheet.title("CASIMIRO", 74, 31, 21, "#ffd060", dark)
    sheet.title("COLFAX", 74, 57, 27, "#ffd060", dark)
    return sheet.framed()


def locomotive(sheet, x, y, dark):
    """An engine, its tender and a coach, heading right with the front wheels at (x, y)."""
    def put(*paths):
        return [placed(path, x, y) for path in paths]

    beam = sheet.fill(*put([(6, -24), (90, -42), (90, 0)]))
    sheet.paint(beam * np.exp(-(sheet.x - x) / 42).clip(0, 1), "#ffe9a0", 0.9)
    sheet.paint(sheet.fill(*put(
        box(-36, -21, 5, -9, 3), box(-52, -29, -35, -8), box(-55, -31, -32, -28.5, 1), box(-28, -27, -22, -18, 2.8),
        box(-17, -25.5, -12, -18, 2.4), [(-5, -20), (-5, -27), (-9, -33), (-7, -36), (1, -36), (3, -33), (-1, -27),
                                         (-1, -20)],
        box(1, -27, 7, -21), [(3, -10), (15, -1), (3, -1)], box(-130, -9, 5, -7), box(-79, -20, -56, -6),
        arc(-68, -20, 9, radius_y=3.5), box(-134, -26, -84, -6), box(-137, -28, -81, -25, 1),
        box(-128, -30.5, -90, -27, 1))), dark)
    for along, radius in [(-43, 7), (-27, 7)] + [(along, 3.2) for along in (-2, -10, -62, -73, -91, -99, -118, -126)]:
        hub = (x + along, y - radius)
        spokes = [placed([(-radius, 0), (radius, 0)], *hub, turn=turn) for turn in range(0, 180, 36)]
        sheet.paint(sheet.disc(*hub, radius), dark)
        sheet.paint(sheet.stroke(0.6, arc(*hub, radius - 0.6), *spokes), "#c2452a")
    bands = [[(along, -20.5), (along, -15)] for along in (-31, -20, -9)]
    rod, trim = [(-43, -5), (-27, -5), (-10, -10)], [(-77, -13), (-58, -13)]
    sheet.paint(sheet.stroke(0.8, *put(*bands, rod, trim)), "#d6a23f")
    windows = [box(along, -22, along + 5, -15, 1) for along in range(-130, -88, 9)]
    sheet.paint(sheet.fill(*put(*windows, box(-48, -26, -39, -19, 1), box(5, -26, 7.6, -22))), "#ffd873")


def night_train():
    sheet, dark = Poster(212, 5, 90, "#111a3c", "#234a74", "#5c9aa0"), "#0c0e1c"
    sheet.paint(sheet.fill(*(star(x * 212, y * 60, 0.7 + size, 4) for x, y, size in sheet.random.random((70, 3)))),
                "#f4ecc8")
    sheet.orb(158, 40, 26, "#f6eec6")
    sheet.paint(sheet.disc(158, 40, 26) * (sheet.noise(12) > 0.3), "#d8d4ae", 0.6)
    sheet.land([(0, 58), (22, 46), (48, 62), (72, 52), (110, 72), (170, 70), (194, 54), (212, 60)],
               "#2c4a72", "#4c8492")
    sheet.smoke(curve((143, 35), (132, 25), (100, 21), (60, 24), (10, 18)), "#4e6c94", "#dfe4d8")
    posts = range(-4, 216, 18)
    braces = [[(x, top + rise), (x + 18, top + 18 - rise)] for x in posts for top in (76, 94) for rise in (0, 18)]
    sheet.paint(sheet.stroke(0.9, *braces) | sheet.stroke(1.8, *([(x, 75), (x, 114)] for x in posts)), "#16203c")
    sheet.land([(0, 76), (12, 78), (26, 102), (60, 116), (160, 116), (188, 100), (198, 77)], dark, dark, 1.5)
    sheet.paint(sheet.fill(box(0, 73, 212, 76.5)), dark)
    locomotive(sheet, 146, 73, dark)
    sheet.title("LUCERO 99", 106, 103, 25, "#f0b840", dark)
    return sheet.framed()


def steamer(sheet, dark):
    """A stern-wheeler heading left, afloat at y 86."""
    sheet.smoke(curve((62, 34), (66, 24), (80, 17), (102, 13)), "#5c8470", "#e6e2b4")
    sheet.smoke(curve((72, 34), (77, 27), (90, 23), (104, 21)), "#5c8470", "#e6e2b4")
    for x in (62, 72):
        crown = [(x - 2, 66), (x - 2, 41), (x - 4, 35), (x - 1.3, 38), (x, 34), (x + 1.3, 38), (x + 4, 35),
                 (x + 2, 41), (x + 2, 66)]
        sheet.paint(sheet.fill(crown) | sheet.stroke(0.6, [(62, 45), (72, 50)], [(62, 50), (72, 45)]), dark)
    for left, right, top in ((82, 96, 50), (56, 124, 60), (46, 132, 70)):
        sheet.paint(sheet.fill(box(left, top, right, top + 11)), ramp((sheet.y - top) / 9, "#a89468", "#fbefc8"))
        panes = [box(x, top + 3, x + 3.4, top + 8, 1.2) for x in np.arange(left + 2.3, right - 3, 6)]
        sheet.paint(sheet.grown(sheet.fill(*panes), 0.5), dark)
        sheet.paint(sheet.fill(*panes), "#ffb838")
        rail = [[(x, top + 7), (x, top + 10)] for x in range(left - 3, right + 4, 2)]
        sheet.paint(sheet.stroke(0.4, [(left - 3, top + 7), (right + 3, top + 7)], *rail), "#fffbe8")
        sheet.paint(sheet.fill(box(left - 4, top - 1, right + 4, top + 1.2, 1)), "#8c2418")
    sheet.paint(sheet.fill([(26, 77), (44, 80), (140, 80), (138, 87), (36, 87)])
                | sheet.stroke(0.7, [(30, 78), (30, 54)], [(30, 58), (60, 44)]), dark)
    sheet.paint(sheet.fill([(30, 54), (40, 56), (30, 59)]), "#c2341c")
    paddles = [placed([(-14, 0), (14, 0)], 146, 75, turn=turn) for turn in range(0, 180, 20)]
    sheet.paint(sheet.stroke(1.3, arc(146, 75, 11.5), arc(146, 75, 6), *paddles), "#a82818")


def river_boat():
    sheet, dark = Poster(212, 9, 80, "#17504f", "#5c9a78", "#e6d680", "#f8b850"), "#10201e"
    sheet.clouds(56, "#f6e6a8")
    sheet.orb(166, 66, 14, "#fff6cc")
    sheet.land([(0, 52), (20, 54), (26, 68), (60, 74), (170, 78), (182, 70), (186, 56)], "#4c7a62", "#8aa068")
    steamer(sheet, dark)
    mirrored = np.clip((172 - sheet.y + 1.6 * sheet.noise(14, 1.3)) * sheet.scale, 0, sheet.shape[0] - 1).astype(int)
    reflection = np.take_along_axis(sheet.colour, mirrored[..., None], 0)
    river = sheet.y > 86
    sheet.paint(river, reflection)
    sheet.paint(river, "#124442", 0.35 + (sheet.y - 86) / 60)
    sheet.paint(river & (sheet.noise(16, 1.2) > 0.35 + abs(sheet.x - 164) / 70), "#ffe9a0", 0.8)
    sheet.paint(sheet.stroke(1.6, *(arc(x, 87, 2.4, 180, 360) for x in range(136, 168, 4))), "#f4f4dc")
    for x in [*sheet.random.uniform(3, 26, 12), *sheet.random.uniform(186, 210, 14)]:
        lean, tall = sheet.random.uniform(-5, 5), sheet.random.uniform(12, 30)
        reed = curve((x, 112), (x + lean * 0.3, 112 - tall / 2), (x + lean, 112 - tall))
        sheet.paint(sheet.stroke(0.7, reed) | sheet.stroke(1.9, reed[-10:-2]), dark)
    sheet.title("DOÑA", 146, 27, 17, "#ffc8a0", dark)
    sheet.title("CENIZA", 150, 48, 24, "#ffc8a0", dark)
    return sheet.framed()
