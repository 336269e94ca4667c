"""The credits, as a playbill that reads in both languages."""

from _motifs import OLD_PAPER, WALL, WALL_SCALE, crow, horseshoe, lamplit, plank_wall, post
from _paths import box, curve, placed, spaced, star
from _plate import OLD_ITALIC, TRIBUN, Plate, output, ramp

WIDTH, HEIGHT = 436, 300
MIDDLE = WIDTH / 2
BLACK, RED = "#26160f", "#9c2416"
COLUMNS = [
    (88, "LIBRARIES", "Bibliotecas", ["SDL2 · SDL2_ttf", "SDL2_image · Box2D", "SDL2_mixer · CLI11", "pugixml"]),
    (MIDDLE, "MADE WITH", "Hecho con", ["Blender", "FluidSynth", "FluidR3 GM"]),
    (WIDTH - 88, "TYPEFACES", "Tipografías", ["Tribun ADF", "Gillius ADF", "Rye", "Old Standard"]),
]
SCROLL = curve((0, 0), (18, -3), (40, 2), (58, 3), (66, -2), (62, -7), (57, -4), (60, -1.5))


def border(bill):
    bill.paint(bill.stroke(2.2, box(11, 11, WIDTH - 11, HEIGHT - 11)), BLACK)
    bill.paint(bill.stroke(0.7, box(19, 19, WIDTH - 19, HEIGHT - 19)), BLACK)
    beads = spaced(box(15.5, 15.5, WIDTH - 15.5, HEIGHT - 15.5), 7)
    bill.paint(bill.fill(*(star(x, y, 2.4, 4, 0.6) for x, y in beads)), RED)


def heading(bill):
    title = bill.text("MALASUERTE", MIDDLE, 72, 49, anchor="ms")
    bill.paint(bill.grown(title | bill.shifted(title, 1.4, 1.4), 0.8), BLACK)
    bill.paint(title, ramp((bill.y - 34) / 40, "#cf4a1e", RED))
    shoe, holes = horseshoe(bill, MIDDLE, 97, 1.05, 180)
    bill.paint(shoe & ~holes, BLACK)
    bill.paint(bill.fill(star(MIDDLE, 98, 4.2)), RED)
    for side in (-1, 1):
        bill.paint(bill.stroke(1.2, placed(SCROLL, MIDDLE + 18 * side, 99, 1.25, mirrored=side < 0)), BLACK)
        body, feathers, eye = crow(bill, MIDDLE + 161 * side, 127, 1.2, side > 0)
        bill.paint(body & ~feathers & ~eye, BLACK)
    bill.paint(bill.text("The Malasuerte Team", MIDDLE, 133, 21, anchor="ms"), BLACK)
    bill.paint(bill.text("El equipo de Malasuerte", MIDDLE, 152, 18, OLD_ITALIC, "ms"), RED)
    bill.paint(bill.stroke(1.2, [(28, 149.5), (102, 149.5)], [(WIDTH - 28, 149.5), (WIDTH - 102, 149.5)]), BLACK)


def columns(bill):
    bill.paint(bill.fill(box(19, 163, WIDTH - 19, 199)), RED)
    bill.paint(bill.stroke(0.7, *([(MIDDLE + step, 205), (MIDDLE + step, 275)] for step in (-61, 61))), BLACK)
    bill.paint(bill.fill(*(star(MIDDLE + step, 181.5, 6) for step in (-63, 63))), OLD_PAPER)
    for x, english, spanish, names in COLUMNS:
        bill.paint(bill.text(english, x, 179, 13, anchor="ms") | bill.text(spanish, x, 193, 13, TRIBUN, "ms"),
                   OLD_PAPER)
        for row, name in enumerate(names):
            bill.paint(bill.text(name, x, 252.5 + (row - len(names) / 2) * 17.5, 13, TRIBUN, "ms"), BLACK)


def playbill():
    bill = Plate(WIDTH, HEIGHT, WALL_SCALE, 3)
    bill.paint(bill.x > 0, OLD_PAPER)
    for part in (border, heading, columns):
        part(bill)
    return bill


if __name__ == "__main__":
    wall = plank_wall(4).image(0, 0)
    post(wall, playbill(), 240, 160, -0.5)
    output.save(lamplit(wall), "E000CREDITOS.jpg", WALL)
