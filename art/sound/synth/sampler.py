"""Plays performed notes on an instrument of the General MIDI sound font, through FluidSynth."""
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth.core import RATE

FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PIANO, BELLS, HARMONICA, NYLON_GUITAR, STEEL_GUITAR, TWANG_GUITAR, BASS = 0, 14, 22, 24, 25, 27, 32
TIMPANI, STRINGS, SLOW_STRINGS, TRUMPET, HORN, FLUTE = 47, 48, 49, 56, 60, 73

_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM, _BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
_EXPRESSION = 11
_RETUNING = {TIMPANI: -0.24}  # In semitones: the font's drums are sharp.


def _bend(semitones):
    amount = int(8192 + 4096 * semitones)
    return _BEND, amount & 127, amount >> 7


def _breath(note):
    """A blown note: a long one is scooped from below, swells, gains vibrato and dies away."""
    held = min(1, note.length / 1.2)
    for t in np.arange(0, note.length - 0.02, 0.015):
        semitones = -0.45 * held * np.exp(-t / 0.06) + 0.11 * np.clip(t - 0.35, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
        strength = 1 - held * (1 - np.interp(t / note.length, (0, 0.3, 0.65, 1), (0.85, 1, 0.93, 0.66)))
        yield note.start + t, _bend(semitones)
        yield note.start + t, (_CONTROL, _EXPRESSION, int(127 * strength))


def _events(program, notes, blown):
    yield 0, (_PROGRAM, program)
    yield 0, _bend(_RETUNING.get(program, 0))
    for note in notes:
        again = [other.start - 0.003 for other in notes if other.key == note.key and other.start > note.start]
        if blown:
            yield from _breath(note)
        yield note.start, (_NOTE_ON, note.key, int(127 * note.force))
        yield min([note.end, *again]), (_NOTE_OFF, note.key, 0)
    yield max(note.end for note in notes) + 3, (_CONTROL, _EXPRESSION, 0)


def _midi(events):
    """A one-track file with a tick of one millisecond."""
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - now
        now += wait
        high_digits = [128 | (wait >> shift) & 127 for shift in (21, 14, 7) if wait >> shift]
        track += bytes([*high_digits, wait & 127, *message])
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play(program, notes, blown=False):
    """The dry sound, in mono: the left side only, since the two sides of a stereo sample partly cancel."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder) / "score.mid", Path(folder) / "take.raw"
        score.write_bytes(_midi(_events(program, notes, blown)))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{RATE}", "-Traw", "-Ofloat", "-F", take,
                        "-o", "synth.dynamic-sample-loading=1", FONT, score], check=True, capture_output=True)
        return np.fromfile(take, np.float32)[::2].astype(float)
