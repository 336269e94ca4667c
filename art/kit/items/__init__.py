"""The 53 things the hunter can carry, each named after its inventory picture. See README.md."""

from .belongings import botas, disco, flauta, guantes, sombrilla
from .fire import carbon, fosforos, mecha, polvora, revolver, soplador, soplete
from .keys import ganzua, llavec, llavem, llavemetal, llaveo, llavep, llaveverde
from .outlines import EMBLEM_CROW, EMBLEM_OUTLINE, INGOT_OUTLINE, STAR_OUTLINE
from .tackle import anzuelo, banda, bola, escalera, gancho, gata, polea, salvavidas, soga, tuberia
from .tones import IN_BAG, as_in_bag
from .tools import barra, cizalla, hacha, herramienta, maderac, martillo, segueta, taladro, tijeras
from .treasures import emblema, estrella, lingote, oro
from .vessels import (BLUE, CORROSIVE, GREEN, PURPLE, YELLOW, aceite, acido, balde, baldel, bamarillo, bazul, botellon,
                      bverde, crisol, fundido, ron)
