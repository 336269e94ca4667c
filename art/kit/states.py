"""Changes to a room that hold while one of its pictures is painted."""
import contextlib

from mathutils import Vector

from .scene import family, place


class Change:
    """`steps()` gives the (owner, attribute, value) to set. `revealed` is kept out of the background."""

    def __init__(self, steps, revealed=()):
        self.steps, self.revealed = steps, revealed

    def keep(self):
        """Makes the change for good, so that the background has it too."""
        for owner, name, value in self.steps():
            setattr(owner, name, value)


def show(*things):
    """Things or lights that are there only in this state. One that is shown by itself does not come with its group."""
    own = set(family(things))
    roots = {obj for obj in own if obj.parent not in own}
    for root in roots:
        root["loose"] = True

    def steps():
        members = set(family(roots))
        apart = set(family([obj for obj in members - roots if obj.get("loose")]))
        return [(obj, "hide_render", False) for obj in members - apart]
    return Change(steps, things)


def hide(*things):
    return Change(lambda: [(obj, "hide_render", True) for obj in family(things)])


def move(thing, at=None, turn=None, scale=None, by=None):
    """Stands the thing elsewhere, or shifts it `by` so much, in its own group's axes."""
    def steps():
        before = thing.location.copy(), thing.rotation_euler.copy(), thing.scale.copy()
        place(thing, thing.location + Vector(by) if by is not None else at, turn, scale)
        after = [(thing, name, getattr(thing, name).copy()) for name in ("location", "rotation_euler", "scale")]
        thing.location, thing.rotation_euler, thing.scale = before
        return after
    return Change(steps)


def setting(owner, **values):
    """Any other change: `setting(lantern.data, energy=200)`, `setting(bar, active_material=glow("ff6020"))`."""
    return Change(lambda: [(owner, name, value) for name, value in values.items()])


@contextlib.contextmanager
def applied(changes):
    undo = []
    for change in changes:
        for owner, name, value in change.steps():
            before = getattr(owner, name)
            if before != value:
                undo.append((owner, name, before.copy() if hasattr(before, "freeze") else before))
                setattr(owner, name, value)
    yield
    for owner, name, before in reversed(undo):
        setattr(owner, name, before)


@contextlib.contextmanager
def as_subject(things):
    """Marks the things for the pass that says how much of each pixel they cover."""
    def mark(value):
        for obj in family(things):
            obj["subject"] = value
            obj.update_tag()
    mark(1.0)
    yield
    mark(0.0)
