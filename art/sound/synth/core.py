"""Signals, envelopes, filters and mixing. A signal is an array of samples, or of (left, right) pairs."""
import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(x):
    """Scaled to a peak of 1, so that the gains in a recipe mean the same for every ingredient."""
    return x / np.abs(x).max()


def between(low, high):
    """A random value, evenly spread over the octaves from `low` to `high`."""
    return low * (high / low) ** np.random.rand()


def fit(x, length):
    """Cut or padded with silence to `length` samples."""
    return np.concatenate([x[:length], np.zeros((max(0, length - len(x)), *x.shape[1:]))])


def shaped(x, envelope):
    """The signal under an envelope, whatever its number of channels."""
    return (x.T * fit(envelope, len(x))).T


def curve(*points):
    """Straight lines through (time, value) points, from time 0 to the last of them."""
    times, values = zip(*points)
    return np.interp(clock(times[-1]), times, values)


def swell(seconds, peak=0.5):
    """A smooth rise and fall, highest at the fraction `peak` of its length."""
    return np.sin(curve((0, 0), (seconds * peak, np.pi / 2), (seconds, np.pi))) ** 2


def decay(fall, attack=0.0005):
    """A quick rise and then a fall by a factor of e every `fall` seconds, down to silence."""
    t = clock(attack + 8 * fall)
    return unit((1 - np.exp(-t / attack)) * np.exp(-t / fall))


def wander(length, hertz):
    """`length` samples of a smooth random drift of size about 1 that turns about `hertz` times a second."""
    position = np.arange(length) * hertz / RATE
    knots = np.random.randn(int(position[-1]) + 2)
    index = position.astype(int)
    blend = (1 - np.cos(np.pi * (position - index))) / 2
    return knots[index] * (1 - blend) + knots[index + 1] * blend


def phase(hertz):
    """The running phase of an oscillator that follows a curve of frequencies."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _filter(x, kind, hertz, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), x, axis=0)


def lowpass(x, hertz, order=2):
    return _filter(x, "lowpass", hertz, order)


def highpass(x, hertz, order=2):
    return _filter(x, "highpass", hertz, order)


def bandpass(x, low, high, order=2):
    return _filter(x, "bandpass", (low, high), order)


def noise(envelope, low, high):
    """Pink noise between two frequencies, under an envelope."""
    lead_in = 2048
    length = len(envelope) + lead_in
    spectrum = np.fft.rfft(np.random.randn(length))
    pink = np.fft.irfft(spectrum / np.sqrt(1 + np.arange(len(spectrum))), length)
    return unit(bandpass(pink, low, high)[lead_in:] * envelope)


def swept_noise(envelope, centre, octaves=0.6):
    """A band of noise whose centre follows a curve of frequencies: air rushing past something."""
    hertz, times, frames = signal.stft(np.random.randn(len(envelope)), RATE, nperseg=512)
    centres = np.interp(times * RATE, np.arange(len(centre)), centre)
    mask = np.exp(-0.5 * (np.log2((hertz[:, None] + 1) / centres) / octaves) ** 2) / np.sqrt(centres)
    return unit(shaped(fit(signal.istft(frames * mask, RATE)[1], len(envelope)), envelope))


def mix(*layers):
    """The sum of (start time, gain, signal) layers."""
    length = max(samples(start) + len(x) for start, _, x in layers)
    total = np.zeros((length, *layers[0][2].shape[1:]))
    for start, level, x in layers:
        total[samples(start):samples(start) + len(x)] += level * x
    return total


def scatter(density, count, make):
    """`count` results of `make()` at random times and strengths, thickest and loudest where `density` is high."""
    starts = np.random.choice(len(density), count, p=density / density.sum())
    return unit(mix(*[(start / RATE, between(0.2, 1) * density[start] ** 0.5, make()) for start in starts]))


def saturate(x, drive):
    """Rounds the peaks off, which gives a blast its density and makes its bass audible on a small speaker."""
    return unit(np.tanh(unit(x) * drive))


def pan(x, position):
    """A mono signal placed between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(x, (np.cos(angle), np.sin(angle)))


def wrap(x, seconds):
    """A loop of this length: whatever rings past its end is heard at its start."""
    length = samples(seconds)
    turns = -(-len(x) // length)
    return fit(x, turns * length).reshape(turns, length, *x.shape[1:]).sum(axis=0)


def bed(seconds, overlap=1.0):
    """The envelope of a steady noise whose ends cross-fade at even power when it is wrapped to `seconds`."""
    return np.sqrt(curve((0, 0), (overlap, 1), (seconds, 1), (seconds + overlap, 0)))
