"""Writes a finished picture into the game's assets, at its plain size and at twice that."""

from pathlib import Path

from PIL import Image

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "Graficos"
JPEG_QUALITY = 86


def save(image, name, size, folder=PICTURES):
    """Write `image`, drawn at any multiple of `size`, as `name` ("pista1.jpg") and its "@2" variant."""
    plain = Path(folder) / name
    plain.parent.mkdir(parents=True, exist_ok=True)
    for scale, path in ((1, plain), (2, plain.with_name(f"{plain.stem}@2{plain.suffix}"))):
        scaled = image.resize((size[0] * scale, size[1] * scale), Image.LANCZOS)
        if path.suffix == ".png":
            scaled.save(path, optimize=True)
        else:
            scaled.convert("RGB").save(path, quality=JPEG_QUALITY, optimize=True)
