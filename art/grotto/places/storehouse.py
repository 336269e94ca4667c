"""The assayer's storehouse: two storeys of adobe with its door bricked up, and the ladder that gets round that."""
from kit import buildings, items, props
from kit.core import *

WIDTH, DEPTH, HEIGHT, TURN = 5.8, 5, 4.5, -14
MUD, TEAL = "ecdcc4", "3f8480"


@model
def storehouse():
    with seeded("storehouse"):
        slits = [buildings.Window(x, TEAL, (1, 1), bars=True, glazed=False, size=(.42, .6), sill=sill)
                 for x, sill in ((2, 2.75), (2, 1.3))]
        side = [buildings.Window(0, TEAL, (1, 1), boarded=True, size=(.6, .7), sill=2.6)]
        buildings.building(WIDTH, DEPTH, HEIGHT, "adobe", MUD, TEAL, "parapet", holes=slits, sides=([], side), deck=0,
                           words="DR. I. MARSH", ruin=.3,
                           board=dict(width=2.2, height=.55, paint="24504e", at=(-1.45, -.06, 3.1)))
        buildings.wall(-2.1, -.9, 0, 2.15, "brick", y=-.07, backed=False)
        with group((0, -.08, 0)):
            buildings.casing((-2.1, -.9, 0, 2.15), wood(TEAL))
            buildings.boarding((-2.15, -.85, .5, 2), 3)
        for x in (.1, .9):
            tube([(x, .2, HEIGHT + .1), (x, -.15, HEIGHT + .1), (x, -.18, 4.2), (x, -.36, 4.12), (x, -.4, 4.3)], .03,
                 iron())
        props.windmill(5, at=(2.1, 3, HEIGHT - .3), scale=.5)
        props.pipe_run([(-2.2, 1, 4), (-2.2, 1, 5.1), (-1.9, 1, 5.3), (-1.9, 1, 5.7)], .1, "copper")
        cylinder(.25, .2, (-1.9, 1, 5.75), copper(), top=.02)
        props.wall_lamp(14, at=(-.5, -.04, 1.9), scale=1.3)


@model
def ladder():
    """Leans between the storehouse's hooks when given the same place and turn."""
    items.escalera(at=(.5, -1.15, 0), turn=(-9.5, 0, 0), scale=1.58)


@model
def inner_ladder(rungs):
    """The storehouse's own ladder down from its hatch: sawn rails with flat treads nailed across, grey with age, so
    that nobody takes it for the lashed one leaning outside."""
    grey, height = wood(None, "48403a", "a09484"), rungs * .3 + .1
    with seeded("inner ladder"):
        for x in (-.25, .25):
            box((.075, .04, height), (x, 0, height / 2), grey, bevel=.008)
        for i in range(rungs):
            z = .2 + i * .3
            box((.62, .03, .085), (0, -.035, z), grey, bevel=.006, turn=(0, U(-2, 2), 0))
            for x in (-.25, .25):
                ball(.01, (x, -.052, z), iron())


def behind(foot):
    """Where the storehouse stands if its ladder's foot is to be at that point."""
    turn = math.radians(TURN)
    return foot - Vector((.5 * math.cos(turn) + 1.15 * math.sin(turn), .5 * math.sin(turn) - 1.15 * math.cos(turn), 0))
