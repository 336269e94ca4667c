"""Doors, drawers, planks and rope."""
from catalogue import LOUD, SOFT, sound
from synth.core import curve, decay, mix, noise, swell, swept_noise
from synth.matter import bounce, crackle, creak, debris, glass, iron, scrape, strike, thud, tick, wood
from synth.space import room


@sound("AbrirPuerta.wav", 0.98)
def door():
    """The latch lifts and the hinge complains. It is over within the second after which one room cuts it off."""
    leaf = wood(130, 0.04)
    slips = curve((0, 38), (0.14, 95), (0.26, 290), (0.45, 370), (0.58, 240), (0.72, 60))
    return room(mix((0, 0.6, bounce(iron(800, 0.02), [0.05])), (0.05, 0.8, strike(leaf, 2200)),
                    (0.12, 0.75, creak(wood(480, 0.012), swell(0.72, 0.45) ** 0.6, slips)),
                    (0.12, 0.3, creak(leaf, swell(0.7, 0.3), curve((0, 22), (0.7, 48)), 0.12)),
                    (0.1, 0.14, noise(swell(0.7), 90, 600))), 0.4)


@sound("AbrirCloset.wav", 0.5)
def drawer():
    """Wood slides on wood to a stop; it serves for the gate's bolts too."""
    box = wood(190, 0.028)
    return room(mix((0, 0.45, strike(box, 2500)), (0.01, 0.55, scrape(wood(280, 0.008), swell(0.23, 0.6) ** 0.6, 110)),
                    (0.21, 1, bounce(box, [0.04], 4500, 0.3)), (0.22, 0.15, bounce(iron(1700, 0.02), [0.04, 0.03]))))


@sound("ArmarioCerrado.wav", 0.55)
def stuck_panel():
    """Something wooden is tugged and will not give."""
    panel = wood(115, 0.05)
    return room(mix((0, 1, strike(panel, 2600)),
                    (0.02, 0.3, creak(wood(300, 0.01), swell(0.1), curve((0, 70), (0.1, 130)))),
                    (0.11, 0.85, strike(wood(150, 0.04), 3200)), (0.2, 0.5, bounce(panel, [0.06], 2000, 0.4))))


@sound("CajaCerrada.wav", 0.55)
def locked_handle():
    """A handle tried twice against its lock."""
    latch, case = iron(1050, 0.018), wood(230, 0.025)
    tries = [layer for at, force in ((0, 1), (0.2, 0.85)) for layer in (
        (at, 0.6 * force, bounce(latch, [0.028, 0.05], 8000, 0.7)), (at + 0.028, force, strike(case, 3500)))]
    return room(mix(*tries))


@sound("MoverMadera.wav", 0.85)
def heavy_timber():
    """Timber judders over floorboards."""
    beam, push = wood(105, 0.035), swell(0.6, 0.3) ** 0.6
    return room(mix((0, 1, creak(beam, push, curve((0, 30), (0.25, 74), (0.6, 36)), 0.16)),
                    (0, 0.4, scrape(wood(240, 0.006), push, 45)), (0.56, 0.7, strike(beam, 1800))), 0.5)


@sound("DeslizarLibros.wav", 0.65, SOFT + 1)
def bottles_sliding():
    """Two bottles change places along a shelf."""
    return room(mix((0, 0.6, scrape(wood(520, 0.004), swell(0.42, 0.4), 90)),
                    (0, 0.2, scrape(glass(1150, 0.02), swell(0.42, 0.5), 40)),
                    (0.2, 0.4, strike(glass(2300, 0.05), 9000)),
                    (0.39, 0.8, strike(wood(300, 0.018), 3500)), (0.39, 0.35, bounce(glass(1400), [0.045]))))


@sound("Slibro.wav", 0.65)
def firewood():
    """An armful of planks dropped into the furnace."""
    planks = [(at, force, bounce(wood(lowest, 0.035), [gap, gap * 0.6], 5000, 0.45)) for at, force, lowest, gap in
              ((0, 1, 240, 0.09), (0.06, 0.8, 340, 0.11), (0.17, 0.7, 190, 0.08), (0.27, 0.4, 430, 0.06))]
    return room(mix(*planks, (0, 0.5, thud(110, 0.04))))


def _splintering(seconds):
    """Fibres tear, thickly at first."""
    return mix((0, 1, crackle(decay(seconds / 4), 110, 700, 5000)),
               (0, 0.5, creak(wood(350, 0.008), swell(seconds, 0.1), curve((0, 190), (seconds, 35)), 0.3)))


@sound("CortarMadera.wav", 1.35, LOUD - 2)
def axe():
    """Two chops, and the boards fall."""
    chops = [layer for at in (0, 0.4) for layer in (
        (at, 0.2, swept_noise(swell(0.1, 0.8), curve((0, 500), (0.1, 1700)))),
        (at + 0.09, 1, strike(wood(210, 0.035), 9000)), (at + 0.09, 0.6, thud(130, 0.03)),
        (at + 0.09, 0.2, tick(1900, 0.04)), (at + 0.1, 0.35, _splintering(0.12 + at / 2)))]
    return room(mix(*chops, (0.76, 0.55, debris(wood, swell(0.36, 0.2), 7, 150, 420))), 0.5)


@sound("sDestruir.wav", 2.2, LOUD)
def hatch_smashed():
    """The iron ball goes through the hatch; it and the pieces land on the floor below."""
    return room(mix((0, 1, strike(wood(85, 0.07), 7000)), (0, 0.8, thud(80, 0.08)), (0.02, 0.8, _splintering(0.55)),
                    (0.15, 0.55, strike(wood(260), 9000)),
                    (0.62, 0.85, bounce(wood(70, 0.07), [0.3, 0.17], 1200, 0.45)),
                    (0.55, 0.45, debris(wood, swell(1.2, 0.15) ** 2, 24, 170, 900)),
                    (0.3, 0.07, noise(swell(1.7, 0.2), 1200, 7000))), 0.8, 0.22)


@sound("SonidoCuerda.wav", 1.05)
def rope_straining():
    """Hemp takes a load, and eases."""
    fibre = wood(330, 0.006)
    return room(mix((0, 1, creak(fibre, swell(0.48, 0.55) ** 0.7, curve((0, 26), (0.3, 105), (0.48, 70)), 0.12)),
                    (0.52, 0.75, creak(fibre, swell(0.42, 0.3) ** 0.7, curve((0, 90), (0.42, 20)), 0.12)),
                    (0, 0.16, noise(swell(0.9), 900, 5000)), (0, 0.2, crackle(swell(0.9), 35, 1500, 5000))))


@sound("CortarCuerda.wav", 1.85)
def rope_cut():
    """A blade works through the strands while the rope sways; the last one parts at 1.5 seconds."""
    rising = curve((0, 1500), (0.17, 2600))
    cuts = [layer for n in range(5) for layer in (
        (0.21 * n, 0.5, swept_noise(swell(0.17, 0.6), rising[::-1] if n % 2 else rising)),
        (0.21 * n, 0.6, crackle(swell(0.17, 0.7), 30, 900, 4500)), (0.21 * n + 0.14, 0.3, tick(2300)))]
    return room(mix(*cuts, (1.05, 0.55, creak(wood(400, 0.006), swell(0.47, 0.85), curve((0, 25), (0.47, 170)), 0.12)),
                    (1.5, 1, crackle(decay(0.008), 14, 600, 5000)), (1.5, 0.8, thud(150, 0.035)),
                    (1.51, 0.4, swept_noise(swell(0.22, 0.2), curve((0, 2400), (0.22, 500))))))
