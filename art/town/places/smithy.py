"""The blacksmith's shop: slate-blue boards, a red door, and more horseshoes than luck."""
from kit import buildings, props
from kit.buildings import Door, building
from kit.core import *

DOOR = (-.41, .41, .04, 2.07)
WINDOW = (-1.675, -1.105, 1.325, 1.825)
BENCH = .9
BLUE, OCHRE, RED = "4a6a74", "d0a458", "983824"
ANVIL = [(-.5, .2), (-.18, .22), (-.18, .26), (.45, .26), (.45, .15), (.2, .08), (.12, -.05), (.18, -.16), (.32, -.2),
         (.32, -.27), (-.24, -.27), (-.24, -.2), (-.1, -.16), (-.05, -.05), (-.13, .05), (-.34, .1)]


@model
def horseshoe(mat=None):
    """Points down, as the smith hung them all. 0.15 across, its origin behind its middle."""
    outer, inner = circle(.075, 13, start=-52, end=232), circle(.047, 13, start=238, end=-58)
    mat = mat or metal("b4b0a8", .45, "8a5028", .3, 4, .4)
    extrude([(x, z * 1.12) for x, z in outer + inner], .014, (0, -.007, 0), mat)
    buildings.nails([(x, -.015, z * 1.12) for x, z in circle(.061, 6, start=-30, end=210)], .005)


@model
def sash():
    """The window's sliding frame, with a lifting handle. Its origin is under its middle."""
    width, height, mat = .57, .485, wood("e4d4ac", wear=.2)
    boxes([((.05, .035, height), (x * (width / 2 - .025), 0, height / 2)) for x in (-1, 1)] +
          [((width, .036, .045), (0, 0, height - .023)), ((width, .04, .075), (0, 0, .038)),
           ((.022, .03, height), (0, 0, height / 2)), ((width, .028, .022), (0, 0, .27))], mat)
    box((width - .04, .004, height - .04), (0, .008, height / 2), material("24383c", "5c8088", 3, .25, bump=0))
    for x, z in ((-.14, .36), (.11, .17), (.15, .37), (-.12, .16)):
        box((.018, .002, .14), (x, .004, z), plain("8ca8a8"), (0, 35, 0))
    tube([(-.07, -.02, .04), (-.05, -.05, .035), (.05, -.05, .035), (.07, -.02, .04)], .009, iron(.1))


def _window():
    left, right, bottom, top = WINDOW
    buildings.casing(WINDOW, wood(OCHRE, wear=.25), .075)
    box((right - left + .24, .16, .04), ((left + right) / 2, 0, bottom - .02), wood(OCHRE))
    for side, x in ((-1, left - .08), (1, right + .08)):
        buildings.leaf(.3, .6, "shutter", RED, at=(x, -.06, bottom - .03), scale=(side, 1, 1),
                       turn=(0, 5 * (side < 0) * side, -side * 8))
    with group((-1.42, -.27, 0)):
        boxes([((1.25, .46, .09), (0, 0, BENCH - .045)), ((1.1, .36, .04), (0, 0, .25))] +
              [((.09, .09, BENCH - .09), (x, y, BENCH / 2 - .045)) for x in (-.52, .52) for y in (-.16, .16)], wood())
        props.firewood(.85, 2, at=(0, .1, .27), scale=.9)


@model
def forge():
    """Fieldstone under a riveted copper hood, 1.7 wide, its back at y = .45."""
    rock, soot = stone("4c423c", "a08c74", 1.5), plain("0c0808")
    box((1.5, .8, .8), (0, .07, .4), soot)
    for row in range(4):
        for side in (-1, 1):
            edge, cut = .44 if row < 3 else 0, U(.58, .68) if row < 3 else .42
            for a, b in ((edge, cut), (cut, .85)):
                rounded((b - a - .012, .9, .19), (side * (a + b) / 2, U(-.02, .02), .1 + row * .2), rock, .035)
    for i, (x, z) in enumerate(circle(.35, 11, (0, .2), 0, 180)):
        box((.19, .2, .085), (x, -.4, z), stone("6c3020", "b86840", 3), (0, -i * 18, 0))
    boxes([((.19, .2, .075), (x, -.4, z)) for x in (-.35, .35) for z in (.04, .12)], stone("6c3020", "b86840", 3))
    rounded((1.82, 1.02, .09), (0, 0, .84), stone("2c2828", "686060"), .03)
    for z, y, reach, count in ((.02, -.42, .22, 60), (.9, -.12, .55, 260)):
        for _ in range(count):
            x = U(-1, 1)
            hot = rnd.random() > abs(x) * .9 + .15
            lump(U(.03, .05), (x * reach, y + U(-.5, .5) * reach, z + U(0, .12) * (1 - x * x)),
                 glow(pick(("ff5010", "e02c08", "ff8820")), 1.8) if hot else soot, detail=1)
    for x, size in ((-.24, .36), (0, .56), (.22, .4)):
        props.fire(size, 12, at=(x, -.08, .94))
    buildings.wall(-.8, .8, .85, 1.9, "brick", "30241e", y=.36)
    for _ in range(26):
        ball(U(.003, .007), (rnd.gauss(0, .22), -.2, U(1.2, 1.7)), glow("ffb040", 6), sides=6)
    with group((0, 0, 1.72)):
        flare = spline([(.86, .1), (.6, .3), (.36, .62), (.26, 1), (.25, 1.4)], 4)
        with group(scale=(1, .62, 1)):
            lathe(flare, (0, 0, 0), metal("b8683c", .4, "30201a", .4, 1.2, .6), sides=40)
            lathe([(.86, .12), (.885, .12), (.885, 0), (.86, 0)], (0, 0, 0), iron(.15), sides=40)
            for x, y in circle(1, 9, start=180, end=360):
                tube([(x * r, y * r, z) for r, z in flare], .013, iron(.15), steps=1)
            for x, y in circle(.89, 23, start=180, end=360):
                ball(.02, (x, y, .06), brass(), sides=8)
        horseshoe(brass(), at=(0, -.47, .36), turn=(-38, 0, 0), scale=2)
    for x in (-.78, .78):
        rod((x, -.2, .88), (x, -.2, 1.74), .022, iron(.2))
    for x in (.56, .7):  # tongs
        for side in (-1, 1):
            tube([(x + side * .012, -.54, .84), (x + side * .035, -.54, .77), (x, -.54, .68),
                  (x - side * .04, -.54, .24)], .009, steel())


def _inside():
    """What the door and the window give a glimpse of."""
    buildings.wall(-2.6, 2.6, 0, 3.4, "brick", "8a5840", y=3.4)
    forge(at=(-.25, 2.9, 0))
    props.anvil(at=(.3, 1.7, 0), turn=-15)
    # Behind the window: the smith's shoes on a rail, against soot-dark brick lit by the forge. The rail's tongs and
    # rasp hang to the left, out of sight, so that nothing pale stands where the jack's screw rose.
    buildings.wall(-2.6, -.9, 0, 2.6, "brick", "6a4030", y=1.9)
    box((.04, 1.5, 2.6), (-.9, 1.15, 1.3), plain("1a1210"))
    props.tool_rack(at=(-2.5, 1.86, 2.02), scale=1.5)
    # The side hearth's coals, just above the sill as seen from the street, and the glow they throw up the wall.
    box((.9, .5, 1.28), (-1.95, 1.55, .64), stone("3c3430", "7a6a5c", 1.5))
    for _ in range(70):
        x, y = U(-2.36, -1.54), U(1.34, 1.76)
        hot = rnd.random() > .3
        lump(U(.03, .05), (x, y, 1.3 + U(0, .06)), glow(pick(("ff5010", "e02c08", "ff8820")), 1.8) if hot else
             plain("0c0808"), detail=1)
    for _ in range(14):
        ball(U(.004, .008), (U(-2.2, -1.6), U(1.4, 1.7), U(1.45, 1.85)), glow("ffb040", 6), sides=6)
    lamp((-1.95, 1.45, 1.6), "ff6a1c", 120, .3)
    lamp((-1.3, 2.3, 1.7), "ff9848", 90, .2)
    lamp((-.5, .9, 1.9), "ffc080", 30, .2)


@model
def smithy(furnished=False):
    """Its origin is on the ground under the door. Parts: "door", "sash"."""
    with seeded("smithy"):
        building(5.4, 6, 3.35, "batten", BLUE, "6a5440", "gable", "iron", deck=0, rise=1.75, ruin=.05,
                 holes=[Door(DOOR, "plank", RED, OCHRE, wear=.3), WINDOW])
        for left, right in ((-2.62, -.53), (.53, 2.62)):
            buildings.wall(left, right, 0, .55, "stone", "9c8c78", y=-.1, pitch=.19)
        box((1.2, .5, .09), (0, -.25, 0), stone(), bevel=.02)
        _window()
        with group((sum(WINDOW[:2]) / 2, 0, WINDOW[2] + .008), name="sash"):
            sash()
        buildings.sign("HERRERO", 2.7, .46, "2a221c", "f0cc80", OCHRE, at=(0, -.04, 2.74), turn=(0, 1, 0))
        cylinder(.62, .05, (0, -.03, 3.85), wood("e0c890"), (90, 0, 0))
        ring(.62, .035, (0, -.08, 3.85), iron(), (90, 0, 0))
        extrude(ANVIL, .04, (.02, -.1, 3.85), plain("24201e", .5))
        for i in range(15):
            horseshoe(at=(.95 + i % 5 * .3 + i // 5 % 2 * .15, -.026, 2.2 - i // 5 * .23), turn=(0, U(-14, 14), 0))
        for x in (-1.68, 1.68):
            horseshoe(brass(), at=(x, -.03, 2.74), scale=2.3)
        buildings.chimney(6.6, .9, at=(-1.2, 4.4, 0))
        props.wagon_wheel(.66, 14, paint="c89838", at=(2.05, -.5, 0))
        for i in range(2):
            ring(.5 + i * .07, .02, (1.5 + i * .1, -.3, .5 + i * .07), iron(.7), (76, 0, 0), 36)
        props.anvil(at=(1.15, -.95, 0), turn=8)
        props.lantern(power=4, hang=.05, colour="2a3836", at=(-2.3, -.3, 2.5), scale=.85)
        beam((-2.3, 0, 2.51), (-2.3, -.34, 2.51), .02, iron())
        if furnished:
            _inside()
