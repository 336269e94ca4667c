"""Stone, gunpowder and the snake."""
import numpy as np

from catalogue import LOUD, SOFT, sound
from synth.core import RATE, between, curve, decay, mix, noise, saturate, shaped, swell, swept_noise, wander
from synth.matter import bounce, crackle, creak, debris, scrape, stone, strike, thud, tick
from synth.space import echoes, room


def _rubble(seconds, count):
    """Stones and then grit coming down."""
    return mix((0, 1, debris(stone, swell(seconds, 0.12) ** 2, count, 220, 1600)),
               (0, 0.35, crackle(swell(seconds, 0.25), count * 4, 1200, 6000)),
               (0, 0.1, noise(swell(seconds, 0.2), 800, 6000)))


@sound("BotonPiedra.wav", 0.35, SOFT + 1)
def stone_tile():
    return room(mix((0, 0.45, scrape(stone(600, 0.003), swell(0.1), 200)),
                    (0.08, 1, bounce(stone(430, 0.018), [0.035], 6000, 0.4)), (0.08, 0.5, thud(170, 0.02))))


@sound("MoverPiedra.wav", 3.2, LOUD - 3)
def rising_column():
    """Stone grinds on stone for two and a half seconds, and settles."""
    effort = curve((0, 0), (0.2, 1), (1.2, 0.75), (2.2, 1), (2.52, 0))
    return room(mix((0, 0.6, strike(stone(90, 0.04), 1500)), (0, 0.35, noise(effort, 45, 170)),
                    (0, 0.45, scrape(stone(130, 0.01), effort, 28)), (0, 0.7, scrape(stone(380, 0.005), effort, 19)),
                    (0, 0.5, creak(stone(170, 0.015), effort, curve((0, 24), (1.2, 38), (2.5, 27)), 0.35)),
                    (0, 0.3, crackle(effort, 200, 900, 5000)), (2.48, 1, strike(stone(75, 0.06), 1800)),
                    (2.48, 0.8, thud(70, 0.08)), (2.52, 0.15, _rubble(0.5, 8))), 1.3, 0.28)


@sound("PicarMuro.wav", 3.2, LOUD - 2)
def wall_broken():
    """Four blows of the mallet, each bringing down more adobe than the last."""
    blows = [layer for n, at in enumerate((0, 0.62, 1.26, 1.92)) for layer in (
        (at, 0.8 + 0.06 * n, strike(stone(190 - 25 * n, 0.03), 5000)), (at, 0.55, thud(115 - 8 * n, 0.045)),
        (at + 0.04, 0.3 + 0.12 * n, _rubble(0.4 + 0.22 * n, 6 + 9 * n)))]
    return room(mix(*blows, (2.25, 0.6, bounce(stone(110, 0.035), [0.16, 0.1], 1500))), 0.5, 0.18)


@sound("Explosion.wav", 3.6, LOUD + 1)
def explosion():
    """A crack, a roar that darkens as it rolls away, and falling rock."""
    roll = decay(0.5, 0.004)
    roll *= np.exp(0.3 * wander(len(roll), 13))
    blast = mix((0, 1, noise(decay(0.03), 200, 9000)), (0, 0.7, noise(roll, 38, 190)),
                (0, 1, swept_noise(decay(0.36, 0.003), curve((0, 1500), (0.25, 480), (2.4, 230)), 1.3)))
    return room(mix((0, 1, echoes(saturate(blast, 3), (0.42, 0.95), 0.25)), (0.45, 0.5, _rubble(2.4, 70))), 1.6, 0.25)


@sound("disparo.wav", 1.9, LOUD + 1)
def revolver():
    """The hammer, the shot, the bullet singing off the rock, and the canyon's answer."""
    shot = saturate(mix((0, 1, noise(decay(0.01, 0.0001), 600, 12000)), (0, 0.9, noise(decay(0.04), 180, 2600)),
                        (0, 0.7, thud(110, 0.05))), 4)
    ricochet = swept_noise(swell(0.6, 0.08) ** 2, curve((0, 4200), (0.2, 2500), (0.6, 1400)), 0.035)
    return room(mix((0, 0.15, tick(1500)), (0.025, 1, echoes(shot, (0.31, 0.68, 1.1), 0.27)), (0.12, 0.2, ricochet)),
                1.5, 0.25)


@sound("cascabel.wav", 2.7, SOFT + 1)
def rattlesnake():
    """Dry segments clash some fifty times a second, surging with each wag of the tail."""
    clashes = np.cumsum(1 / np.interp(np.arange(132), (0, 12, 118, 131), (28, 56, 54, 26)))
    buzz = mix(*[(at - clashes[0], between(0.6, 1), noise(decay(0.0045), 2600 + 700 * (n % 2), 8500))
                 for n, at in enumerate(clashes)])
    wag = 1 - 0.3 * np.sin(np.pi * 5 * np.arange(len(buzz)) / RATE) ** 2
    return room(shaped(shaped(buzz, wag), curve((0, 0.4), (0.25, 1), (2.1, 0.9), (2.65, 0.1))), wet=0.08)
