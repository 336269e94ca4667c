"""Water and fire."""
import numpy as np

from catalogue import SOFT, sound
from synth.core import bed, curve, decay, mix, noise, swell, swept_noise, wander, wrap
from synth.matter import bubbles, crackle, debris, glass, scrape, stone, strike, thud
from synth.space import room


def _churning(envelope, hertz, depth):
    return envelope * np.exp(depth * wander(len(envelope), hertz))


@sound("sSalpicar.wav", 0.6)
def splash():
    """A slap, a gulp and spray. It swells in, so that two or three in a row make one slosh."""
    return room(mix((0, 0.8, noise(_churning(decay(0.09, 0.025), 70, 0.4), 450, 7500)),
                    (0.02, 0.6, bubbles(swell(0.2, 0.3), 9, 230, 600)),
                    (0.02, 0.65, bubbles(swell(0.54, 0.2), 170, 700, 5000))), wet=0.12)


@sound("sagua.wav", 1.44, SOFT + 1)
def barrel_draining():
    """Four gulps of water. Played three times over, the joins fall between gulps like any other pause."""
    gush = swell(0.41, 0.35) ** 0.35
    gulps = [layer for n in range(4) for layer in (
        (0.355 * n, 0.7, bubbles(gush, 120, 600, 4200)), (0.355 * n, 0.4, noise(_churning(gush, 50, 0.3), 700, 6500)),
        (0.355 * n + 0.04, 0.35, bubbles(swell(0.2), 7, 260, 600)))]
    return room(mix(*gulps))


@sound("cascada.wav", loudness=SOFT - 2, loops=True)
def waterfall():
    seconds = 9
    steady = bed(seconds)

    def side():
        return mix((0, 0.65, noise(_churning(steady, 3, 0.12), 60, 420)),
                   (0, 1, noise(_churning(steady, 25, 0.12), 300, 3800)),
                   (0, 0.3, noise(_churning(steady, 60, 0.2), 3000, 9000)),
                   (0, 0.5, bubbles(steady, 3500, 380, 3600)))
    return np.stack([wrap(room(side(), 1.2, 0.3), seconds) for _ in range(2)], axis=1)


@sound("quebrar.wav", 1.3)
def bottle_broken():
    """The bottle's neck is knocked off and the rum runs out over the fuse."""
    glugs = [(0.22 + 0.135 * n, 0.2 - 0.02 * n, bubbles(swell(0.07), 6, 300, 900)) for n in range(6)]
    return room(mix((0, 1, strike(glass(1500, 0.035), 12000)), (0, 0.7, noise(decay(0.025), 1500, 11000)),
                    (0, 0.4, thud(220, 0.015)), (0.02, 0.6, debris(glass, swell(0.6, 0.15), 30, 2200, 6000)),
                    (0.15, 0.2, bubbles(swell(1, 0.3), 260, 700, 4000)), (0.15, 0.12, noise(swell(1, 0.3), 900, 6000)),
                    *glugs))


@sound("sfosforo.wav", 0.95)
def match():
    """A scratch, a flare and a flutter of flame; once a second it is also the blowtorch."""
    return room(mix((0, 0.7, scrape(stone(1500, 0.0015), swell(0.11, 0.7), 400)),
                    (0, 0.5, crackle(swell(0.13), 22, 1500, 7000)),
                    (0.1, 0.9, swept_noise(_churning(decay(0.17, 0.03), 45, 0.25), curve((0, 4200), (0.6, 1300)), 1.1)),
                    (0.12, 0.55, noise(_churning(swell(0.75, 0.2), 24, 0.4), 110, 650)),
                    (0.15, 0.3, crackle(swell(0.7, 0.1), 16, 1200, 5000))), wet=0.1)


@sound("sapagar.wav", 2.3, SOFT + 1)
def quenching():
    """Hot metal hisses, spits and boils down."""
    heat = curve((0, 0), (0.04, 1), (0.5, 0.8), (1.3, 0.4), (2.25, 0)) ** 1.5
    return room(mix((0, 1, swept_noise(_churning(heat, 35, 0.15), curve((0, 3200), (0.3, 5200), (2.25, 3800)), 0.7)),
                    (0, 0.6, crackle(heat, 260, 1500, 8000)), (0.05, 0.13, bubbles(heat, 300, 700, 3000)),
                    (0, 0.4, noise(decay(0.1, 0.02), 200, 1200))))
