"""What a room's script declares: its background and its changeable pictures. They are painted when the script ends."""
import dataclasses
import functools
import runpy
import subprocess
import time
from pathlib import Path
from typing import Callable

import bpy
import numpy as np
from PIL import Image

from . import finish, game
from .camera import Camera
from .chance import rnd
from .easel import Easel
from .placement import FRAME, Placement
from .scene import family
from .states import show

FINAL, DRAFT = game.ROOT / "assets/Graficos", game.ROOT / "build/draft"


@dataclasses.dataclass
class Picture:
    file: str
    place: Placement
    over: list          # the pictures that the game shows beneath it
    changes: list       # what is different in the room while it shows
    layer: Callable     # paints it, given the changes and the layers of those beneath
    retouch: Callable


class Room:
    """Every picture takes `box=` (x, y, width, height, and optionally rotation, scaleX, scaleY) instead of the game's,
    `over=` the file or files showing beneath it, and `retouch=` a function from its double-size PIL image to another.
    """

    def __init__(self):
        self.name = self.file = self.easel = self.painting = self.retouch = None
        self.pictures, self.overpaints, self.others, self.layers = {}, [], [], {}
        self.samples, self.draft = 12, False

    def _listed(self, name, scene=None):
        layout = game.layout(scene or self.name)
        found = [Placement(*(entry[key] for key in Placement._fields if key in entry))
                 for entry in layout["pictures"] + layout["areas"] if name in (entry.get("file"), entry.get("name"))]
        if not found:
            known = [entry.get("file") or entry["name"] for entry in layout["pictures"] + layout["areas"]]
            raise KeyError(f"{scene or self.name} has no {name!r}, only {list(dict.fromkeys(known))}")
        return found

    def boxes(self, name, scene=None):
        """The boxes of every picture of that file, or touch area of that name."""
        return [place.box() for place in self._listed(name, scene)]

    def box(self, name, index=0, scene=None):
        return self.boxes(name, scene)[index]

    def pivot(self, file):
        """The canvas point that the game turns a picture about."""
        entry = next(entry for entry in game.layout(self.name)["pictures"] if entry["file"] == file)
        return entry["pivotX"], entry["pivotY"]

    def background(self, file, retouch=None):
        """Another name for the background, or None where another script paints it."""
        self.file, self.retouch = file, retouch

    def elsewhere(self, *files):
        """Pictures of this scene that another script paints."""
        self.others += files

    def overpaint(self, draw):
        """`draw(sheet, at)` draws on a clear sheet laid over the room; `at(x, y)` is a canvas point's pixel."""
        self.overpaints.append(draw)
        return draw

    def _declare(self, file, changes, layer, box=None, over=(), retouch=None, upright=False):
        place = Placement(*box) if box else self._listed(file)[0]
        place = place.upright() if upright else place
        over = [self.pictures[name] for name in ([over] if isinstance(over, str) else over)]
        over = list({below.file: below for picture in over for below in (*picture.over, picture)}.values())
        self.pictures[file] = Picture(file, place, over, list(changes), functools.partial(layer, place), retouch)

    def patch(self, file, *changes, feather=None, **options):
        """The room in another state. A JPEG is opaque; a PNG holds only what differs."""
        self._declare(file, changes, lambda place, under, layers: self.easel.patch(
            place, under, layers, list(changes), feather, file.endswith(".jpg")), **options)

    def cutout(self, file, things, *changes, shadow=1, occluded=True, **options):
        """Things that are not in the background, with their shadow. As a JPEG it is a patch that shows them."""
        if file.endswith(".jpg"):
            return self.patch(file, show(things), *changes, **options)
        self._declare(file, [show(things), *changes], lambda place, under, _: self.easel.cutout(
            place, under + list(changes), things, shadow, occluded), **options)

    def sprite(self, file, things, *changes, upright=True, **options):
        """Things that turn or slide: whole, shadowless, and painted unturned unless `upright` is off."""
        self._declare(file, [show(things), *changes], lambda place, under, _: self.easel.sprite(
            place, under + list(changes), things), upright=upright, **options)

    def cover(self, file, things=(), **options):
        """A piece of the background that the game draws over something; only those things of it, if any are given."""
        self._declare(file, [], lambda place, under, layers: self.easel.cover(place, under, layers, things), **options)

    def flat(self, file, picture):
        """A PIL picture, drawn at twice its size, that needs no render."""
        self.others.append(file)
        self.save(file, picture)

    def warn(self, message):
        print(f"warning: {self.name}: {self.painting} {message}")

    def save(self, file, double):
        folder, file = DRAFT if self.draft else FINAL, Path(file)
        folder.mkdir(parents=True, exist_ok=True)
        double = double.convert("RGB") if file.suffix == ".jpg" else double
        plain = double.resize((double.width // 2, double.height // 2), Image.LANCZOS)
        for name, image, quality in ((file.name, plain, 88), (f"{file.stem}@2{file.suffix}", double, 85)):
            image.save(folder / name, quality=quality, subsampling=0, optimize=not self.draft)
            if not self.draft:
                (DRAFT / name).unlink(missing_ok=True)

    def _layer(self, picture):
        if picture.file not in self.layers:
            layers = [self._layer(below) for below in picture.over]
            self.painting = picture.file
            self.layers[picture.file] = picture.layer([c for below in picture.over for c in below.changes], layers)
        return self.layers[picture.file]

    def _export(self, file, place, window, pixels, retouch):
        pixels = place.extract(pixels, window, self.easel.scale)
        if pixels.shape[2] == 4:
            alpha = pixels[..., 3:].clip(0, 1)
            pixels = np.dstack((pixels[..., :3] / alpha.clip(.004) * (alpha > .004), alpha))
        image = finish.picture(pixels)
        self.save(file, retouch(image) or image if retouch else image)

    def _prepare(self):
        for obj in family([change.revealed for picture in self.pictures.values() for change in picture.changes]):
            obj.hide_render = True
        camera = Camera.current
        hits = [camera.hit(x, y) for x in (140, 240, 340) for y in (130, 190, 250)]
        typical = np.median([camera.depth(hit) for hit in hits if hit] or [6])
        bpy.context.scene.world.light_settings.distance = min(.6, .06 * typical)
        scale, samples = (1, 6) if self.draft else (2, self.samples)
        self.easel = Easel(scale, samples, self.overpaints, self.warn)

    def _report_missing(self):
        try:
            listed = {entry["file"] for entry in game.layout(self.name)["pictures"]}
        except (OSError, subprocess.CalledProcessError):
            return
        for self.painting in sorted(listed - {self.file, *self.pictures, *self.others}):
            if not (FINAL / self.painting).exists():
                self.warn("is in the scene but was not made")

    def paint(self, only=()):
        self._prepare()
        if self.file and (not only or self.file in only):
            self._export(self.file, Placement(*FRAME), FRAME, self.easel.background.painted, self.retouch)
        for picture in self.pictures.values():
            if not only or picture.file in only:
                window, colour, alpha = self._layer(picture)
                if picture.file.endswith(".jpg") and alpha.min() < 1:
                    colour = colour + (1 - alpha) * self.easel.beneath(window, map(self._layer, picture.over))
                pixels = colour if picture.file.endswith(".jpg") else np.dstack((colour, alpha))
                self._export(picture.file, picture.place, window, pixels, picture.retouch)
        self._report_missing()


room = Room()


def make(script, draft, only):
    """Runs a room's script, then paints what it declared."""
    room.name, room.draft = Path(script).stem, draft
    room.file = room.name + ".jpg"
    rnd.seed(room.name)
    start = time.time()
    runpy.run_path(script, run_name="__main__")
    built = time.time()
    if Camera.current:
        room.paint(only)
    print(f"{room.name}: {len(bpy.data.objects)} objects built in {built - start:.0f} s, painted in "
          f"{time.time() - built:.0f} s ({time.process_time():.0f} core-seconds)")
