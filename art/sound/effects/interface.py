"""The buttons, the bag, the notebook and other paper. These are heard all the time, so they are short and gentle."""
from catalogue import SOFT, sound
from synth import sampler
from synth.core import curve, decay, lowpass, mix, noise, shaped, swell, swept_noise, unit
from synth.matter import bounce, crackle, creak, glass, iron, scrape, strike, thud, tick, wood
from synth.notation import Note, key
from synth.space import room


@sound("SBoton.wav", 0.16, SOFT - 2)
def button():
    """A knuckle on a small wooden box."""
    return room(mix((0, 1, strike(wood(380, 0.022), 3800)), (0, 0.35, thud(170, 0.014)),
                    (0.038, 0.2, strike(wood(700, 0.008), 4500))), 0.2)


@sound("SItem.wav", 0.9)
def success():
    """Two guitar strings rising a fourth to the theme's key note, and the clink of a coin."""
    notes = [Note(0, 0.3, key("A4"), 0.6), Note(0.085, 0.8, key("D5"), 0.75), Note(0.1, 0.8, key("A5"), 0.5)]
    strings = shaped(unit(sampler.play(sampler.STEEL_GUITAR, notes)), curve((0, 1), (0.2, 1), (0.85, 0)))
    return room(mix((0, 1, strings), (0, 0.25, noise(decay(0.02, 0.004), 200, 2500)),
                    (0.085, 0.2, bounce(glass(3500, 0.07), [0.05], 9000))), 0.6, 0.16)


@sound("SInventario.wav", 0.42, SOFT)
def bag():
    """A leather flap thrown back, and its buckle."""
    return room(mix((0, 0.7, swept_noise(swell(0.22, 0.4), curve((0, 500), (0.22, 1500)), 0.9)),
                    (0.02, 0.4, creak(wood(420, 0.005), swell(0.16), curve((0, 70), (0.16, 160)), 0.15)),
                    (0.18, 1, noise(decay(0.025, 0.003), 130, 1100)),
                    (0.2, 0.25, bounce(iron(2100, 0.03), [0.045, 0.03]))))


def _stroke(seconds, tip, grain):
    return scrape(tip, swell(seconds, 0.3) ** 0.7, grain)


@sound("sdibujar.wav", 1.55, SOFT)
def pencil():
    """Two long lines, quick hatching, and a last flourish."""
    out, back = wood(1300, 0.0016), wood(1700, 0.0013)
    strokes = ((0, 0.2, 0.8), (0.24, 0.17, 0.7), (0.5, 0.085, 1), (0.59, 0.08, 0.6), (0.68, 0.085, 0.95),
               (0.77, 0.08, 0.6), (0.86, 0.09, 0.85), (0.96, 0.08, 0.5), (1.12, 0.27, 0.8))
    lines = [(at, force, _stroke(length, back if n % 2 else out, 320)) for n, (at, length, force) in enumerate(strokes)]
    touches = [(at, 0.35, strike(wood(330, 0.007), 3000)) for at in (0, 0.5, 1.12)]
    return room(mix(*lines, *touches), wet=0.08)


@sound("escribir.wav", 0.48, SOFT)
def coal_rubbing():
    """A lump of coal rubbed to and fro over paper, once for each number it brings out."""
    rubs = [(0.135 * n, force, _stroke(0.15, wood(420 + 130 * (n % 2), 0.0025), 180))
            for n, force in enumerate((1, 0.75, 0.9))]
    return room(mix(*rubs, (0, 0.25, crackle(swell(0.4), 25, 2000, 6000))), wet=0.08)


@sound("PasarPagina.wav", 0.55, SOFT)
def page_turn():
    return room(mix((0, 0.55, crackle(swell(0.14, 0.3), 30, 1500, 7000)),
                    (0.03, 0.7, swept_noise(swell(0.33, 0.65), curve((0, 1100), (0.2, 3400), (0.33, 2000)), 0.9)),
                    (0.15, 0.4, crackle(swell(0.2), 22, 1200, 6000)),
                    (0.33, 0.8, noise(decay(0.022, 0.003), 250, 4500))), wet=0.1)


@sound("SoltarPagina.wav", 0.6, SOFT)
def page_drop():
    """A sheet sails down, slaps the table and slides to rest."""
    return room(mix((0, 0.45, swept_noise(swell(0.24, 0.75), curve((0, 2600), (0.24, 700)), 0.8)),
                    (0.19, 1, noise(decay(0.03, 0.002), 140, 3200)), (0.19, 0.35, crackle(decay(0.04), 18, 1500, 6000)),
                    (0.23, 0.2, noise(swell(0.26, 0.15), 1500, 7000))))


@sound("papel.wav", 0.7, SOFT)
def old_poster():
    """Brittle paper smoothed flat by a hand."""
    handling = curve((0, 0), (0.04, 1), (0.2, 0.25), (0.3, 0.9), (0.42, 0.5), (0.6, 0))
    return room(mix((0, 1, crackle(handling ** 2, 190, 900, 7000)), (0, 0.3, noise(handling, 400, 5000))), wet=0.1)


@sound("sTecla.wav", 0.26, SOFT + 1)
def typewriter_key():
    """The lever, the type bar on the platen, and the carriage stepping on."""
    return room(mix((0, 0.3, lowpass(tick(700, 0.012), 4000)), (0.028, 1, strike(wood(620, 0.014), 10000)),
                    (0.028, 0.6, tick(1400, 0.025)), (0.028, 0.4, thud(190, 0.018)),
                    (0.105, 0.4, bounce(iron(950, 0.018), [0.02]))))
