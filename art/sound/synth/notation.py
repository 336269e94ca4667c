"""Written music, and the small liberties a player takes with it."""
from dataclasses import dataclass, replace

import numpy as np

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Note:
    """Times are in beats as written, and in seconds once performed. Force runs from 0 to 1."""
    start: float
    length: float
    key: int
    force: float = 0.7

    @property
    def end(self):
        return self.start + self.length


def key(name):
    """The MIDI key of a name such as "C4" (middle C), "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + _STEPS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]]


def hertz(midi_key):
    return 440 * 2 ** ((midi_key - 69) / 12)


def line(text, start=0, force=0.7, octave=0):
    """Notes from text such as "D5:1.5 E5:.5 -:2 | A5:4": names with their beats, "-" a rest, "|" for the eye.

    Higher and longer notes are leant on a little, as a player would.
    """
    notes = []
    for word in text.replace("|", " ").split():
        name, beats = word.split(":")
        if name != "-":
            notes.append(Note(start, float(beats), key(name) + 12 * octave))
        start += float(beats)
    middle = np.mean([note.key for note in notes])
    return [replace(note, force=force * (0.92 + 0.012 * (note.key - middle) + 0.05 * min(note.length, 2)))
            for note in notes]


def chord(names, start, length, force, spread=0.0):
    """Notes together, or strummed `spread` beats apart."""
    return [Note(start + n * spread, length - n * spread, key(name), force) for n, name in enumerate(names.split())]


def perform(notes, time_of, looseness=0.008):
    """The notes in seconds, by the function `time_of(beat)`, each a hair early or late and none equally strong."""
    played = []
    for note in sorted(notes, key=lambda note: note.start):
        start = max(0, time_of(note.start) + looseness * np.random.randn())
        force = min(1, note.force * (1 + 0.045 * np.random.randn()))
        played.append(Note(start, time_of(note.end) - start, note.key, force))
    return played
