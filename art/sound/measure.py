#!/usr/bin/python3
"""Measures the finished sounds and draws their waveforms and spectrograms in build/sound.

Usage: art/sound/measure.py [NAME...]. It fails when a sound breaks one of the rules in `faults`.
"""
import sys

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

import catalogue
from synth import files
from synth.core import RATE, samples
from synth.loudness import integrated, loudest

SHEETS = catalogue.ROOT / "build" / "sound"
PER_SHEET, COLUMNS = 20, 5


def decibels(value):
    return 20 * np.log10(np.maximum(value, 1e-6))


def figures(x):
    """In dB: the peak between samples too, the offset, the louder of the two end samples, and loudness."""
    return {"peak": decibels(np.abs(signal.resample_poly(x, 4, 1)).max()),
            "offset": decibels(np.abs(x.mean(axis=0)).max()), "ends": decibels(np.abs(x[[0, -1]]).max()),
            "loudest": loudest(x), "whole": integrated(x)}


def seam_jumps(x):
    """Whether the step from the last sample to the first stands out from the steps around it."""
    reach = samples(0.02)
    steps = np.abs(np.diff(np.concatenate([x[-reach:], x[:reach]]), axis=0))
    return steps[reach - 1].max() > 1.5 * np.percentile(steps, 99)


def faults(sound, x, measured):
    rules = {"peak over -1 dBFS": measured["peak"] > -1, "offset": measured["offset"] > -66,
             "click at an end": measured["ends"] > -50, "click at the seam": sound.loops and seam_jumps(x),
             "off its loudness": abs(measured["loudest"] - sound.loudness) > 2}
    return [fault for fault, broken in rules.items() if broken]


def draw(panel, title, x):
    mono = x if x.ndim == 1 else x.mean(axis=1)
    wave, spectrum = panel.subplots(2, sharex=True, height_ratios=(1, 3))
    wave.set(title=title, ylim=(-1, 1), yticks=[], xlim=(0, len(mono) / RATE))
    wave.plot(np.arange(len(mono)) / RATE, mono, linewidth=0.4)
    width = 512 if len(mono) < samples(4) else 4096
    hertz, times, frames = signal.stft(mono, RATE, nperseg=width, noverlap=width * 3 // 4)
    levels = decibels(np.abs(frames[1:]))
    spectrum.pcolormesh(times, hertz[1:], levels, vmin=levels.max() - 65, cmap="magma")
    spectrum.set(yscale="log", ylim=(60, 16000))


def draw_sheets(takes):
    SHEETS.mkdir(parents=True, exist_ok=True)
    for first in range(0, len(takes), PER_SHEET):
        page = takes[first:first + PER_SHEET]
        columns = COLUMNS if len(page) > 3 else 1
        figure = Figure(figsize=(20, 13))
        panels = figure.subfigures(-(-len(page) // columns), columns, squeeze=False)
        for panel, (sound, x) in zip(panels.flat, page):
            draw(panel, sound.file, x)
        figure.savefig(SHEETS / f"sheet{first // PER_SHEET + 1}.png")


def main(names):
    takes = [(sound, files.read(sound.path)) for sound in catalogue.select(names)]
    failed = False
    for sound, x in takes:
        measured = figures(x)
        found = faults(sound, x, measured)
        failed = failed or bool(found)
        print(f"{sound.file:23}{len(x) / RATE:7.2f} s", *[f"{name} {value:6.1f}" for name, value in measured.items()],
              *found, sep="  ")
    draw_sheets(takes)
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
