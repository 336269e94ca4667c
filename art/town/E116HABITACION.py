"""A singer's room: her gramophone and the tune she was learning, and the crowbar of whoever came after her."""
from ink import clues
from kit.studio import *
from town.places.office import QUILT, commode, guest_paper

BACK = 4.15
cam = Camera(height=2.05, horizon=-8)
moods.interior("town", towards=(.76, .52, -.36), power=10, ambient=68)
grade(shafts=.08, contrast=1.12, vignette=.38, floor=.05)
shell(-2.3, 2.6, BACK, 3, mat=guest_paper(), wainscot=.75, trim=wood("6c8078", wear=.2),
      left_holes=[Window(2.2, size=(1.5, 1.4), sill=1.1, glazed=False, panes=(3, 2))])


@model
def gramophone():
    """The origin is the middle of its bare platter."""
    case = polished("3a180c", "a05828", 3)
    boxes([((.46, .42, .17), (0, 0, -.125)), ((.52, .47, .03), (0, 0, -.04)), ((.54, .49, .04), (0, 0, -.22))], case)
    rounded((.2, .01, .07), (0, -.212, -.125), brass(), .004)
    cylinder(.165, .022, (0, 0, -.026), steel(), sides=36)
    cylinder(.155, .004, (0, 0, -.004), cloth("58a070"), sides=36)
    cylinder(.006, .03, (0, 0, 0), steel())
    tube([(.23, 0, -.13), (.31, 0, -.13), (.31, -.03, -.2), (.34, -.03, -.2)], .009, steel(), steps=1)
    rod((.33, -.03, -.2), (.4, -.03, -.2), .017, polished())
    tube([(.2, .16, .06), (.23, .02, .07), (.21, -.1, .05)], .013, steel())
    cylinder(.032, .02, (.21, -.1, .04), brass(), (90, 0, 0))
    tube([(.2, .17, -.03), (.22, .18, .1), (.2, .18, .22), (.12, .14, .29)], [.018, .02, .026, .034], brass())
    with group((.13, .145, .285), (76, 0, -52)):
        flare = spline([(.032, 0), (.05, .12), (.09, .23), (.16, .31), (.235, .34)], 4)
        rings = [[(x * (k := 1 + .3 * r * abs(math.sin(i * math.pi / 6))), y * k, z)
                  for i, (x, y) in enumerate(circle(r, 60))] for r, z in flare]
        loft(rings, metal("eab850", .36, "8a5c20", .12, 4, .65), caps=False)
        tube(rings[-1], .007, gold(), steps=1, closed=True)
        for rib in range(0, 60, 6):
            tube([points[rib] for points in rings], .005, copper(), steps=1, sides=5)


@model
def slipper_bath():
    def rim(size, z, rise):
        return [(x * .72 * size, y * .36 * size, z + rise * max(0, x) ** 2) for x, y in circle(1, 36)]

    loft([rim(.1, .12, 0), rim(.72, .12, 0), rim(.88, .25, .03), rim(1, .55, .25)], enamel("d8d8c8", .12), caps=False)
    tube(rim(1.01, .55, .25), .025, brass(), steps=1, closed=True)
    for x in (-.4, .4):
        ball((.06, .06, .09), (x, -.22, .08), brass())
    sheet(lambda u, v: (-.3 + u * .3, -.35 - .05 * math.cos(v * 3.1) + .008 * math.sin(u * 19),
                        .24 + .35 * math.sin(v * 2.3) ** .6), cloth("a84050"))


platter = cam.at(231.5, 77, 3.75)
gramophone(at=platter, turn=(3, 0, 0))
commode(1, platter.z - .24, 4, at=(platter.x, 3.8, 0))
with group(cam.on_wall(377, 52, BACK - .03)):
    buildings.sign("", 1.62, .5, trim="4a2814")
    box((1.57, .01, .45), (0, -.045, 0), paper("f4e8c8"))
    decal(clues.tune_staff(1170, (30, 18, 12), washes=True), 1.52, (0, -.052, .015))

props.iron_bed(QUILT, at=(-1.02, 2.6, 0), turn=12)
for radius, z, colour in ((.19, .6, "c87880"), (.14, .77, "e0d0a8")):
    cylinder(radius, .16, (-1.3, 2.85, z), paper(colour))
    cylinder(radius + .008, .04, (-1.3, 2.85, z + .13), paper("58283c"))
props.washstand(at=(1.15, 3.85, 0))
props.coat("a03050", at=cam.on_wall(112, 30, BACK - .03))
props.painting("landscape", .7, at=cam.on_wall(40, 58, BACK - .02))
props.wall_lamp(14, at=cam.on_wall(158, 52, BACK), scale=.8)
props.rug(1.2, .8, "3c6068", at=(.55, 3, 0), turn=-12)
slipper_bath(at=(1.5, 2.8, 0), turn=-24)
spot((-1.4, 1.6, 2.4), (-.55, 2.6, .6), "ffd8a0", 75, 36, 1)
spot((.2, 1.4, 2.7), (.6, 4, 1.4), "ffdcb0", 240, 62)

room.sprite("e116disco.png", cam.fit(items.disco(turn=(-85, 0, 0)), room.box("e116disco.png"), depth=3.7, fill=.98))
with group(turn=(-62, 0, 6)) as bar:
    items.barra(turn=(0, 94, 0), scale=(1.35, 1.5, 1))
room.cutout("e116barra.png", cam.fit(bar, room.box("e116barra.png"), on=.61, fill=.88))
