"""The saloon's bar: three niches of bottles, and the barkeep's note and matches on the counter."""
import numpy as np
from PIL import Image, ImageFilter

from kit.studio import *
from town.places.bottles import UNIT, row
from town.places.notes import handwritten
from town.places.saloon_bar import NICHES, SHELF, back_bar, mahogany

BACK, TOP, STAND = 4.6, 1.05, 4.63
FOOT = room.box("e120cbotella.jpg").top  # whatever sinks into the shelf vanishes at this line
cam = Camera(height=SHELF + (FOOT - 100) * STAND / 430, horizon=100, centre=242.5)
moods.interior("town", towards=(.84, .3, -.3), ambient=45)
grade(shafts=.14, contrast=1.08, vignette=.42)
shell(-3.2, 3.2, BACK + .32, 3.5, mat=wallpaper("35585a", "8c8c5c"), wainscot=1.15, trim=mahogany(),
      left_holes=[Window(2, size=(1.3, 1.4), sill=1.3, glazed=False)])
bar = back_bar(at=(0, BACK, 0))
# The middle niche holds a lift: a framed panel with a brass-fronted step, which the yellow bottles stand on. When
# the three shelves are in order it sinks into the cupboard, bottles and all, behind the shelf's front lip, and
# leaves a dark shaft from which the rum comes up. Its sides and top are held to what the panel's two pictures and
# the rum's cover allow: sunk as far as it goes, nothing of it shows above the cover.
SIDES, CROWN, PANEL, RAISE = (215.8, 266.2), 128.2, .12, .043


def across(depth):
    """The lift's left and right in metres at that depth."""
    return [cam.at(x, FOOT, depth).x for x in SIDES]


board = next(obj for obj in family(bar) if obj.type == "MESH" and
             [round(b - a, 3) for a, b in zip(*bounds(obj))] == [1.06, .23, .024] and
             abs(bounds(obj)[0].x + bounds(obj)[1].x) < .1)
remove(board)
left, right = (x + d for x, d in zip(across(BACK), (-.012, .012)))
top = polished("4a2210", "b06c34", 3)
for a, b, near, far in ((-.53, left, -.03, .2), (right, .53, -.03, .2), (left, right, -.03, -.005)):
    box((b - a, far - near, .024), ((a + b) / 2, BACK + (near + far) / 2, SHELF - .012), top, bevel=.003)
shaft = plain("0c0806")
box((right - left, .2, .01), ((left + right) / 2, BACK + .1, SHELF - .115), shaft)
high = cam.at(240, CROWN + .6, BACK + PANEL + .015).z
box((right - left + .02, .01, high - SHELF + .12), ((left + right) / 2, BACK + PANEL + .02, (high + SHELF - .12) / 2),
    shaft)
for x in across(BACK + PANEL + .012):  # the lift's guides, seen once it has gone down
    x += math.copysign(.012, -x)
    box((.012, .008, high - SHELF), (x, BACK + PANEL + .012, (high + SHELF) / 2), iron(.3))


def lift(solved):
    """The panel, its step and the bottles' glow when solved, in world places."""
    with group() as car:
        back = BACK + PANEL
        (a, b), crown = across(back), cam.at(240, CROWN, back).z
        paper = wallpaper("1a3040", "284858", "damask", .13)
        box((b - a, .012, crown - SHELF + .3), ((a + b) / 2, back + .006, (crown + SHELF - .3) / 2), paper)
        frame = brass(12)
        for x in (a + .006, b - .006):
            rod((x, back - .004, SHELF - .3), (x, back - .004, crown - .006), .006, frame)
        rod((a, back - .004, crown - .006), (b, back - .004, crown - .006), .006, frame)
        a, b = across(BACK)
        box((b - a, PANEL, .25), ((a + b) / 2, BACK + PANEL / 2, SHELF + RAISE - .125), top, bevel=.003)
        box((b - a, .006, RAISE - .006), ((a + b) / 2, BACK - .003, SHELF + RAISE / 2), brass(12))
        box((b - a + .004, .01, .007), ((a + b) / 2, BACK - .002, SHELF + RAISE - .003), brass(12))
        if solved:
            size = (256, 192)
            rows, columns = np.mgrid[:size[1], :size[0]]
            fall = np.exp(-(((columns - 128) / 90) ** 2 + ((rows - 120) / 70) ** 2) * 2.2)
            halo = Image.new("RGBA", size, "#ffeab0")
            halo.putalpha(Image.fromarray((fall * 230).astype("u1")))
            a, b = across(back - .003)
            decal(halo, b - a, ((a + b) / 2, back - .003, (crown + SHELF + RAISE) / 2), height=crown - SHELF - RAISE,
                  shine=1.4)
    return car


# The house's stock stands at the back of each niche, behind the puzzle's bottles; the middle one keeps a bottle on
# either side of its lift.
for x in NICHES:
    for dx in (-.27, -.17, -.06, .05, .16, .27) if x else (-.325, .33):
        props.bottle(pick(("4a2a10", "2c3a20", "5a1c18", "3a3030")), at=(x + dx, BACK + .11, SHELF), scale=U(.85, 1.05))
lamp((0, 3.3, 2.6), "ffc890", 120, .15)
fill((0, 3.9, 1.75), (0, BACK, 1.5), "ffe0b0", 9, 1.5)

props.painting("lady", .62, at=(-2.22, BACK + .3, 2.2))
props.steer_skull(wall=True, at=(2.3, BACK + .28, 2.72), scale=.9)
props.wall_shelf(1, "crockery", at=(2.35, BACK + .3, 1.75))
props.cobweb(.8, at=(-3.1, BACK + .1, 3.25))
for x in (-2.5, -1.98, 2.05, 2.58):
    props.keg(at=(x, BACK - .05, .85), scale=1.1)
for side in (-1, 1):
    box((1.4, .6, .85), (side * 2.4, BACK, .425), mahogany())

far, near = cam.on(240, 208, TOP).y, cam.on(240, 272, TOP).y
boxes([((4.6, (far - near) / 3 - .004, .06), (0, near + (far - near) * (i + .5) / 3, TOP - .03)) for i in range(3)],
      polished("24140c", "6c4424"), bevel=.004)
rod((-2.3, near, TOP - .02), (2.3, near, TOP - .02), .035, mahogany())
rod((-2.3, near - .07, TOP - .08), (2.3, near - .07, TOP - .08), .014, brass())
props.counter(4.6, mahogany(), at=(0, near + .42, -.06))


@model
def beer_engine():
    """Three china pulls on a brass rail."""
    rounded((.5, .16, .04), (0, 0, .02), brass(), .015)
    for x in (-.16, 0, .16):
        lathe([(.035, .04), (.02, .08), (.02, .17), (.036, .19), (.016, .23)], (x, 0, 0), brass())
        tube([(x, 0, .15), (x, -.08, .17), (x, -.12, .1)], .011, brass())
        with group((x, 0, .21), (U(-4, 16), 0, 0)):
            lathe([(.014, 0), (.03, .14), (.024, .2), (0, .21)], (0, 0, 0), plain("f0e4cc", .25))
            ring(.028, .006, (0, 0, .13), plain("34507c", .3))
            ball(.018, (0, 0, .22), brass())


beer_engine(at=cam.on(452, 240, TOP), turn=-14)
for x, y in ((366, 226), (382, 230), (372, 238)):
    props.tumbler(at=cam.on(x, y, TOP), scale=1.2)
with group(cam.on(232, 236, TOP), -2):  # a mat of green baize sets off the note and the matches
    box((1, .72, .004), (0, 0, 0), cloth("c8a860"))
    box((.95, .66, .008), (0, 0, 0), cloth("1c4434"))

note = decal(handwritten("#dcc898"), .4, (0, 0, 0), (-74, 0, -9), height=.3,
             curl=.03, shine=0)
room.cutout("e120notas.png", cam.fit(note, room.box("e120notas.png").moved(0, -1), on=TOP, fill=.88))
with group() as matches:
    items.fosforos(turn=(0, 90, 0))
cam.fit(matches, room.box("e120fosforos.png"), depth=cam.on(239, 251, TOP).y, fill=.98, stretch=True)
room.sprite("e120fosforos.png", crisp(matches), show(lamp(cam.at(225, 225, 1.8), "fff0d8", 22)))
with group(cam.on(239, 247, TOP + .004)):  # the matches lie on a salver, by the cigar that they lit
    lathe([(0, .006), (.13, .006), (.155, .016), (.16, .012), (.14, 0)], (0, 0, 0), plain("0c0a10", .9), sides=40)
    ring(.155, .007, (0, 0, .016), gold())
    rod((.26, -.06, .014), (.135, .02, .03), .012, leather("6c3c1c"))
    ball(.012, (.135, .02, .03), glow("ff6020", 3))
nature.smoke(cam, 264, 239, 40, cam.on(244, 249, TOP).y, colours="a8a8b0 d8d4d0 f8f0e8", density=.3)
spot(cam.at(225, 120, 2), cam.on(242, 246, TOP), "fff0d0", 26, 30, .8)


def lit_up(picture):
    """A halo that marks a side shelf as solved, clear of the rows at its top and foot."""
    across, down = np.meshgrid(np.linspace(0, 1, picture.width), np.linspace(0, 1, picture.height))
    margin = np.minimum(np.minimum(across, .97 - across) * 9, np.minimum((down - .11) * 5, (.89 - down) * 30))
    spread = np.asarray(picture.getchannel("A").filter(ImageFilter.GaussianBlur(7))) * 1.5
    halo = Image.new("RGBA", picture.size, "#ffeab0")
    halo.putalpha(Image.fromarray((spread.clip(0, 200) * margin.clip(0, 1)).astype("u1")))
    return Image.alpha_composite(halo, picture)


def first_order(scene):
    """The bottles from left to right as the shelf's own room lays them out."""
    found = [picture for picture in game.layout(scene)["pictures"] if picture["file"].startswith("e120")]
    return [int(picture["file"][5]) for picture in sorted(found, key=lambda picture: picture["x"])]


for shelf, name, scene, x in (("left", "verde", "E120BVERDESO", 143.9), ("middle", "amarillo", "E120BVERDES", 241),
                              ("right", "naranja", "E120BNARANJAS", 342.4)):
    stood = dict(at=cam.at(x, FOOT, STAND), scale=(.95, .5, cam.metres(34.5, STAND) / (244 * UNIT)))
    if shelf == "middle":  # up on the lift's step, and so a little shorter, that sunk they are out of sight
        foot = stood["at"] + Vector((0, 0, RAISE))
        stood = dict(at=foot, scale=(.9, .5, cam.metres(cam.project(foot)[1] - (FOOT - 34.5), STAND) / (244 * UNIT)))
    for picture, order, solved in ((f"e120{name}.png", first_order(scene), False),
                                   (f"e120{name}r.png", game.answers()[f"{shelf}Shelf"], True)):
        things = [row(shelf, order, .9, **stood)]
        if shelf == "middle":  # its glow is its own, over the panel
            room.sprite(picture, [*things, lift(solved)])
        else:
            room.sprite(picture, things, **(dict(retouch=lit_up) if solved else {}))

risen = room.box("e120botella.png")._replace(y=147)
rum = cam.fit(items.ron(), (risen.x, FOOT - 16, 17, 32.5), depth=BACK - .1, fill=1, stretch=True)
room.sprite("e120botella.png", rum, show(lamp((-.3, BACK - .8, 1.7), "ffe0b0", 9)), box=risen)
room.cover("e120cbotella.jpg")
