"""The window's icon, and the pin that marks the player's room on the map."""

from _motifs import crow, horseshoe
from _paths import arc
from _plate import ramp
from _relief import BONE, BRASS, Material, Relief

PLUMAGE = Material("#14121c", "#2c3046", 0.02, 0.35)
ENAMEL = Material("#e01810", "#f03a20", 0.0, 0.7)


def icon():
    """The crow against the setting sun, inside a horseshoe hung the unlucky way up."""
    plate = Relief(64, 64)
    sky = plate.disc(32, 33, 24)
    plate.lay(sky, BONE, 0.3, 1)
    plate.paint(sky, ramp((plate.y - 12) / 44, "#c8341a", "#f58a2a", "#ffe9a0"))
    shoe, holes = horseshoe(plate, 32, 31.5, 2.7, 180)
    plate.lay(shoe, BRASS, 2.6, 2.4)
    plate.tool(holes, 1.6)
    body, feathers, eye = crow(plate, 31, 39, 0.95)
    plate.height[body] = 2.6
    plate.lay(body, PLUMAGE, 2, 3.5)
    plate.paint(feathers, "#5a6488")
    plate.paint(eye, "#ffd040")
    return plate


def map_pin():
    """Scarlet in a white rim, since nothing else on the sepia map is either."""
    plate = Relief(20, 20, 16)
    pin = plate.fill([*arc(10, 7.6, 5.5, 145, 395), (10, 17.2)])
    plate.lay(plate.grown(pin, 1.1), BONE, 0.4, 0.4)
    plate.lay(pin, ENAMEL, 1.6, 3)
    plate.lay(plate.disc(10, 7.6, 2.2), BONE, 0.4, 0.8)
    return plate


if __name__ == "__main__":
    icon().save("icono.png")
    map_pin().save("e614luz1.png")
