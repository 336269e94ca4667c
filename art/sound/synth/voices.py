"""The instruments that sound better modelled than sampled, and the desk that mixes a band."""
import numpy as np

from synth.core import RATE, clock, gain, highpass, lowpass, mix, noise, pan, phase, swell, wander
from synth.loudness import integrated
from synth.matter import partials, strike
from synth.notation import hertz
from synth.space import hall


def _phrases(notes):
    """Runs of notes that are whistled on one breath."""
    phrases = [[notes[0]]]
    for before, note in zip(notes, notes[1:]):
        if note.start - before.end > 0.15:
            phrases.append([])
        phrases[-1].append(note)
    return phrases


def _whistled(phrase):
    """One unbroken tone that slides between its notes; vibrato grows on the long ones."""
    t = phrase[0].start + clock(phrase[-1].end - phrase[0].start)
    keys, forces, depths = [(t[0] - 0.001, phrase[0].key - 1.2)], [(t[0], 0)], []
    for note in phrase:
        start, slide = note.start, min(0.07, note.length / 5)
        keys += [(start + slide * 0.5, note.key), (note.end - slide, note.key)]
        last = note is phrase[-1]
        forces += [(start + slide, note.force * 0.9), (start + note.length * 0.35, note.force),
                   (note.end - (note.length * 0.25 if last else slide), note.force * (0.55 if last else 0.78)),
                   (note.end - 0.02, 0 if last else note.force * 0.42)]
        depths += [(start + min(0.22, note.length / 3), 0.03), (note.end - slide, min(0.36, 0.22 * note.length))]
    pitch, force, depth = (np.interp(t, *zip(*points)) for points in (keys, forces, depths))
    pitch = pitch[0] + lowpass(pitch - pitch[0], 16)
    vibrato = np.sin(phase(5.5 + 0.3 * wander(len(t), 1.5)))
    angle = phase(hertz(pitch + depth * vibrato + 0.035 * wander(len(t), 7) + 0.02 * wander(len(t), 60)))
    force = lowpass(force * (1 + 0.4 * depth * vibrato + 0.04 * wander(len(t), 11)), 40)
    air = 0.05 * (wander(len(t), 420) * np.sin(angle) + wander(len(t), 420) * np.cos(angle))
    tone = np.sin(angle) + 0.035 * np.sin(2 * angle) + 0.012 * np.sin(3 * angle)
    return force * (tone + air + 0.035 * noise(np.ones(len(t)), 1500, 7000))


def whistle(notes):
    return mix(*[(phrase[0].start, 1, _whistled(phrase)) for phrase in _phrases(notes)])


def church_bell(notes):
    """Hum, prime, minor third, fifth and nominal, each a slowly beating pair."""
    modes = ((0.5, 0.5, 1.7), (1, 0.8, 1.3), (1.19, 0.7, 1.0), (1.5, 0.25, 0.7), (2, 1, 0.9), (2.51, 0.25, 0.4),
             (2.67, 0.2, 0.35), (3.01, 0.5, 0.4), (4.1, 0.3, 0.25), (5.4, 0.15, 0.15), (6.8, 0.08, 0.1))

    def toll(prime):
        return strike(partials([(prime * ratio + beat, strength * share, fall) for ratio, strength, fall in modes
                                for beat, share in ((0, 1), (0.9 * ratio, 0.4))]), 2500)
    return mix(*[(note.start, note.force, toll(hertz(note.key))) for note in notes])


def shaker(notes):
    return mix(*[(note.start, note.force, noise(swell(0.11, 0.2) ** 2, 3500, 9000)) for note in notes])


def brighten(x, amount):
    """Brings out the fingernail, which the sampled guitar loses when it is played softly."""
    return x + amount * highpass(x, 2200, order=1)


def tremolo(x, rate, depth):
    """The throb of an old valve amplifier."""
    return x * (1 - depth * np.sin(np.pi * rate * np.arange(len(x)) / RATE) ** 2)


def band(parts, reverberation):
    """Mixes (signal, loudness while it plays, position, share sent to the reverberation) parts into stereo."""
    parts = [(x * gain(loudness - integrated(x)), position, send) for x, loudness, position, send in parts]
    sent = mix(*[(0, send, x) for x, _, send in parts])
    return mix(*[(0, 1, pan(x, position)) for x, position, _ in parts], (0, 0.5, hall(sent, reverberation)))
