"""Loudness as the ear judges it (K-weighted, in LUFS). A mono sound counts as played by both speakers."""
import numpy as np
from scipy.signal import lfilter

from synth.core import fit, samples

_HEAD = ((1.53084123, -2.65098000, 1.16907908), (1, -1.66365511, 0.71259543))
_LOW_CUT = ((1, -2, 1), (1, -1.98916967, 0.98919904))


def _powers(x, window):
    """The weighted power of a window that slides along the signal."""
    width = samples(window)
    weighted = lfilter(*_LOW_CUT, lfilter(*_HEAD, x, axis=0), axis=0) ** 2
    power = 2 * weighted if x.ndim == 1 else weighted.sum(axis=1)
    energy = np.concatenate([[0], np.cumsum(fit(power, len(power) + width))])
    return ((energy[width:] - energy[:-width]) / width)[::100]


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudest(x):
    """The loudest fifth of a second, which is how loud a short effect seems."""
    return _lufs(_powers(x, 0.2).max())


def integrated(x):
    """The loudness of the whole, its pauses left out."""
    powers = _powers(x, 0.4)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > powers.mean() / 10].mean())
