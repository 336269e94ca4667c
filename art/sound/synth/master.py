"""The finish that every sound gets: clean ends, no offset, its loudness, and peaks under the ceiling."""
import numpy as np
from scipy.ndimage import minimum_filter1d, uniform_filter1d

from synth.core import RATE, curve, fit, gain, highpass, samples, shaped
from synth.loudness import loudest

CEILING = gain(-1.5)
_RUMBLE = 35


def _magnitude(x):
    return np.abs(x).reshape(len(x), -1).max(axis=1)


def one_shot(x, seconds):
    """Exactly `seconds` long, starting from silence and fading back into it."""
    x = fit(highpass(x, _RUMBLE), samples(seconds))
    fade = min(seconds * 0.12, 0.8)
    envelope = np.sin(curve((0, 0), (0.0007, 1), (seconds - fade, 1), (seconds, 0)) * np.pi / 2) ** 2
    x = shaped(x, envelope)
    return x - np.multiply.outer(envelope, x.sum(axis=0) / envelope.sum())


def loop(x):
    """Filtered as the circle it is, and turned to start and stop at a zero crossing unless it is hushed there."""
    lead_in = samples(1)
    x = highpass(np.concatenate([x[-lead_in:], x]), _RUMBLE)[lead_in:]
    near = _magnitude(x[:samples(1)])
    if near[:samples(0.01)].max() < gain(-30) * np.abs(x).max():
        return x
    return np.roll(x, -1 - np.argmin(np.maximum(near[1:], near[:-1])), axis=0)


def _limit(x):
    """Ducks for a few milliseconds around each peak that would pass the ceiling."""
    reach = RATE // 400
    allowed = minimum_filter1d(CEILING / np.maximum(_magnitude(x), CEILING), 2 * reach + 1)
    return shaped(x, uniform_filter1d(uniform_filter1d(allowed, reach), reach))


def level(x, loudness):
    """At this loudness; a very sharp sound stays a little under it rather than have its attack crushed."""
    for _ in range(2):
        x = _limit(x * min(gain(loudness - loudest(x)), gain(3) * CEILING / np.abs(x).max()))
    return x
