"""The water tank, and the pipe that leaves it for the stable with one elbow missing."""
from kit import buildings, items, props
from kit.core import *
from kit.nature import all as nature

RADIUS, DECK, TALL = 1.5, 1.95, 2
ELBOW, VALVE = Vector((1.85, -2, .52)), Vector((1.85, -2.1, 1.45))
GAP, BORE = .225, .05
SHELF = Vector((-1.2, -1.95, 1.28))  # high enough that its bottle stands clear of the way back


def _vat():
    for i in range(44):
        with group(turn=i * 360 / 44):
            box((.208, .05, TALL + U(0, .05)), (0, -RADIUS + U(-.006, .006), TALL / 2),
                wood("6c9ca0", "4a4034", "b0a488", .5), (-1.5, 0, 0))
    cylinder(RADIUS - .07, TALL, (0, 0, 0), plain("20180f"))
    for z in (.14, .5, 1.4, 1.85):
        radius = RADIUS + .06 - z * .026
        lathe([(radius - .03, z), (radius, z), (radius, z + .07), (radius - .03, z + .07)], (0, 0, 0), iron(.6),
              sides=44)
    for i, letter in enumerate("AGUA"):
        with group(turn=i * 19 - 14):
            lettering(letter, .46, (0, -RADIUS - .045, .98), material("d8d0b8", "f8f0dc", 2))
    for row in range(5):
        radius, z = RADIUS + .28 - row * .36, TALL + row * .2
        lathe([(radius, z - .03), (radius, z + .02), (max(0, radius - .44), z + .24)], (0, 0, 0),
              wood(None, "54382c", "b0805c"), row * 9, 18, False)
    ball(.1, (0, 0, TALL + 1.1), brass())


def _trestle():
    timber = wood(None, "4c3828", "b8986c")
    for turn in range(0, 360, 90):
        with group(turn=turn):
            beam((-1.35, -1.35, .2), (-1.15, -1.15, DECK - .1), .2, timber)
            roughen(rounded((.45, .45, .3), (-1.35, -1.35, .1), stone(), .05), .02)
            for side in (-1, 1):
                beam((side * 1.3, -1.4 - side * .02, .35), (-side * 1.15, -1.22 - side * .02, DECK - .25), .13,
                     timber, .05)
            box((3.2, .17, .2), (0, -1.18, DECK - .16 - turn % 180 / 9000), timber)
    buildings.floor(-1.65, 1.65, -1.65, 1.65, DECK, pitch=.24)


def _flange(at, turn):
    with group(at, turn):
        lathe([(0, .03), (BORE * .8, .03), (BORE * .8, 0), (.086, 0), (.086, .025), (.06, .025), (.06, .07), (0, .07)],
              (0, 0, 0), brass())
        cylinder(BORE * .8, .005, (0, 0, .005), plain("080606"))
        for x, y in circle(.072, 6):
            cylinder(.009, .05, (x, y, -.008), steel(), sides=6)


@model
def _pump_mark():
    """The stable's pump, as painted on the board that points along the pipe."""
    paint = plain("1c5c54")
    crisp(boxes([((.06, .004, .19), (-.06, 0, .095)), ((.13, .004, .02), (-.06, 0, .01))], paint))
    crisp(tube([(-.05, 0, .14), (.02, 0, .14), (.045, 0, .1)], .014, paint))
    crisp(tube([(-.06, 0, .18), (-.06, 0, .25), (.04, 0, .245), (.13, 0, .18), (.2, 0, .16)], .01,
               plain("b03020"), steps=1))
    crisp(ball((.016, .003, .026), (.047, 0, .05), plain("2c80d0")))


def _chalk_outline():
    """Where the elbow should be, in dashes about its corner."""
    for radius, dashes in ((.045, 1), (.15, 4)):
        line = [(.1 - radius, .2), *circle(radius, dashes + 1, (.1, .1), 180, 270), (.2, .1 - radius)]
        for a, b in zip(line, line[1:]):
            a, b = Vector((a[0], 0, a[1])), Vector((b[0], 0, b[1]))
            shadowless(crisp(beam(a.lerp(b, .18), a.lerp(b, .82), .015, glow("f4f0e0", 1), .003)))


def _outlet(reach):
    x, y, z = ELBOW
    props.pipe_run([(1, -.9, DECK + .35), (1, y, DECK + .35), (x, y, DECK + .35), (x, y, z + GAP + .07)], BORE,
                   "copper")
    props.pipe_run([(x + GAP + .07, y, z), (x + reach, y, z)], BORE, "copper")
    _flange((x, y, z + GAP), 0)
    lathe([(0, 0), (.17, 0), (.17, .04), (0, .04)], (x + 1.68, y, z), brass(), (0, 90, 12))
    _flange((x + GAP, y, z), (0, 90, 0))
    ball(.1, (x, y, VALVE.z), brass())
    rod((x, y, VALVE.z), VALVE, .03, brass())
    buildings.wall(x - .33, x + .33, .95, 1.85, "planks", "d0c8b0", y=y + .13, ruin=0, wear=.25)
    buildings.wall(x - .4, x + .48, 0, .92, "stone", y=y + .13, pitch=.16, mat=stone("242c30", "4c5858", 1.5),
                   backed=False)
    box((.84, .25, .9), (x + .04, y + .29, .45), plain("181c1c"))
    roughen(rounded((1, .38, .08), (x + .04, y + .28, .95), stone(), .02), .008)
    for leg in (.75, 1.4):
        for side in (-1, 1):
            beam((x + leg + side * .16, y + side * .07, 0), (x + leg - side * .07, y + side * .07, z + .12), .05,
                 wood())
    with group((x + 1.1, y + .08, z + .42)):
        box((.05, .04, 1), (0, .03, -.4), wood())
        extrude([(-.3, -.17), (.22, -.17), (.38, 0), (.22, .17), (-.3, .17)], .025, (0, 0, 0), wood("ece4d0", wear=.15))
        _pump_mark(at=(-.03, -.016, -.135))
    rounded((.52, .05, .52), (x + .07, y + .115, z + .07), material("101418", "20282c", 3), .02)
    with group((x, y + .085, z - .015), name="chalk"):
        _chalk_outline()


@model
def missing_elbow():
    """The pipe item, turned and sized to close the gap, for a tank with the same origin."""
    elbow = items.tuberia(turn=(0, 180, 0))
    with inside(None):
        parent, elbow.parent = elbow.parent, None
        low, high = bounds(elbow)
    elbow.parent = parent
    size = (GAP + .083) / (high.x - low.x)
    place(elbow, ELBOW + Vector((GAP, 0, GAP)) - Vector((high.x, (low.y + high.y) / 2, high.z)) * size, scale=size)


@model
def tank(reach=2.1, wheel=True):
    """The pipe runs `reach` beyond the gap. In the close-up the game draws the valve's wheel itself."""
    with seeded("tank"):
        _trestle()
        with group((0, 0, DECK)):
            _vat()
        _outlet(reach)
        with group(SHELF):
            box((1.35, .5, .05), (0, 0, -.025), wood(None, "5c4028", "c8a470"))
            buildings.wall(-.72, .62, -SHELF.z, .62, "planks", mat=wood(None, "2c2018", "6c5034"), y=.27, ruin=0)
            for x in (-.55, .55):
                beam((x, .25, -.5), (x, -.18, -.05), .06, wood())
            buildings.roof(1.6, .4, sag=0, at=(-.05, -.02, .6), turn=(22, 0, 0))
        nature.vines((-1.6, -1.66, DECK), (.9, -1.66, DECK), .55, 12)
        if wheel:
            props.valve(.22, at=VALVE)
