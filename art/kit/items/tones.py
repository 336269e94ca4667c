"""The colour that each item wears in the bag, so that a room whose light tints it can give it back."""
import numpy as np
from PIL import Image

# The middle colour of the solid pixels of the inventory picture.
IN_BAG = {"crisol": (91, 71, 56), "disco": (75, 69, 65), "escalera": (194, 132, 74), "maderac": (196, 133, 70)}


def as_in_bag(name, share=1.0):
    """A retouch that moves the middle colour of a picture's solid pixels `share` of the way to the bag's, keeping
    the light and shade across it."""
    target = np.array(IN_BAG[name], float)

    def retouch(image):
        pixels = np.asarray(image.convert("RGBA")).astype(float)
        solid = pixels[..., 3] > 250
        if not solid.any():
            return image
        middle = np.maximum(np.median(pixels[solid][:, :3], 0), 1)
        gain = (target / middle) ** share
        pixels[..., :3] = np.clip(pixels[..., :3] * gain, 0, 255)
        return Image.fromarray(pixels.round().astype("uint8"), "RGBA")

    return retouch
