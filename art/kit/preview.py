"""Models side by side on a floor, each scaled to its tile. Run by art/preview."""
import importlib
import math
import os

from PIL import Image, ImageDraw

from . import core, finish, moods, render
from .core import *


def _calls(request):
    """(label, expression, names) of each model that "module" or "module:call;call" asks for."""
    name, _, listed = request.partition(":")
    module = importlib.import_module(name.removeprefix("art/").removesuffix(".py").replace("/", "."))
    names = {**vars(core), **vars(module)}
    calls = listed.split(";") if listed else [key for key, value in vars(module).items() if getattr(
        value, "is_model", False) and value.__module__.startswith(module.__name__) and key[0] != "_"]
    return [(call, call if "(" in call else call + "()", names) for call in calls]


def preview(requests, out, size=256, turn=-25, pitch=20):
    moods.town()
    box((60, 60, .1), (0, 0, -.05), material("8a7458", "a89070", .3))
    lean = math.radians(pitch)
    camera = Camera(.4 + 4 * math.sin(lean), focal=size * 3, pitch=pitch, at=(0, -4 * math.cos(lean)))
    tiles = []
    for label, call, names in (call for request in requests for call in _calls(request)):
        with group(turn=turn) as root:
            try:
                eval(call, names)
            except Exception as error:
                print(f"warning: {label}: {error!r}")
                remove(root)
                continue
        low, high = bounds(root)
        factor = 1.05 / max(high - low)
        place(root, Vector((-(low.x + high.x) / 2, -(low.y + high.y) / 2, -low.z)) * factor, scale=factor)
        seen = camera.box_of(root)
        side = max(seen.width, seen.height) * 1.15
        tile = finish.picture(finish.develop(render.trace(Box(seen.x, seen.y, side, side), size / side, 10)))
        ImageDraw.Draw(tile).text((4, 2), f"{label[:28]} {max(high - low):.2f}m", "white")
        tiles.append(tile)
        remove(root)
    columns = max(1, min(len(tiles), 1600 // size, math.ceil((len(tiles) * 1.5) ** .5)))
    page = Image.new("RGB", (columns * size, math.ceil(len(tiles) / columns) * size))
    for index, tile in enumerate(tiles):
        page.paste(tile, (index % columns * size, index // columns * size))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    page.save(out)
    print("made", out)
