"""The church piano's seven keys, and the record that gives its tune away."""
import functools
import sys

import numpy as np

from catalogue import ROOT, sound
from synth import sampler
from synth.core import RATE, bandpass, bed, mix, noise, saturate, unit, wrap
from synth.matter import crackle, strike, wood
from synth.notation import Note, key
from synth.space import room

sys.path.append(str(ROOT / "art" / "kit"))
import game  # noqa: E402

KEYS = {"do": "C4", "re": "D4", "mi": "E4", "fa": "F4", "sol": "G4", "la": "A4", "si": "B4"}  # From the left.
RECORD_SECONDS, RECORD_STEP = 8, 0.6


def piano_key(name):
    """One note and the knock of its worn action, in the empty church."""
    string = unit(sampler.play(sampler.PIANO, [Note(0, 1.2, key(name), 0.72)]))
    return room(mix((0, 1, string), (0, 0.1, strike(wood(140, 0.02), 1500))), 1.3, 0.18)


for file, note_name in KEYS.items():
    sound(f"{file}.wav", 1.9)(functools.partial(piano_key, note_name))


@sound("tonada.wav", loops=True)
def record():
    """The tune and nothing else, at the piano's own pitch, then a long rest so that its start is plain."""
    names, tune = list(KEYS.values()), game.answers()["piano"]
    lengths = [0.85] * (len(tune) - 1) + [2]
    notes = [Note(0.35 + RECORD_STEP * n, RECORD_STEP * lengths[n], key(names[number - 1]), 0.8)
             for n, number in enumerate(tune)]
    horn = unit(bandpass(saturate(sampler.play(sampler.PIANO, notes), 1.3), 230, 3400))
    groove = bed(RECORD_SECONDS)
    turning = 1 + 0.35 * np.sin(2 * np.pi * np.arange(len(groove)) / RATE)
    return wrap(room(mix((0, 1, horn), (0, 0.014, noise(groove * turning, 700, 5500)),
                         (0, 0.09, crackle(groove, 130, 1200, 5000)))), RECORD_SECONDS)
