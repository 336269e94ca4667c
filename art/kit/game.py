"""What the art asks of the game: where a scene's pictures and touch areas lie, and the answers of the locks."""
import functools
import json
import os
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CACHE = Path(tempfile.gettempdir()) / "malasuerte-art"
SHOT = os.environ.get("MALASUERTE_SHOT", str(ROOT / "build" / "malasuerte-shot"))


@functools.cache
def _ask(*arguments):
    return json.loads(subprocess.run([SHOT, *arguments], check=True, stdout=subprocess.PIPE).stdout)


def layout(scene, *flags):
    """The scene's "pictures" and "areas" in drawing order, each with its centre and size on the canvas, and the
    scene that its "back" arrow leads to."""
    return _ask(scene, "--list", *(("--set", ",".join(flags)) if flags else ()))


def answers():
    """The answer of every lock, by the lock's name."""
    return _ask("--answers")
