"""Dials, locks, levers, valves and gears."""
from catalogue import SOFT, sound
from synth.core import curve, mix, noise, swell
from synth.matter import bounce, crackle, creak, iron, ratchet, scrape, strike, thud, tick, wood
from synth.space import room


def _running(seconds):
    """The effort of a machine that starts, runs and stops."""
    return curve((0, 0), (0.15, 1), (seconds - 0.2, 1), (seconds, 0))


@sound("GiroMecanico.wav", 0.22, SOFT - 1)
def dial():
    """A brass wheel rolls into its next notch."""
    return room(mix((0, 0.45, ratchet(iron(1900, 0.006), 0, 0.06, 3)), (0, 0.15, noise(swell(0.07), 1200, 5000)),
                    (0.07, 1, tick(1150, 0.018)), (0.07, 0.55, strike(wood(420, 0.012), 3000))), 0.25)


@sound("AbrirMecanismo.wav", 0.75)
def key_in_lock():
    """Something is worked round in a lock: the wards scrape, the pins lift and the bolt knocks."""
    return room(mix((0, 0.3, scrape(iron(1500, 0.006), swell(0.36), 70)),
                    (0, 0.5, ratchet(iron(1350, 0.012), 0.01, 0.3, 5)),
                    (0.34, 1, bounce(iron(480, 0.035), [0.035], 7000, 0.4)), (0.34, 0.6, strike(wood(200), 2000)),
                    (0.53, 0.3, tick(1600, 0.014))))


@sound("PalancaMetal.wav", 0.75)
def lever():
    """Thrown over its quadrant in a quarter of a second, and sprung back in another."""
    rod = iron(200, 0.075)
    return room(mix((0, 0.5, ratchet(iron(720, 0.018), 0, 0.22, 5)), (0, 0.25, scrape(iron(500, 0.01), swell(0.24))),
                    (0.24, 1, strike(rod, 5000)), (0.24, 0.6, thud(120, 0.03)),
                    (0.28, 0.22, creak(iron(800, 0.012), swell(0.2), curve((0, 330), (0.2, 140)))),
                    (0.49, 0.55, bounce(rod, [0.04], 3000, 0.35))))


@sound("GirarValvula.wav", 1.65)
def valve():
    """A dry wheel turned hand over hand. It rests at 0.6 seconds, where the pump cuts it off."""
    spindle, pipe = iron(700, 0.012), iron(230, 0.03)
    turns = [layer for at, length, top in ((0, 0.46, 760), (0.63, 0.42, 880), (1.09, 0.4, 690)) for layer in (
        (at, 0.7, creak(spindle, swell(length, 0.4), top * (0.55 + 0.45 * swell(length, 0.6) ** 0.5), 0.018)),
        (at, 0.45, creak(pipe, swell(length, 0.3), curve((0, 28), (length, 55)), 0.2)),
        (at, 0.2, crackle(swell(length), 25, 1500, 5000)), (at, 0.4, strike(pipe, 3000)))]
    return room(mix(*turns), 0.25, 0.1)


@sound("GiroMecanismo.wav", 2.35)
def wooden_gears():
    """Wooden cogs and wheels trundle for two seconds."""
    axle = wood(650, 0.01)
    return room(mix((0, 0.7, ratchet(wood(310, 0.02), 0, 2, 19, 5000)),
                    (0, 0.3, ratchet(iron(980, 0.012), 0.04, 1.9, 9)),
                    (0, 0.45, scrape(wood(85, 0.03), _running(2.05), 14)),
                    *[(at, 0.2, creak(axle, swell(0.4), curve((0, 240), (0.4, 390)))) for at in (0.35, 1.25)],
                    (2.02, 1, bounce(wood(125, 0.04), [0.07], 3000, 0.35))), 0.45)


@sound("MecanismoMetal.wav", 5.6)
def belt_machine():
    """The belt slaps round its pulleys and winds the bars aside, which arrive after five seconds."""
    frame = iron(110, 0.12)
    squeaks = [(0.5 + 1.2 * n, 0.16, creak(iron(900, 0.01), swell(0.35), curve((0, 520), (0.35, 700)), 0.02))
               for n in range(4)]
    return room(mix((0, 0.8, strike(frame, 4000)), (0, 0.5, ratchet(wood(150, 0.02), 0.15, 4.2, 28, 1800)),
                    (0, 0.5, ratchet(iron(820, 0.02), 0.1, 4.8, 64)), (0, 0.45, ratchet(frame, 0.6, 4.2, 7, 2200)),
                    (0, 0.3, creak(iron(140, 0.02), _running(5), curve((0, 20), (0.7, 58), (4.2, 62), (5, 22)))),
                    (0, 0.25, scrape(iron(380, 0.02), _running(5), 12)), *squeaks,
                    (4.98, 0.6, bounce(frame, [0.09], 5000, 0.35)), (4.98, 0.3, thud(90, 0.05))), 0.6, 0.16)
