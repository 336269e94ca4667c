"""Reading and writing sound files: 16-bit WAV, and MP3 through LAME, whose header keeps a loop gapless."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from synth.core import RATE


def write(path, x):
    if path.suffix == ".wav":
        wavfile.write(path, RATE, np.round(x * 32767).astype(np.int16))
        return
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "sound.wav"
        write(wav, x)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "2", wav, path], check=True)


def read(path):
    if path.suffix == ".wav":
        return wavfile.read(path)[1] / 32768
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "sound.wav"
        subprocess.run(["lame", "--quiet", "--decode", path, wav], check=True)
        return read(wav)
