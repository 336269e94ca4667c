"""The typewriter, close to: each key stands exactly where the game reads its letter."""
import numpy as np
from PIL import Image

from kit.studio import *
from town.places.typewriter import ROW_LEVELS, ROWS, typewriter


def flash():
    """An amber glow on the rim of the struck key, thin enough in the middle for its letter to show."""
    y, x = np.indices((72, 70))
    radius = np.hypot(x - 34.5, y - 35.5)
    rim = np.exp(-((radius - 29) / 3.4) ** 2)
    alpha = np.maximum(rim, .5 * (radius < 29))
    return Image.fromarray(np.dstack((np.full_like(rim, 255), 150 + 85 * rim, 20 + 120 * rim,
                                      255 * alpha)).astype("u1"))


PITCH, DISTANCE = math.radians(50), 1.08
cam = Camera(height=.07 + DISTANCE * math.sin(PITCH), pitch=50, focal=900, horizon=163.6, centre=221,
             at=(0, -DISTANCE * math.cos(PITCH)))
moods.close_up("town", indoors=True, towards=(.5, .45, -.74), power=3.4)
grade(vignette=.58)
spot((-.6, -.3, .9), (0, 0, .07), "ffe0b0", 22, 36, 1, .12)
box((2, 1.4, .04), (0, 0, -.024), polished("34190c", "8e5428", 2))
box((.9, .5, .004), (-.1, .06, -.002), cloth("3c5c48", 9))
levels = [level for letters, level in zip(ROWS, ROW_LEVELS) for _ in letters]
# Its front corners are cut back on a slant, so that the back arrow lies on the baize and the Z row keeps its room.
typewriter([cam.on(key.x, key.y, level) for key, level in zip(room.boxes("e109tecla.png"), levels)],
           corners=(cam.on(92, 262, .036).x, cam.on(402, 262, .036).x))
props.mug(at=cam.on(484, 170), turn=-30)
props.papers(3, .04, at=cam.on(520, 300, .002), scale=.7)
props.book_pile(2, at=cam.on(-70, 120), turn=80, scale=.8)
room.flat("e109tecla.png", flash())
