"""The air that charms the snake."""
from catalogue import sound
from synth import sampler
from synth.core import mix, noise, swell, unit
from synth.notation import line, perform
from synth.space import room

AIR = "D5:1 E5:.5 A5:1.5 Bb5:.25 A5:.25 G5:.5 F5:.5 G5:.25 F5:.25 E5:.5 F5:.5 C#5:.75 E5:.25 D5:2.5"


@sound("completo.wav", 4.5, loudness=-16)
def snake_charm():
    """The theme's call, winding back down to where it began. The snake leaves when the file ends: keep it short."""
    flute = sampler.play(sampler.FLUTE, perform(line(AIR), lambda beat: 0.03 + 0.4 * beat), blown=True)
    return room(mix((0, 1, unit(flute)), (0, 0.04, noise(swell(0.15), 900, 5000))), 1.2, 0.25)
