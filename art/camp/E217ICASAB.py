"""The parlour: the annex opens on the left, and the painting hangs on the right."""
from camp.places.annex import annex
from camp.places.parlour import parlour
from kit.studio import *

parlour(annex)
