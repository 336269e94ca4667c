"""The air around a sound: rooms, caves and the open valley."""
import numpy as np
from scipy.signal import fftconvolve

from synth.core import bandpass, clock, lowpass, mix

_BANDS = ((90, 400, 1.0), (400, 1500, 1.0), (1500, 4000, 0.7), (4000, 9000, 0.4))


def _response(seconds, delay):
    """A diffuse tail of unit energy that loses 60 dB in `seconds`, the treble sooner."""
    t = clock(seconds * 1.3)
    tail = sum(bandpass(np.random.randn(len(t)), low, high) * life * 1000 ** (-t / (seconds * life))
               for low, high, life in _BANDS)
    tail *= 1 - np.exp(-t / (seconds / 80))
    return mix((delay, 1 / np.linalg.norm(tail), tail))


def room(x, seconds=0.35, wet=0.14):
    """A mono sound with its room. The default is a small wooden one."""
    return mix((0, 1, x), (0, wet, fftconvolve(x, _response(seconds, 0.009))))


def hall(x, seconds):
    """Only the reverberation of a mono sound, in stereo."""
    return np.stack([fftconvolve(x, _response(seconds, 0.035)) for _ in range(2)], axis=1)


def echoes(x, delays, loss):
    """The sound and its returns from far rock walls, each weaker and duller."""
    returns = [(delay, loss ** n, lowpass(x, 3000 / n)) for n, delay in enumerate(delays, 1)]
    return mix((0, 1, x), *returns)
