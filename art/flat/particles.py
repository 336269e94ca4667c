"""The pictures that particle effects are made of. Each fades to nothing before its edge, so no square shows."""

import numpy as np
from scipy import ndimage

from _plate import Plate, ramp


class Sprite(Plate):
    """A plate whose `u` and `v` run from -1 to 1 across and down, with `r` the distance from the middle."""

    def __init__(self, width, height, seed):
        super().__init__(width, height, 2 if width > 64 else 4, seed)
        self.u, self.v = 2 * self.x / width - 1, 2 * self.y / height - 1
        self.r = np.hypot(self.u, self.v)

    def show(self, colour, opacity):
        self.paint(np.ones(self.shape), colour)
        self.alpha = np.clip(opacity, 0, 1) * fade(np.maximum(abs(self.u), abs(self.v)), 0.98, 0.86)
        return self

    def billows(self):
        """Rounded lumps with creases between them, from 0 to about 1."""
        return sum(abs(self.noise(self.size[0] / cells, octaves=1)) * weight
                   for cells, weight in ((3, 1.0), (7, 0.5), (15, 0.22), (30, 0.1)))

    def droplets(self, count, radius, stretch=1.0):
        """Beads scattered about the middle, `stretch` times as tall as they are wide."""
        beads = np.zeros(self.shape)
        for u, v in self.random.normal(0, 0.36, (count, 2)):
            size = radius * self.random.uniform(0.4, 1)
            beads += fade(np.hypot(self.u - u, (self.v - v) / stretch), size, size * 0.3) * self.random.uniform(0.5, 1)
        return beads * fade(self.r, 1, 0.7)


def fade(values, nothing, full):
    """0 at `nothing`, easing to 1 at `full`."""
    t = np.clip((values - nothing) / (full - nothing), 0, 1)
    return t * t * (3 - 2 * t)


def puff(sprite, shade, light, opacity):
    lumps = sprite.billows()
    soft = sprite.blurred(lumps, sprite.size[0] / 90)
    lit = 0.4 + 0.35 * lumps - 0.2 * sprite.v + 1.1 * (np.roll(soft, -sprite.shape[0] // 40, 0) - soft)
    body = fade(sprite.r - 0.32 * lumps, 0.72, 0.0) * fade(sprite.r, 1, 0.7)
    return sprite.show(ramp(lit, shade, light), body * (0.65 + 0.4 * lumps) * opacity)


def fireball(sprite, heat):
    glow = (fade(sprite.r - 0.35 * sprite.billows(), 0.72, -0.15) * (0.6 + 0.55 * sprite.billows())
            * fade(sprite.r, 1, 0.7))
    return sprite.show(ramp(glow * heat, "#8a1600", "#e8500a", "#ffa524", "#fff0b0"), glow * 1.2)


def flame(sprite):
    """A fire on an oven's grate, seen through its mouth: a bed of coals and, off it, a mass of flame that is white-hot
    at its heart and breaks up into orange tongues, with the glow that it throws about the oven's inside.

    The oven shows two or three of these at a time, each at under half strength, so the fire is painted at full
    strength: opaque, its heart near white, its tongues amber and its edges red, with gaps between the tongues so that
    it keeps its shape when the blower piles many more of them up. It keeps to the lower middle of the picture, its
    tallest tongue short of the upper third, so that at its largest, risen and turned as far as a particle goes while
    it shows, it stays within the mouth."""
    # The particles turn clockwise as they rise, by some ten degrees on the whole while they show, so the fire is
    # painted leaning the other way by as much, and stands upright in the oven.
    lean = np.radians(10)
    across, down = sprite.u * sprite.size[0] / 2, sprite.v * sprite.size[1] / 2
    u = (across * np.cos(lean) - down * np.sin(lean)) / (sprite.size[0] / 2)
    v = (across * np.sin(lean) + down * np.cos(lean)) / (sprite.size[1] / 2)
    # The ragged top of the fire: pointed tongues off a solid foot, waving more the higher they reach.
    foot = 0.34
    bent = u + (0.13 * sprite.noise(28, 22, 2) + 0.06 * v) * fade(v, foot, -0.45)
    top = np.full(sprite.shape, foot, np.float32)
    for centre, width, tall in ((0.02, 0.3, 0.58), (-0.4, 0.26, 0.52), (0.42, 0.27, 0.6), (-0.72, 0.18, 0.38),
                                (0.72, 0.18, 0.42)):
        centre += sprite.random.uniform(-0.03, 0.03)
        top = np.minimum(top, foot - tall * np.clip(1 - abs(bent - centre) / width, 0, 1) ** 1.25)
    top += 0.03 * sprite.noise(6, 8)
    body = fade(v - top, 0, 0.07) * fade(v, 0.46, 0.36) * fade(abs(u), 0.86, 0.72)
    # Hot a little way in from its edges, hottest in its middle just above the coals: red only along the very edge.
    deep = sprite.blurred(sprite.depth(body > 0.5), 0.6)
    core = fade(np.hypot(u / 0.5, (v - 0.14) / 0.32), 1, 0.15)
    heat = np.clip(0.2 + 0.12 * deep + 0.4 * core + 0.08 * sprite.noise(5, 9), 0, 1) * body
    # The coals under it, glowing red and broken open bright.
    bed = fade(abs(u) + 0.06 * sprite.noise(6, 3), 0.88, 0.7) * fade(v, 0.6, 0.52) * fade(v, 0.26, 0.36)
    embers = np.clip(0.35 + 1.5 * sprite.noise(4, 3, 2), 0, 1)
    flames = ramp(heat, "#d02800", "#ff6400", "#ffa000", "#ffcc30", "#ffe680", "#fff2b8",
                  stops=[0, 0.3, 0.55, 0.75, 0.9, 1])
    coals = ramp(embers, "#701000", "#e03400", "#ff8414", "#ffb838", stops=[0, 0.45, 0.8, 1])
    lit = np.maximum(body, bed)
    colour = np.where((body >= bed * 0.9)[..., None], flames, coals)
    # The glow on the oven's floor, walls and roof, gone before it meets the frame.
    glow = fade(np.hypot(u / 0.94, (v - 0.16) / 0.46), 1, 0.2) * 0.5
    sprite.colour = colour * (lit > 0.02)[..., None] + ramp(glow, "#a02800", "#ff6a18") * (lit <= 0.02)[..., None]
    sprite.alpha = lit + (1 - lit) * glow
    # Embers flying up off it.
    for x, y in ((-0.3, -0.1), (0.22, -0.16), (0.5, 0.02), (-0.55, 0.06)):
        ember = fade(np.hypot(u - x, (v - y) / 1.2), 0.045, 0.0)
        sprite.colour += (np.array([1, 0.8, 0.4], np.float32) - sprite.colour) * ember[..., None]
        sprite.alpha = np.maximum(sprite.alpha, ember)
    sprite.alpha *= fade(np.maximum(abs(sprite.u), abs(sprite.v)), 0.98, 0.86)
    return sprite


def spark(sprite, trail):
    """The head is at the top, the way it flies."""
    head = np.exp(-(sprite.u / 0.55) ** 2 - ((sprite.v + 0.62) / 0.2) ** 2)
    tail = fade(sprite.v, trail, -0.6) * fade(sprite.v, -0.85, -0.6)
    glow = head + tail * np.exp(-(sprite.u / (0.12 + 0.3 * tail)) ** 2) * 0.85
    return sprite.show(ramp(glow, "#ff5a0a", "#ffc040", "#fffbe6"), glow * 1.5)


def glint(sprite, rays, edge):
    spokes = abs(np.cos(np.arctan2(sprite.v, sprite.u) * rays / 2)) ** (4 + 50 * sprite.r)
    glow = np.exp(-(sprite.r / 0.2) ** 2) + (0.55 + 0.6 * spokes) * np.clip(1 - sprite.r, 0, 1) ** 1.6
    return sprite.show(ramp(glow, edge, "#ffffff"), glow)


def note(sprite):
    """A golden quaver, inked round and haloed: a tune made visible."""
    head = sprite.blurred(np.hypot(*(((sprite.x - 12.2) * 0.9 + (sprite.y - 23) * 0.42) / 5.4,
                                     ((sprite.y - 23) * 0.9 - (sprite.x - 12.2) * 0.42) / 3.7)) < 1, 0.3) > 0.5
    stem = sprite.stroke(2.4, [(16.6, 22), (16.6, 5.2)])
    flag = sprite.stroke(2.6, [(16.6, 5.5), (19, 8.6), (22.6, 11), (24.4, 14.6), (23.2, 19)])
    shape = head | stem | flag
    ink = sprite.grown(shape, 1.7)
    halo = sprite.blurred(sprite.grown(shape, 2.4), 2.2) * fade(np.maximum(abs(sprite.u), abs(sprite.v)), 1, 0.8)
    sprite.paint(halo, "#fff0b0", 0.85)
    sprite.paint(sprite.blurred(ink, 0.35), "#2a1406")
    sprite.paint(sprite.blurred(shape, 0.3), "#ffcc3a")
    shine = sprite.disc(10.6, 21.4, 2.1) | sprite.stroke(0.9, [(15.9, 20), (15.9, 7)])
    sprite.paint(sprite.blurred(shine & shape, 0.4), "#fff8d8", 0.9)
    return sprite


def water(sprite, opacity, breadth, lean=0):
    """Streaks and beads that run down the picture, or `lean` degrees clockwise from that."""
    width, height = sprite.size
    streaks = sprite.noise(width / 12, height / 2.5, 4)
    body = fade(np.hypot(sprite.u / breadth, sprite.v) - 0.14 * streaks, 0.9, 0.1)
    froth = body * (0.8 + 0.45 * streaks) + sprite.droplets(50, 0.035, 1.6) * fade(abs(sprite.u), breadth * 1.2, 0)
    froth = ndimage.rotate(froth, -lean, reshape=False, order=1)
    return sprite.show(ramp(froth, "#4f9fb4", "#a9dbe4", "#f6ffff"), froth * opacity)


def spray(sprite, count, radius, mist):
    beads = sprite.droplets(count, radius)
    cloud = fade(sprite.r - 0.3 * sprite.billows(), 0.7, 0) * mist
    return sprite.show(ramp(beads + cloud, "#bfe4ea", "#ffffff"), beads + cloud)


def ash(sprite):
    return sprite.show("#d8cdb8", sprite.droplets(46, 0.026) + fade(sprite.r, 0.9, 0) * sprite.billows() * 0.25)


# File, size, painter and the painter's settings.
PARTICLES = [
    ("polvo.png", (128, 128), puff, "#8f6f4e", "#e2c69a", 0.9),
    ("smoke1_light_dark.png", (64, 64), puff, "#2b2624", "#a39a90", 1.0),
    ("smoke3.png", (256, 256), puff, "#77736a", "#d9d3bc", 0.9),
    ("smoke4.png", (256, 256), puff, "#9aa0a6", "#ffffff", 0.7),
    ("foam1.png", (128, 128), ash),
    ("fireball_medium.png", (64, 64), fireball, 0.7),
    ("fireball_bright.png", (64, 64), fireball, 1.05),
    ("efllamag.png", (64, 75), flame),
    ("spark.png", (8, 32), spark, 0.7),
    ("spark_with_trail.png", (8, 32), spark, 1.2),
    ("flare.png", (128, 128), glint, 10, "#ff9a2e"),
    ("particula.png", (32, 32), note),
    ("water1.png", (128, 256), water, 1.0, 0.75),
    ("water2.png", (128, 256), water, 0.5, 0.8),
    ("water4.png", (128, 256), water, 0.4, 0.95),
    # The waterfall turns these two by 70 degrees; leaning them the rest of the way lets them hang straight.
    ("agua1.png", (64, 64), water, 0.7, 0.6, 110),
    ("agua2.png", (64, 64), water, 0.55, 0.8, 110),
    ("drops.png", (40, 32), spray, 24, 0.055, 0.0),
    ("foam.png", (64, 64), spray, 70, 0.035, 0.6),
]

if __name__ == "__main__":
    for seed, (name, size, painter, *settings) in enumerate(PARTICLES):
        painter(Sprite(*size, seed), *settings).save(name)
