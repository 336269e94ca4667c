"""The theme: a slow ballad in D minor, 52 bars of four beats.

    bars  0-3   dawn      a far bell and a guitar
          4-19  verse     the whistler has the tune, and the guitar answers in his pauses
         20-27  bridge    harmonica, in F major, over strings
         28-31  noon      guitar alone down a Spanish cadence, with the bell
         32-39  ride      the tune low on a twanging guitar, the whistler answering
         40-47  return    the whistler again, with everyone
         48-51  dusk      the opening call, twice, and a hush in which the loop turns
"""
import numpy as np

from catalogue import sound
from synth import sampler, voices
from synth.core import bed, curve, highpass, lowpass, swept_noise, wander, wrap
from synth.notation import Note, chord, key, line, perform
from synth.space import echoes

VERSE, BRIDGE, NOON, RIDE, RETURN, DUSK, END = (4 * bar for bar in (4, 20, 28, 32, 40, 48, 52))
TEMPO = ((0, 72), (VERSE, 78), (BRIDGE - 4, 78), (BRIDGE, 75), (BRIDGE + 4, 80), (NOON - 2, 80), (NOON, 72),
         (RIDE - 2, 70), (RIDE, 82), (DUSK - 8, 82), (DUSK, 74), (END, 66))
FIRST_BEAT = 0.25  # Seconds of hush before the first note.

# The tune: a question and its answer, eight bars each. Both open with the call D E A.
QUESTION = ("D5:1.5 E5:.5 A5:2.5 G5:.5 A5:.5 C6:.5 B5:1.5 G5:.5 | A5:3.5 -:3.5 F5:.5 G5:.5 |"
            "A5:1.5 G5:.5 D5:2 | -:.5 C5:.5 D5:.5 F5:.5 A5:1.5 F5:.5 | E5:4.5")
ANSWER = ("D5:1.5 E5:.5 A5:2.5 G5:.5 A5:.5 C6:.5 B5:1.5 C6:.5 | D6:3 C6:.5 Bb5:.5 | A5:2.5 -:.5 F5:.5 G5:.5 |"
          "A5:1.5 G5:.5 D5:2 | -:.5 D5:.5 F5:.5 G5:.5 E5:1.5 C5:.5 | D5:4.5")
BRIDGE_TUNE = ("A4:.5 C5:.5 F5:2 E5:.5 F5:.5 | G5:1.5 E5:.5 C5:2 | -:.5 D5:.5 F5:1 D5:1 C5:.5 Bb4:.5 | A4:3 -:1 |"
               "G4:.5 Bb4:.5 D5:2 C5:.5 D5:.5 | F5:1.5 E5:.5 A4:2 | -:.5 Bb4:.5 D5:1 F5:1 E5:.5 D5:.5 |"
               "E5:1.5 D5:.5 C#5:2")
QUESTION_CHORDS = "Dm G Dm Dm Bb F Asus A"
ANSWER_CHORDS = "Dm G Bb F Gm Bb,C Dm Dm"
BRIDGE_CHORDS = "F C Bb F Gm Dm Bb A"

# Five guitar strings for each chord, root first.
SHAPES = {"Dm": "D3 A3 D4 F4 A4", "Dadd9": "D3 A3 D4 E4 A4", "G": "G2 D3 B3 D4 G4", "Bb": "Bb2 F3 Bb3 D4 F4",
          "F": "F2 C3 A3 C4 F4", "Gm": "G2 D3 Bb3 D4 G4", "C": "C3 G3 C4 E4 G4", "A": "A2 E3 A3 C#4 E4",
          "Asus": "A2 E3 A3 D4 E4"}
# Finger patterns, as (beat, string).
SPARSE = ((0, 0), (1, 1), (1.5, 2), (2, 3), (3.5, 1))
WALKING = ((0, 0), (0.5, 1), (1, 2), (1.5, 3), (2.5, 2), (3, 4), (3.5, 2))
ROLLING = ((0, 0), (0.5, 1), (1, 2), (1.5, 4), (2, 1), (2.5, 3), (3, 2), (3.5, 3))
# The strum of a walking horse, as (beat, beats, weight, down or up).
LOPE = ((1, 0.7, 1, 1), (2.5, 0.4, 0.7, -1), (3, 0.45, 0.9, 1), (3.5, 0.4, 0.7, -1))


def time_of(beat):
    beats = np.arange(0, END + 1, 0.25)
    lengths = 0.25 * 60 / np.interp(beats, *zip(*TEMPO))
    return FIRST_BEAT + np.interp(beat, beats, np.cumsum(lengths) - lengths[0])


def changes(chords, start):
    """(beat, beats, strings) for each chord; a comma splits a bar between two."""
    for bar, word in enumerate(chords.split()):
        names = word.split(",")
        for n, name in enumerate(names):
            yield start + 4 * bar + 4 * n / len(names), 4 / len(names), SHAPES[name].split()


def picked(chords, start, pattern, force):
    """Each string rings until the chord changes, and each four bars swell a little."""
    return [Note(at + beat, beats - beat + 0.1, key(strings[string]),
                 force * (1.1 if beat == 0 else 0.95 - 0.1 * (beat % 1 > 0))
                 * (0.95 + 0.1 * np.sin(np.pi * ((at + beat - start) % 16) / 16)))
            for at, beats, strings in changes(chords, start) for beat, string in pattern if beat < beats]


def strummed(chords, start, force):
    return [note for at, beats, strings in changes(chords, start)
            for beat, length, weight, way in LOPE if beat < beats
            for note in chord(" ".join(strings[1:][::way]), at + beat, length, force * weight, 0.02)]


def roots(chords, start, force, fifths=False):
    notes = []
    for at, beats, strings in changes(chords, start):
        root = key(strings[0]) - 12 * (key(strings[0]) >= key("A2"))
        if fifths and beats == 4:
            fifth = root + (7 if root < key("E2") else -5)
            notes += [Note(at, 1.9, root, force), Note(at + 2, 1.7, fifth, force * 0.8)]
        else:
            notes.append(Note(at, beats - 0.3, root, force))
    return notes


def held(chords, start, force):
    return [note for at, beats, strings in changes(chords, start)
            for note in chord(" ".join(strings[1:4]), at - 0.15, beats + 0.1, force)]


def whistler():
    return [*line(QUESTION, VERSE, 0.66), *line(ANSWER, VERSE + 32, 0.72),
            *line("-:1.5 D6:.5 C6:.5 A5:.5 F5:.5 G5:.25 A5:2", RIDE + 10, 0.45),
            *line("-:.5 A5:.5 G5:.5 F5:.5 E5:1.5", RIDE + 28, 0.48), *line(ANSWER, RETURN, 0.8),
            *line("D5:1.5 E5:.5 A5:4.5", DUSK + 4, 0.42)]


def harmonica():
    return [*line(BRIDGE_TUNE, BRIDGE),
            *line("-:2 F4:2 | G4:2 D4:2 | F4:3 G4:1 | A4:1.5 C5:2 -:.5 | Bb4:3 G4:1 | F4:2 G4:2 | F4:3 -:1 |"
                  "-:.5 A4:.5 C5:.5 A4:.5 G4:.5 F4:.5 D4:2.5", RETURN, 0.52)]


def accompaniment():
    return [*picked("Dadd9 Dadd9 Bb Asus", 0, SPARSE, 0.52), *picked(QUESTION_CHORDS, VERSE, SPARSE, 0.54),
            *picked(ANSWER_CHORDS, VERSE + 32, WALKING, 0.55), *picked(BRIDGE_CHORDS, BRIDGE, ROLLING, 0.55),
            *[note for at, _, strings in changes("Dm C Bb A", NOON)
              for note in chord(" ".join(strings[:4]), at, 3.9, 0.48, 0.07)],
            *picked(ANSWER_CHORDS, RETURN, ROLLING, 0.57), *picked("Bb Dadd9", DUSK, SPARSE, 0.5),
            *chord(SHAPES["Dadd9"], DUSK + 8, 6, 0.45, 0.16)]


def solo_guitar():
    return [*line("D4:1.5 E4:.5 A4:3 G4:.5 F4:.5 E4:1.8", 8, 0.62),
            *line("A4:.5 C5:.5 A4:.5 G4:.25 F4:.25 D4:1.5", VERSE + 11.5, 0.6),
            *line("E4:.5 F4:.25 E4:.25 C#4:.5 A3:1.4", VERSE + 29, 0.6),
            *line("A3:.5 C4:.5 D4:.5 E4:.5 F4:.5 G4:.5", VERSE + 61, 0.6),
            *line("-:.5 A4:.5 D5:1 E5:.33 F5:.33 E5:.34 D5:1 | -:.5 G4:.5 C5:1 D5:.33 E5:.33 D5:.34 C5:1 |"
                  "-:.5 F4:.5 Bb4:1 D5:.5 C5:.5 Bb4:.5 G4:.5 | A4:.75 Bb4:.125 A4:.125 G4:.5 F4:.5 E4:1.9", NOON),
            *line("D4:1.5 E4:.5 A4:3", DUSK, 0.6)]


def bass():
    return [*roots(ANSWER_CHORDS, VERSE + 32, 0.62), *roots(BRIDGE_CHORDS, BRIDGE, 0.66),
            *roots(f"{QUESTION_CHORDS} {ANSWER_CHORDS}", RIDE, 0.7, fifths=True), *roots("Bb Dm", DUSK, 0.55)]


def wind(seconds):
    """Barely there, and dropping to nothing where the loop turns."""
    envelope = bed(seconds)
    presence = curve((0, 0.05), (4, 1), (16, 0.5), (time_of(NOON) - 3, 0.4), (time_of(NOON) + 5, 1),
                     (time_of(RIDE) + 3, 0.3), (time_of(DUSK), 0.4), (seconds - 5, 1), (seconds, 0.05),
                     (seconds + 1, 0.05))
    gusts = wander(len(envelope), 0.3)
    return swept_noise(envelope * presence * np.exp(0.35 * gusts), 520 * np.exp(0.22 * gusts), 0.55)


@sound("pista.mp3", loudness=-16, loops=True)
def theme():
    def played(program, notes, blown=False):
        return sampler.play(program, perform(notes, time_of), blown)

    seconds = time_of(END)
    bells = [Note(at, 4, key("D4"), force) for at, force in ((0, 0.9), (NOON, 1), (RIDE, 0.7), (DUSK + 8, 0.7))]
    shakes = [Note(beat, 0.5, 0, (0.45, 0.3, 1, 0.35)[int(beat * 2) % 4]) for beat in np.arange(RIDE, DUSK - 4, 0.5)]
    twang = voices.tremolo(played(sampler.TWANG_GUITAR, line(QUESTION, RIDE, 0.8, octave=-2)), 5.5, 0.4)
    strings = held(BRIDGE_CHORDS, BRIDGE, 0.5) + held(ANSWER_CHORDS, RETURN, 0.58)
    return wrap(voices.band([
        (echoes(voices.whistle(perform(whistler(), time_of, 0.012)), (0.38, 0.76), 0.17), -21, 0.08, 0.6),
        (lowpass(played(sampler.HARMONICA, harmonica(), blown=True), 4500), -23, -0.22, 0.5),
        (voices.brighten(highpass(played(sampler.NYLON_GUITAR, accompaniment()), 100, order=1), 1.8), -25, -0.35, 0.35),
        (voices.brighten(played(sampler.NYLON_GUITAR, solo_guitar()), 1.2), -23.5, 0.35, 0.5),
        (echoes(twang, (0.13,), 0.25), -21.5, 0.12, 0.55),
        (highpass(played(sampler.STEEL_GUITAR, strummed(f"{QUESTION_CHORDS} {ANSWER_CHORDS}", RIDE, 0.5)), 150),
         -30, 0.5, 0.35),
        (played(sampler.BASS, bass()), -29.5, 0, 0.08),
        (lowpass(played(sampler.SLOW_STRINGS, strings), 3500), -31, 0.2, 0.8),
        (voices.church_bell(perform(bells, time_of)), -32, -0.5, 1),
        (voices.shaker(perform(shakes, time_of)), -42, -0.55, 0.4),
        (wind(seconds), -45, -0.8, 0.3), (wind(seconds), -45, 0.8, 0.3),
    ], reverberation=2.8), seconds)
