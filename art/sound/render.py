"""Runs the recipes and writes their results to assets/Audio."""
import sys
import zlib

import numpy as np

import catalogue
from synth import files, master


def render(sound):
    np.random.seed(zlib.crc32(sound.file.encode()))  # Each sound has its own dice, so it comes out the same alone.
    raw = sound.recipe()
    shaped = master.loop(raw) if sound.loops else master.one_shot(raw, sound.seconds)
    files.write(sound.path, master.level(shaped, sound.loudness))


if __name__ == "__main__":
    catalogue.AUDIO.mkdir(parents=True, exist_ok=True)
    for chosen in catalogue.select(sys.argv[1:]):
        print(chosen.file, flush=True)
        render(chosen)
