"""What things are made of, and the ways of making them sound.

A body (`wood`, `iron`, `stone`, `glass`) is its own ring after a perfect tap. `strike`, `creak` and `scrape` drive it.
"""
import numpy as np
from scipy.signal import fftconvolve

from synth.core import RATE, between, clock, curve, decay, fit, lowpass, mix, noise, phase, samples, scatter, unit
from synth.core import wander


def partials(modes):
    """The sum of dying sine waves, each given as (frequency, strength, seconds to fall by a factor of e)."""
    t = clock(8 * max(fall for _, _, fall in modes))
    return unit(sum(strength * np.sin(2 * np.pi * hertz * t) * np.exp(-t / fall)
                    for hertz, strength, fall in modes if hertz < 16000))


def _body(lowest, fall, count, span, tilt, damping):
    """Irregular modes over `span` times the lowest; higher ones are weaker by `tilt` and shorter by `damping`."""
    ratios = span ** (((np.arange(count) + np.random.uniform(0, 0.9, count)) / count) ** 0.75)
    return partials([(lowest * ratio, np.random.choice((-1, 1)) * between(0.35, 1) * ratio ** -tilt,
                      fall * between(0.6, 1.2) * ratio ** -damping) for ratio in ratios])


def wood(lowest, fall=0.03):
    return _body(lowest, fall, count=44, span=7000 / lowest, tilt=0.45, damping=0.65)


def iron(lowest, fall=0.1):
    return _body(lowest, fall, count=34, span=11000 / lowest, tilt=0.3, damping=0.4)


def stone(lowest, fall=0.012):
    return _body(lowest, fall, count=50, span=9000 / lowest, tilt=0.25, damping=0.45)


def glass(lowest, fall=0.04):
    return _body(lowest, fall, count=6, span=4.5, tilt=0.2, damping=0.5)


def strike(body, hardness=6000):
    """One blow. `hardness` is the highest frequency the striker excites; the contact adds a breath of noise."""
    contact = noise(decay(0.004, 0.0002), 400, 10000)
    return unit(lowpass(mix((0, 1, body), (0, 0.45, contact)), hardness))


def tick(lowest, fall=0.008):
    """A small steel part snapping into place."""
    return strike(iron(lowest, fall), 10000)


def thud(hertz, fall):
    """The weight under an impact."""
    return noise(decay(fall, 0.002), hertz * 0.6, hertz * 2.2)


def bounce(body, gaps, hardness=6000, loss=0.55):
    """A blow and its weaker rebounds, `gaps` seconds apart."""
    starts = np.cumsum([0, *gaps])
    return unit(mix(*[(start, loss ** n, strike(body, hardness * 0.85 ** n)) for n, start in enumerate(starts)]))


def creak(body, force, slips, roughness=0.04):
    """Stick-slip friction: the joint lets go `slips` times a second (a curve), and each slip taps the body."""
    length = len(force)
    rate = np.interp(np.arange(length), np.arange(len(slips)), slips)
    rate = rate * np.exp(roughness * (wander(length, 22) + 0.6 * wander(length, 160)))
    turns = phase(rate) / (2 * np.pi)
    taps = np.zeros(length + 1)
    at = np.interp(np.arange(1, turns[-1]), turns, np.arange(length))
    strength = np.exp(0.2 * np.random.randn(len(at))) / np.sqrt(rate[at.astype(int)])
    taps[at.astype(int)] += strength * (1 - at % 1)
    taps[at.astype(int) + 1] += strength * (at % 1)
    return unit(fftconvolve(taps[:length] * force * np.exp(0.25 * wander(length, 17)), body))


def scrape(body, force, grain=60):
    """One surface dragged over another, catching about `grain` times a second."""
    friction = np.random.randn(len(force)) * np.exp(0.5 * wander(len(force), grain))
    return unit(fftconvolve(friction * force, body))


def crackle(density, count, low, high):
    """Tiny dry snaps: fibres, grit, sparks, the creases of paper."""
    def snap():
        centre = between(low, high)
        return noise(decay(between(0.0004, 0.002), 0.0001), centre * 0.6, min(centre * 1.6, 16000))
    return scatter(density, count, snap)


def debris(material, density, count, low, high):
    """Loose pieces of a material knocking together, their lowest modes between `low` and `high`."""
    return scatter(density, count, lambda: strike(material(between(low, high)), between(3500, 10000)))


def bubble(hertz):
    """A bubble rings for a time set by its size, rising in pitch as it nears the surface."""
    fall = 1 / (0.043 * hertz + 0.0014 * hertz ** 1.5)
    envelope = decay(fall)
    rise = curve((0, 1), (len(envelope) / RATE, between(1.3, 2.2)))
    return np.sin(phase(hertz * fit(rise, len(envelope)))) * envelope


def bubbles(density, count, low, high):
    """Moving water is a crowd of bubbles, the small ones quieter."""
    def one():
        hertz = between(low, high)
        return bubble(hertz) * (low / hertz) ** 0.3
    return scatter(density, count, one)


def ratchet(body, start, seconds, count, hardness=8000):
    """A pawl riding over `count` slightly uneven teeth."""
    starts = start + (np.arange(count) + np.random.uniform(0, 0.2, count)) * seconds / count
    teeth = [(at, between(0.55, 1), strike(body, hardness * between(0.6, 1))) for at in starts]
    return unit(fit(mix(*teeth), samples(start + seconds) + len(body)))
