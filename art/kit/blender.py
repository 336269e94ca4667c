"""Runs a script in Blender from outside it, taking turns so that many callers do not swamp the machine."""
import contextlib
import fcntl
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
THREADS = min(3, os.cpu_count())
SLOTS = max(1, os.cpu_count() // THREADS)
CHATTER = re.compile(r"Fra:|Saved:| Time:|Blender |Read prefs|Error: script failed|\s*$")


@contextlib.contextmanager
def turn():
    """Waits for one of the machine's render slots."""
    while True:
        for slot in range(SLOTS):
            with open(Path(tempfile.gettempdir()) / f"malasuerte-render-{slot}.lock", "w") as lock:
                try:
                    fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                except BlockingIOError:
                    continue
                yield
                return
        time.sleep(.2)


def run(code, **settings):
    """Runs Python in an empty scene, with `settings` in its environment. True if it worked."""
    start = f"import sys; sys.path.insert(0, {str(ART)!r}); import kit.render; kit.render.begin()\n"
    command = ["blender", "-b", "--factory-startup", "-noaudio", "-t", str(THREADS), "--python-exit-code", "1",
               "--python-expr", start + code]
    environment = {**os.environ, "ART_THREADS": str(THREADS), "OPENBLAS_NUM_THREADS": "1", "PYTHONUNBUFFERED": "1",
                   "OMP_NUM_THREADS": str(THREADS), "OMP_WAIT_POLICY": "passive", "PYTHONHASHSEED": "0",
                   "PATH": "/usr/bin:" + os.environ["PATH"], **settings}
    with turn(), subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  text=True) as process:
        for line in process.stdout:
            if not CHATTER.match(line):
                print(line, end="", flush=True)
    return process.returncode == 0


def is_needed_by(script):
    """Whether a script builds a scene, rather than drawing flat or starting Blender for itself."""
    source = Path(script).read_text()
    return "blender.run(" not in source and bool(re.search(r"^(import bpy|from (kit)?\.+(core|studio) )", source, re.M))
