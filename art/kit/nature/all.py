"""Everything that a landscape is written with: `from kit.nature.all import *`."""
from .. import moods
from .air import light_shaft, mist, smoke
from .caves import Cave, column, crystals, stalactites, stalagmites
from .distance import horizon, mesa, mountains
from .ground import Ground
from .plants import (agave, barrel_cactus, cottonwood, dead_tree, flowers, grass, plant, prickly_pear, sagebrush,
                     saguaro, tumbleweed, vines, yucca)
from .rocks import arch, boulder, cliff, crag, outcrop
from .scatter import pebble, rubble, scatter
from .settings import cavern, desert
from .water import pool, waterfall
