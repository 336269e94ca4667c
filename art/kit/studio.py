"""Everything that a room's script is written with: `from kit.studio import *`."""
from . import buildings, game, items, moods, props
from .buildings import Door, Window, building, shell, wall, wallpaper
from .nature import all as nature
from .core import *
from .room import room
from .states import hide, move, setting, show
