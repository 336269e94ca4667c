"""The list of the game's sounds. A recipe enters it with the `sound` decorator."""
import importlib
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
AUDIO = ROOT / "assets" / "Audio"

# The loudness of a sound's loudest fifth of a second, in LUFS. What is heard most often is the quietest.
SOFT, NORMAL, LOUD = -20, -17, -13


@dataclass
class Sound:
    file: str
    recipe: Callable
    seconds: Optional[float]
    loudness: float
    loops: bool

    @property
    def path(self):
        return AUDIO / self.file


_sounds = {}


def sound(file, seconds=None, loudness=NORMAL, loops=False):
    """Registers a recipe. Its result is cut or padded to `seconds`; a loop's recipe sets its own length."""
    def register(recipe):
        _sounds[Path(file).stem] = Sound(file, recipe, seconds, loudness, loops)
        return recipe
    return register


def select(names):
    """The sounds with these names (the extension may be left out), or all of them when none is given."""
    for script in sorted([*HERE.glob("effects/*.py"), *HERE.glob("scores/*.py")]):
        importlib.import_module(f"{script.parent.name}.{script.stem}")
    stems = [Path(name).stem for name in names] or list(_sounds)
    if unknown := [stem for stem in stems if stem not in _sounds]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    return [_sounds[stem] for stem in stems]
