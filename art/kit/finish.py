"""From the passes of a render to a painted picture."""
import numpy as np
from PIL import Image

from .grade import current


def develop(passes):
    light = passes["Combined"][..., :3].clip(0) * .8 * 2 ** current.exposure
    light += (light.mean(2, keepdims=True) - light) * .1
    return (light * (2.51 * light + .12) / (light * (2.43 * light + .75) + .16)).clip(0, 1) ** (1 / 2.2)


def picture(pixels):
    return Image.fromarray((pixels.clip(0, 1) * 255).round().astype("uint8"))
