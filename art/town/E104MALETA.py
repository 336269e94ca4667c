"""The two suitcases lying open: a flask and lockpicks among a traveller's linen, and a sailor's lifebuoy."""
from kit.studio import *
from town.places.suitcases import suitcase

room.background("E104FONDO.jpg")
cam = Camera(height=1.95, pitch=66, focal=690)
moods.close_up("town", indoors=True, towards=(.34, .4, -.85), power=4.6)
grade(vignette=.5)
buildings.floor(-1.3, 1.3, 0, 2.4, 0, "boards", pitch=.16)

left = suitcase("left", 104, at=cam.on(106, 194, .1) - Vector((0, 0, .1)), turn=1.5, scale=.93)
right = suitcase("right", 108, at=cam.on(350, 190, .1) - Vector((0, 0, .1)), turn=-1, scale=.96)


def linen(width, depth, at, mat, turn=0, rumple=.014):
    """A folded garment, its edges turned under."""
    seed = U(0, 99)

    def surface(u, v):
        x, y = (u - .5) * width, (v - .5) * depth
        creases = 1 - 2 * abs(noise.noise((x * 9 + y * 4, y * 5, seed)))
        edge = (1 - abs(2 * u - 1) ** 14) * (1 - abs(2 * v - 1) ** 14)
        dx, dy = noise.noise((0, y * 12, seed)), noise.noise((x * 12, 0, seed))
        return x + .008 * dx, y + .008 * dy, rumple * creases + .04 * (edge - 1)

    return sheet(surface, mat, at, turn, (56, 56))


with inside(left):
    linen(.62, .6, (0, 0, .08), cloth("3c4438"))
    with group((-.125, .145, .135), 5):  # clear of the back arrow, which lies on the plain linen
        linen(.29, .32, (0, 0, 0), wallpaper("c8bca0", "8c9ca8", "stripes", .05), rumple=.006)
        box((.028, .3, .008), (0, -.015, .008), cloth("d8ccb0"))
        for y in (-.12, -.06, 0, .06):
            cylinder(.007, .005, (0, y, .012), plain("4a3424", .3))
        for side in (-1, 1):
            extrude([(0, 0), (side * .045, -.045), (side * .08, .03), (side * .045, .065)], .008, (0, .1, .02),
                    cloth("e4dac0"), (-84, side * -10, 0))
    linen(.27, .23, (.16, -.19, .11), cloth("701c20"), -6, .006)
with inside(right):
    linen(.63, .61, (0, 0, .07), wallpaper("34506c", "7890a0", "stripes", .16), rumple=.012)

buoy = cam.fit(items.salvavidas(turn=(-86, 0, 8)), room.box("e104disco.jpg").moved(0, 8), on=.11, fill=.85)
flask = cam.fit(items.bamarillo(turn=(-72, 0, 5)), room.box("e104lamarillo.jpg"), on=.075, fill=.88)
picks = cam.fit(items.ganzua(turn=(-86, 0, -14)), room.box("e104ganzua.png").part(.22, 0, 1, 1), on=.116, fill=.96)
room.cutout("e104disco.jpg", buoy)
room.cutout("e104lamarillo.jpg", flask)
room.cutout("e104ganzua.png", picks)
