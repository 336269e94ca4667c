"""The kit's one source of randomness, seeded for each room so that a picture can be made again."""
import contextlib
import random

rnd = random.Random(7)
U = rnd.uniform
pick = rnd.choice


@contextlib.contextmanager
def seeded(name):
    """Gives a model dice of its own, so that it comes out the same in every room that sees it."""
    before = rnd.getstate()
    rnd.seed(name)
    yield
    rnd.setstate(before)
