"""One call for the whole of a level's open country, or of a cave: light, ground, distance and what grows there."""
from .. import moods
from .air import mist, smoke
from .caves import Cave
from .distance import horizon
from .ground import Ground
from .meshes import generator
from .plants import (agave, barrel_cactus, cottonwood, dead_tree, flowers, grass, prickly_pear, sagebrush, saguaro,
                     yucca)
from .scatter import pebble, scatter, rubble

# For each level, its kind of ground and what is strewn on it: the kind, how many, and between what distances.
_COUNTRY = {
    "town": ("dirt", ((grass, 120, 0, 40), (sagebrush, 14, 7, 30), (sagebrush, 150, 30, 200), (agave, 2, 5, 14),
                      (prickly_pear, 3, 7, 24), (barrel_cactus, 2, 4, 12), (saguaro, 12, 38, 170))),
    "camp": ("slag", ((grass, 60, 0, 40), (rubble, 50, 5, 60), (sagebrush, 70, 16, 160), (dead_tree, 7, 38, 150))),
    "sands": ("sand", ((grass, 26, 0, 30), (yucca, 3, 12, 30), (sagebrush, 14, 14, 60), (saguaro, 9, 36, 150))),
    "stable": ("meadow", ((grass, 340, 0, 45), (flowers, 44, 0, 16), (sagebrush, 16, 9, 30), (sagebrush, 140, 30, 200),
                          (cottonwood, 8, 55, 170))),
}


def desert(cam, level="town", clear=(), growth=1, mesas=None, mood=None, **ground):
    """Returns the Ground, for more scattering. Nothing strewn overlaps the `clear` boxes, and `growth` scales how much
    there is. `mesas` goes to `horizon`, the dict `mood` to the level's mood, and the rest to `Ground`."""
    getattr(moods, level)(**mood or {})
    kind, growing = _COUNTRY[level]
    land, rng = Ground(cam, **{"kind": kind, **ground}), generator()
    horizon(cam, mesas)
    growth *= 1 if land.view.horizon > -60 else .25
    scatter(land, pebble, 70 if level == "sands" else 420, clear=clear, far=22)
    for plant, count, near, far in ((rubble, 16, 0, 30), *growing):
        scatter(land, plant, round(count * growth), clear=clear, near=near, far=far)
    if level == "camp" and land.view.horizon > 0:
        for x in (rng.uniform(0, 130), rng.uniform(180, 300), rng.uniform(340, 480)):
            smoke(cam, x, land.view.horizon + 5, rng.uniform(90, 160), rng.uniform(90, 160),
                  colours="201e24 48444a 887c70")
    if level in ("camp", "stable") and land.view.horizon > 0:
        mist(cam, (240, land.view.horizon, 900, 40), 80, "c8b488" if level == "camp" else "fff0dc", .3)
    return land


def cavern(cam, clear=(), drips=34, floor=None, mood=None, **shape):
    """Returns the Cave, with its Ground as `.ground`. The dicts `floor` and `mood` go to `Ground` and to the grotto's
    mood, and the rest to `Cave`."""
    moods.grotto(**mood or {})
    cave = Cave(cam, **shape)
    cave.ground = Ground(cam, **{"kind": "rock", "swell": 0, **(floor or {})})
    cave.drip(drips, clear)
    for kind, count in ((pebble, 260), (rubble, 46)):
        scatter(cave.ground, kind, count, clear=[*clear, *cave.clear], far=12)
    return cave
