"""The title: the hunter faces the empty street at sundown, and a crow watches him."""
from PIL import Image, ImageDraw, ImageFilter

from frontend.figures import crow, hunter
from frontend.ghost_town import chapel, street
from frontend.wordmark import wordmark
from kit.studio import *

cam = Camera(height=1.05, horizon=216)
moods.sands(towards=(.2, -1, -.15), power=17, ambient=.55, clouds=3, sun=(-9.6, 5.6), disc=6.6, streaks=.7, stars=900,
            wash="ff9c48 e86450 94406c 48306c 20204c 101434 0c1028", glow="ffb868")
grade(haze="b85860", haze_distance=520, bloom=.05, vignette=.5, ink=.2, contrast=1.08, floor=0, lift=0)
land = nature.Ground(cam, "dirt", ruts=[[(330, 352), (290, 270), (245, 232), (232, 220)]], swell=0,
                     colours="34242e 543a3c 705248 886854")
nature.mountains(cam, 14, 1000)
for x, width, height, depth in ((-5, 110, 100, 330), (74, 13, 84, 330), (400, 120, 50, 520), (240, 10, 34, 600)):
    nature.mesa(cam, x, width, height, depth)
street(lit=True, width=29, splay=42, at=(-.5, 40, 0))
chapel(True, at=cam.at(282, 216, 64) - Vector((0, 0, 1.05)), turn=-12)
props.water_tower(5, at=(-17.5, 60, 0))
props.windmill(9, at=(13.5, 56, 0), turn=25)
props.buckboard(wrecked=True, at=cam.on(330, 240), turn=20)
props.telegraph_line([(-9.5, 12, 0), (-10, 25, 0), (-11, 44, 0)], 5)
nature.mist(cam, (240, 222, 700, 44), 24, "f89058", .34)

hunter(at=cam.on(158, 319), turn=-10)
for x in (70, 250):
    spot(cam.at(x, 150, 6), cam.at(158, 185, 4.4), "ff9848", 420, 44)
fill(cam.at(20, 120, 1.8), cam.at(150, 200, 4.3), "a098d8", 24, 1)

with group(cam.on(418, 348), (0, 5, -14)):
    timber = wood(None, "2c2020", "786050")
    beam((0, 0, 0), (0, 0, 1.46), .1, timber)
    beam((-.32, -.06, 1.14), (.32, -.06, 1.1), .12, timber, .035)
    props.horseshoe(at=(0, -.09, 1.12), turn=(0, 170, 0), scale=1.1)
    crow(at=(0, 0, 1.46), turn=195, scale=1.15)
fill(cam.at(340, 150, 2.4), cam.at(430, 190, 3.4), "ffa068", 13, .5)
nature.plant(nature.saguaro, cam.on(-8, 246), 5.2, arms=2)
props.steer_skull(at=cam.on(368, 322), turn=-25, scale=.75)
nature.plant(nature.prickly_pear, cam.on(0, 345), .7)
nature.plant(nature.tumbleweed, cam.on(312, 250), .6)
for x, y, depth in ((252, 142, 34), (312, 122, 26), (280, 112, 42)):
    crow(True, at=cam.at(x, y, depth), turn=(U(-35, 35), 25, 180), scale=1.6)
for kind, count in ((nature.pebble, 380), (nature.rubble, 14), (nature.grass, 70)):
    nature.scatter(land, kind, count, clear=[(240, 268, 170, 30), (158, 300, 70, 50)])
room.samples = 24


@room.overpaint
def name(sheet, at):
    """The name, and a pool of shade for the prompt to be read on."""
    shade = Image.new("RGBA", sheet.size, (24, 10, 30, 0))
    ImageDraw.Draw(shade).ellipse((*at(130, 243), *at(350, 290)), (24, 10, 30, 130))
    sheet.alpha_composite(shade.filter(ImageFilter.GaussianBlur(sheet.width / 40)))
    mark = wordmark(round(at(464, 0)[0] - at(16, 0)[0]), rise=120, ornaments=False)
    sheet.alpha_composite(mark, tuple(round(c) for c in at(16, -32)), (0, round(mark.height * .105)))
