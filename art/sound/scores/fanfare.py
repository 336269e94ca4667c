"""The treasure's fanfare: the theme's call on two trumpets, in the theme's own D minor, which plays on beneath it.

It climbs by the minor key's cadence, B flat, C, D, to an open fifth: a third of either kind would grate on the
theme's F or its E, whichever chord the theme has reached. The chords are spread so that few of their notes lie a
semitone from the theme's guitar.
"""
from catalogue import sound
from synth import sampler, voices
from synth.notation import Note, chord, key, line, perform

FIRST_TRUMPET = ("A4:.33 A4:.33 A4:.34 | D5:1.5 E5:.5 A5:2.5 G5:.5 A5:.5 C6:.5 Bb5:1.5 G5:.5 |"
                 "A5:1.5 G5:.5 D5:2 | F5:.67 G5:.66 Bb5:.67 C6:.67 Bb5:.66 C6:.67 | D6:5")
SECOND_TRUMPET = ("A3:.33 A3:.33 A3:.34 | A4:1.5 C5:.5 F5:2.5 E5:.5 F5:.5 A5:.5 G5:1.5 D5:.5 |"
                  "F5:1.5 D5:.5 Bb4:2 | D5:.67 D5:.66 F5:.67 G5:.67 G5:.66 G5:.67 | A5:5")
# (beat, beats, bass, chord)
HARMONY = ((1, 4, "D2", "D3 D4 A4 F5"), (5, 2, "D2", "D3 D4 A4 F5"), (7, 2, "G2", "G3 D4 G4 Bb4"),
           (9, 2, "D2", "D3 D4 A4 F5"), (11, 2, "G2", "G3 D4 G4 Bb4"), (13, 2, "Bb1", "D4 F4 Bb4 D5"),
           (15, 2, "C2", "G3 C4 G4 E5"), (17, 5, "D2", "D3 D4 A4 D5"))
LAST_CHORD = 17


def time_of(beat):
    """Brisk, broadening into the last chord."""
    return 0.02 + 0.5 * beat + 0.025 * min(max(beat - 13, 0), 4) ** 2


def tongued(notes):
    return [Note(note.start, note.length - 0.07, note.key, note.force) for note in notes]


def gallop():
    strums = [note for at, beats, _, names in HARMONY[:-1] for beat in range(at, at + beats)
              for offset, force in ((0, 0.75), (0.5, 0.55), (0.75, 0.6))
              for note in chord(names, beat + offset, 0.3, force, 0.015)]
    return strums + chord(HARMONY[-1][3], LAST_CHORD, 5, 0.85, 0.05)


def drums():
    roll = [Note(LAST_CHORD - 2 + n / 6, 0.3, key("C3"), 0.35 + 0.03 * n) for n in range(12)]
    return [*line("A2:.33 A2:.33 A2:.34 | D3:3 A2:1 | D3:2 G2:2 | D3:2 G2:2 | Bb2:2", force=0.75), *roll,
            Note(LAST_CHORD, 5, key("D3"), 0.95)]


@sound("Celebrar.mp3", 14, -19)  # About -22 over the whole, as loud as the theme and the effects.
def fanfare():
    def played(program, notes, blown=False):
        return sampler.play(program, perform(notes, time_of, 0.004), blown)

    chords = [note for at, beats, _, names in HARMONY for note in chord(names, at, beats, 0.7)]
    bass = [Note(at, beats, key(name), 0.8) for at, beats, name, _ in HARMONY]
    return voices.band([
        (played(sampler.TRUMPET, tongued(line(FIRST_TRUMPET, force=0.85)), blown=True), -19, -0.15, 0.5),
        (played(sampler.TRUMPET, tongued(line(SECOND_TRUMPET, force=0.78)), blown=True), -22, 0.3, 0.5),
        (played(sampler.HORN, chords), -27, -0.4, 0.6), (played(sampler.STRINGS, chords), -26, 0.4, 0.6),
        (played(sampler.STEEL_GUITAR, gallop()), -25, -0.5, 0.25), (played(sampler.BASS, bass), -26, 0, 0.1),
        (played(sampler.TIMPANI, drums()), -25, 0.1, 0.4),
        (played(sampler.BELLS, line("A5:1 D5:1 A4:1 D4:4", LAST_CHORD)), -28, 0.5, 0.7),
    ], reverberation=2.2)
