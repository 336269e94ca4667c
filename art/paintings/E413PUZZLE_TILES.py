"""The picture on the pedlar's chest, cut into its twelve tiles: a piece of the engine in each."""
from PIL import Image, ImageDraw

from frontend.figures import crow
from kit.studio import *
from stable.places.locomotive import locomotive

cam = Camera(height=1.2, horizon=216, focal=470, centre=262)
nature.desert(cam, "town", clear=[(262, 200, 300, 130)], mesas=[(120, 60, 62)],
              mood=dict(towards=(.62, .68, -.36), clouds=2, cumulus=.35, sun=(24, 3), glow="ffc878",
                        wash="ff9848 f8b868 70b8b8 2888b8 1c60a0 204c90 183878"))
grade(paint=.35, vignette=0, saturation=1.12, grime=.2, ink=.22, contrast=1.12, bloom=.12)
with group((.5, 11.7, .16), 30):
    locomotive()
    for puff in range(150):
        along = (puff / 150) ** 1.2
        size = .2 + along * .36
        rise = 4.35 + along ** .5 * 1.05 + U(-.9, .9) * size
        lump(size * U(.35, .8), (-1.9 + along * 3.9, U(-.5, .5) * along, rise), plain("fff4e8"), .22, smooth=True)
crow(True, at=cam.at(156, 99, 6), turn=(0, 22, 180), scale=.95)
nature.plant(nature.prickly_pear, cam.on(392, 280), .85)

# A balloon, so that the last tile of the sky is not smoke like its neighbour.
with group(cam.at(380, 96, 10), (0, 6, 0), .72):
    profile = spline([(.1, .2), (.3, .48), (.48, .8), (.36, 1.12), (0, 1.25)], 5)
    for gore in range(12):
        rows = [[(x, y, z) for x, y in circle(r, 4, start=gore * 30, end=gore * 30 + 30)] for r, z in profile]
        loft([row + [(0, 0, row[0][2])] for row in rows], plain("f8c030" if gore % 2 else "d83020"))
    cylinder(.08, .11, (0, 0, -.06), plain("70401c"), top=.1)
    for x, y in circle(.09, 4):
        rod((x, y, .04), (x, y, .22), .008, plain("302018"))


def bevelled(tile):
    """The glint and the shadow of a glazed edge."""
    edge, last = Image.new("RGBA", tile.size), tile.width - 1
    draw = ImageDraw.Draw(edge)
    draw.line((1, last, 1, 1, last, 1), (255, 244, 220, 70), 2)
    draw.rectangle((0, 0, last, last), outline=(40, 20, 10, 130))
    return Image.alpha_composite(tile.convert("RGBA"), edge)


room.background(None)
for cell in range(12):
    square = (149.5 + cell % 4 * 75, 83.5 + cell // 4 * 75, 75, 75)
    room.cover(f"etile_{cell + 1:02}.jpg", box=square, retouch=bevelled)
