"""What the commands in art/ share: finding scripts, installing tools and asking the game for screenshots."""
import math
import os
import subprocess
import tempfile
from pathlib import Path

from . import game

ART = game.ROOT / "art"
LEVELS = ("town", "camp", "grotto", "stable")
PACKAGES = ("blender", "python3-numpy", "python3-pil", "python3-scipy", "g++", "cmake", "ninja-build",
            "fonts-adf-tribun", "fonts-adf-gillius", "fonts-oldstandard", "fonts-vollkorn")


def scripts(folder):
    """The scripts of a folder of art/. A level's are named after their scenes; its other files are models."""
    found = sorted((ART / folder).glob("[A-Z]*.py" if folder in LEVELS else "[!_]*.py"))
    return [path for path in found if path.stem[0].isupper() or "__main__" in path.read_text()]


def install():
    listed = subprocess.run(["dpkg-query", "-Wf", "${Package} ${db:Status-Status}\n", *PACKAGES], text=True,
                            capture_output=True).stdout.splitlines()
    missing = [name for name in PACKAGES if f"{name} installed" not in listed]
    if missing:
        apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
        subprocess.run([*apt, "update"], check=True)
        subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)


def build_shot(fresh=False):
    """Builds the game's screenshot tool if it is not there, or, when asked to, brings it up to date with the game."""
    ours = Path(game.SHOT) == game.ROOT / "build" / "malasuerte-shot"
    if ((fresh and ours) or not Path(game.SHOT).exists()) and (game.ROOT / "CMakeLists.txt").exists():
        if not (game.ROOT / "build" / "build.ninja").exists():
            subprocess.run(["cmake", "-B", "build", "-G", "Ninja"], cwd=game.ROOT, check=True)
        subprocess.run(["ninja", "-C", "build", "malasuerte-shot"], cwd=game.ROOT, check=True)


def screenshot(scene, options, drafts=True):
    """The scene as the game draws it, with drafts in place of finished pictures unless told otherwise."""
    from PIL import Image
    pictures = ["--pictures", game.ROOT / "build/draft"] if drafts else []
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([game.SHOT, scene, f"{folder}/shot.png", *pictures, *options],
                       check=True, cwd=game.ROOT, stdout=subprocess.DEVNULL)
        return Image.open(f"{folder}/shot.png").convert("RGB")


def tiled(labelled, width, columns, out):
    """Saves (label, picture) pairs as one sheet."""
    from PIL import Image, ImageDraw
    height = width * 384 // 568
    sheet = Image.new("RGB", (columns * width, math.ceil(len(labelled) / columns) * height))
    for index, (label, picture) in enumerate(labelled):
        tile = picture.resize((width, height), Image.LANCZOS)
        ImageDraw.Draw(tile).text((4, height - 13), label, "white", stroke_width=1, stroke_fill="black")
        sheet.paste(tile, (index % columns * width, index // columns * height))
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    sheet.save(out, quality=92)
    print("made", out)
