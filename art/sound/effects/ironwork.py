"""Iron doors, lids, chains, a saw and a bell."""
import numpy as np

from catalogue import LOUD, SOFT, sound
from synth.core import curve, decay, mix, noise, swell
from synth.matter import bounce, crackle, creak, debris, iron, partials, scrape, strike, thud, tick
from synth.space import room


def _link(lowest):
    return iron(lowest, 0.028)


@sound("ColocarMetal.wav", 0.3, SOFT)
def metal_set_down():
    return room(mix((0, 1, bounce(iron(640, 0.05), [0.03], 6000, 0.3)), (0, 0.45, thud(220, 0.012))))


@sound("MetalCerrado.wav", 0.5)
def stuck_metal():
    """Sheet iron clanks against its catch. Half a second exactly: five in a row keep time with the jack's lever."""
    sheet = iron(240, 0.085)
    return room(mix((0, 1, strike(sheet, 4500)), (0, 0.5, thud(130, 0.025)), (0.055, 0.4, tick(1100, 0.02)),
                    (0.11, 0.6, bounce(sheet, [0.045], 3500, 0.4))))


@sound("PuertaMetalCerrada.wav", 0.95)
def barred_gate():
    """A heavy gate shaken in its frame."""
    gate, bolt = iron(95, 0.2), iron(520, 0.06)
    return room(mix((0, 1, bounce(gate, [0.1, 0.11], 4500, 0.75)), (0, 0.3, thud(85, 0.05)),
                    (0.045, 0.85, bounce(bolt, [0.1, 0.06, 0.05, 0.04], 7000, 0.7))), 0.7, 0.18)


@sound("AbrirMetal.wav", 1.15)
def rusty_door():
    """Rust cracks, and iron groans open against its stop."""
    plate = iron(150, 0.13)
    slips = curve((0, 110), (0.12, 420), (0.33, 560), (0.5, 330))
    return room(mix((0, 0.9, strike(plate, 6000)), (0, 0.4, crackle(decay(0.04), 30, 1500, 6000)),
                    (0.06, 0.65, creak(iron(430, 0.02), swell(0.5, 0.5) ** 0.7, slips, 0.025)),
                    (0.06, 0.35, scrape(iron(210, 0.025), swell(0.5), 35)),
                    (0.54, 0.8, bounce(plate, [0.08], 3200, 0.35))), 0.6)


@sound("AbrirCajaMetal.wav", 0.9)
def strongbox():
    """Two catches spring and a tin lid swings up."""
    return room(mix((0, 0.8, tick(1250, 0.035)), (0.085, 1, tick(1000, 0.045)),
                    (0.085, 0.5, strike(iron(310, 0.06), 3000)),
                    (0.2, 0.3, creak(iron(1100, 0.008), swell(0.33), curve((0, 480), (0.33, 900)), 0.02)),
                    (0.54, 0.65, bounce(iron(370, 0.07), [0.06, 0.035], 4000, 0.4))))


@sound("AbrirHorno.wav", 0.7)
def furnace_door():
    """A short squeal, and cast iron closes on a hollow."""
    return room(mix((0, 0.4, tick(750, 0.02)),
                    (0.01, 0.5, creak(iron(600, 0.01), swell(0.19), curve((0, 640), (0.19, 310)), 0.03)),
                    (0.19, 1, strike(iron(175, 0.1), 2600)), (0.19, 0.55, thud(100, 0.07))), 0.5, 0.2)


@sound("Cadenas.wav", 1.25)
def chain():
    """A clash of links at each turn of the chain's swing."""
    shakes = [(at, force, debris(_link, swell(0.24, 0.15), 16, 750, 2600))
              for at, force in ((0, 0.8), (0.1, 1), (0.3, 0.9), (0.5, 0.85), (0.7, 0.65), (0.9, 0.4))]
    return room(mix(*shakes, (0.1, 0.4, bounce(iron(260, 0.06), [0.2, 0.2, 0.2], 2500, 0.75))))


@sound("CortarMachete.wav", 1.05, LOUD - 3)
def chain_cut():
    """Bolt cutters snap a link, and the chain runs to the ground."""
    return room(mix((0, 1, strike(iron(880, 0.07), 12000)), (0, 0.6, thud(200, 0.018)),
                    (0.08, 0.5, debris(_link, swell(0.62, 0.65), 34, 800, 3000)), (0.5, 0.55, thud(130, 0.05))))


@sound("sCortar.wav", 2.0)
def hacksaw():
    """Six strokes of 0.3 seconds; the teeth bite on the push and skate on the pull."""
    bar, blade = iron(900, 0.012), iron(1900, 0.005)
    strokes = []
    for n in range(6):
        force, speed = (0.6, 1.25) if n % 2 else (1, 1)
        push = swell(0.29, 0.45) ** 0.6
        strokes += [(0.3 * n, 0.7 * force, creak(bar, push, speed * (90 + 380 * push), 0.08)),
                    (0.3 * n, 0.65 * force, scrape(blade, push, 300))]
    return room(mix(*strokes, (1.78, 0.5, strike(iron(700, 0.05)))))


@sound("campana.wav", 2.2)
def desk_bell():
    """The hotel's brass dome, tuned to the theme's fifth. Its modes come in pairs that beat."""
    modes = ((1, 1, 0.5), (2.68, 0.55, 0.28), (4.9, 0.3, 0.12), (7.5, 0.12, 0.05))
    dome = partials([(1760 * ratio + beat * np.sqrt(ratio), strength * share, fall)
                     for ratio, strength, fall in modes for beat, share in ((0, 1), (4.5, 0.45))])
    return room(mix((0, 0.6, tick(900)), (0, 0.5, noise(decay(0.012), 150, 900)), (0.012, 1, strike(dome, 12000))), 0.6)
