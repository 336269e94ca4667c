"""The board inside the safe: nine silver bars pen in the gold one."""
from kit.studio import *
from town.places.safe import BOARD, BOARD_CENTRE, BOARD_PX, laid_out, safe, starting_bars

FOCAL = 1200
cam = Camera(height=BOARD.z, horizon=BOARD_CENTRE[1], centre=BOARD_CENTRE[0], focal=FOCAL,
             at=(0, BOARD.y - .01 - FOCAL * BOARD_PX))
moods.close_up("town", indoors=True, towards=(.34, .84, -.4), power=3.8)
grade(vignette=.6)
wall(-2, 2, 0, 3, "planks", mat=polished(), y=1.2)
props.cobweb(.11, at=(-.455, .02, 1.5))
strongbox = safe(122)
for file, size in zip(("e111oro.png", "e111plata.png"), starting_bars()):
    piece = laid_out(strongbox, [(*BOARD_CENTRE, size[2] - 1, size[3] - 1, 0, size[5])])
    room.sprite(file, piece, box=(*BOARD_CENTRE, *size[2:4]))
