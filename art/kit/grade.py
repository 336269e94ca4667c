"""How a picture is finished: the settings that a mood or a room may change with `grade(...)`."""
import dataclasses


@dataclasses.dataclass
class Grade:
    exposure: float = 0             # stops
    floor: float = .075             # the darks of a room dimmer than this are raised; 0 for one meant to be dark
    boost: float = 1                # by how much, which the easel works out
    contrast: float = 1
    saturation: float = 1.06
    lift: float = .8                # how much the darks are opened up, so that a room reads on a dim phone
    shadows: str = "283c6e"         # the colour that the darks lean to
    lights: str = "ffe8c4"          # and the brights
    haze: str = "e2b79c"            # the colour of distant air
    haze_distance: float = 0        # metres at which two thirds is haze; 0 for none
    bloom: float = .26
    vignette: float = .3
    grime: float = .5               # dirt in corners and creases
    paint: float = 1                # brushwork: 0 leaves the render as it is
    ink: float = .35                # a dark accent along outlines
    shafts: float = 0               # dust in the air, seen where the sun crosses it: about 1 indoors


current = Grade()


def grade(**changes):
    for name, value in changes.items():
        getattr(current, name)
        setattr(current, name, value)
