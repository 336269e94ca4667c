"""The inks and watercolours of the hunter's kit."""

INK = (52, 31, 18)
SEPIA = (120, 78, 42)
PAPER = (238, 221, 180)
RED = (176, 58, 38)
OCHRE = (214, 152, 58)
GOLD = (236, 184, 52)
WOOD = (160, 106, 54)
TEAL = (52, 138, 138)
SAGE = (112, 138, 72)
SLATE = (98, 108, 120)
VIOLET = (122, 86, 136)
WHITE = (255, 252, 240)
