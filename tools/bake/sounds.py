"""The sound effects: a recipe for each, and how loud it is in the game."""

import zlib
from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from . import RESOURCES
from .audio import dsp, meter, ogg
from .audio.foley import burst, chime, endless_noise, knock, layers, swoosh, thump, with_room

CEILING = dsp.from_db(-2)
QUALITY = 6

# Both jingles keep to the notes of D major's pentatonic scale, in hertz.
D4, A4, D5, E5, F_SHARP5, A5, D6, E6, F_SHARP6, A6 = (
    440 * 2 ** (semitones / 12) for semitones in (-7, 0, 5, 7, 9, 12, 17, 19, 21, 24)
)


def step(rng, pitch, grit, roll):
    """A light shoe: the heel, then `roll` seconds later the ball of the foot."""
    return layers(
        (0, 0.55, thump(1.9 * pitch, 0.8 * pitch, 0.016)),
        (0, 0.55, knock(2.6 * pitch, 0.018)),
        (0, 0.8, burst(rng, 0.4 * grit, grit, 0.008)),
        (roll, 0.55, burst(rng, 0.25 * grit, 0.8 * grit, 0.014, attack=0.002)),
        (roll, 0.12, burst(rng, grit, 2.5 * grit, 0.02, attack=0.008)),
    )


def jump(rng):
    """A firm push off the ground, and a rising breath of air."""
    return layers(
        (0, 0.9, thump(150, 290, 0.026)),
        (0, 0.6, burst(rng, 700, 3200, 0.012)),
        (0.012, 0.4, burst(rng, 1800, 6000, 0.02, attack=0.006)),
        (0.01, 0.6, swoosh(rng, 0.24, [600, 1500, 2400], crest=0.25)),
    )


def double_jump(rng, seconds, path, crest):
    """A kick at thin air: a wide rush with a whistling core."""
    return layers(
        (0, 1, swoosh(rng, seconds, path, crest, octaves=0.6)),
        (0, 0.5, swoosh(rng, seconds, path, crest, octaves=0.12)),
        (0, 0.35, swoosh(rng, 0.6 * seconds, [180, 320], crest)),
    )


def soft_landing(rng):
    """One foot just after the other."""
    return layers(
        (0, 1, thump(190, 80, 0.026)),
        (0, 0.9, burst(rng, 400, 2200, 0.016)),
        (0.034, 0.55, thump(240, 110, 0.018)),
        (0.034, 0.55, knock(330, 0.018)),
        (0.034, 0.4, burst(rng, 1200, 5000, 0.022, attack=0.003)),
    )


def hard_landing(rng):
    """Both feet at once, so that the slab answers and the soles scuff."""
    impact = layers(
        (0, 1, thump(180, 56, 0.055)),
        (0, 0.55, knock(196, 0.06)),
        (0, 1.2, burst(rng, 400, 3500, 0.022)),
        (0.02, 0.4, burst(rng, 200, 1100, 0.04)),
        (0.05, 0.16, burst(rng, 1500, 6000, 0.05, attack=0.02)),
    )
    return with_room(rng, impact, 0.45, wet=0.2)


def soft_collision(rng):
    """A padded shoulder against a wall."""
    return layers(
        (0, 0.8, thump(260, 140, 0.028)),
        (0, 0.8, knock(285, 0.035)),
        (0, 0.4, burst(rng, 300, 1400, 0.025, attack=0.003)),
    )


def hard_collision(rng):
    """A crack, the whole body, and a rattle afterwards."""
    impact = layers(
        (0, 0.9, thump(240, 70, 0.06)),
        (0, 0.8, knock(240, 0.08)),
        (0, 1.2, burst(rng, 900, 5000, 0.035)),
        (0.004, 0.6, knock(640, 0.05)),
        (0.085, 0.22, knock(410, 0.025)),
        (0.15, 0.1, knock(530, 0.02)),
    )
    return with_room(rng, impact, 0.5, wet=0.2)


def click(rng):
    """A rounded wooden tick."""
    return layers(
        (0, 1, thump(1250, A5, 0.018)),
        (0, 0.35, knock(A6, 0.01)),
        (0, 0.3, burst(rng, 2500, 8000, 0.002)),
    )


def finish(rng):
    """A gust through the goal that sets an open chord ringing."""
    gust = layers(
        (0, 0.5, thump(150, D4 / 4, 0.09)),
        (0, 0.9, swoosh(rng, 1.3, [900, 3200, 1800, 800, 400], crest=0.12, octaves=0.8)),
        (0, 0.26, chime(D4, 0.4)),
        (0.03, 0.24, chime(A4, 0.4)),
        (0.06, 0.26, chime(D5, 0.4)),
        (0.09, 0.22, chime(A5, 0.4)),
    )
    return with_room(rng, gust, 1.8, wet=0.35)


def new_record(rng):
    """Bells run up to a bright chord, which glitters away."""
    run = [(0.075 * i, 0.55, chime(note, 0.16)) for i, note in enumerate([D5, E5, F_SHARP5, A5])]
    pickup = [(0.3, 0.6, chime(D6, 0.14)), (0.45, 0.5, chime(A5, 0.1))]
    chord = [(0.6, 0.36, chime(note, 0.42)) for note in [D4, A4, F_SHARP5, D6, F_SHARP6]]
    glitter = [
        (0.75 + 0.075 * i, 0.16 * 0.8**i, chime(2 * note, 0.12))
        for i, note in enumerate([A5, D6, E6, F_SHARP6, A6])
    ]
    shimmer = (0.3, 0.12, swoosh(rng, 1.2, [3000, 8000, 9000], crest=0.26))
    return with_room(rng, layers(*run, *pickup, *chord, *glitter, shimmer), 1.6, wet=0.35)


def slide(rng):
    """Soles skimming stone: a hiss with a grain in it, over a rumble."""
    noise = partial(endless_noise, rng, 4)
    grain = 1 + 0.3 * noise(45, 1)
    waver = 1 + 0.15 * noise(3, 0.7)
    hiss = noise(1700, 0.9) * grain + 0.3 * noise(2900, 0.1) * waver + 0.25 * noise(6000, 0.5)
    return hiss + 0.8 * noise(420, 0.7) * waver + 0.7 * noise(130, 0.5)


def wind(rng):
    """High open air. As a gust rises it wakes ever higher bands, and a faint whistle."""
    noise = partial(endless_noise, rng, 24)
    gust = np.tanh(0.7 * noise(0.13, 0.8))
    air = 0.8 * noise(130, 0.7) * (1 + 0.2 * gust)
    for hertz, gain, sway in [(300, 1, 0.35), (650, 0.6, 0.6), (1400, 0.25, 0.8), (3500, 0.08, 0.9)]:
        air += gain * noise(hertz, 0.55) * np.exp(sway * gust)
    for hertz, strength in zip(np.geomspace(430, 900, 12), np.linspace(-0.5, 1, 12)):
        air += 0.3 * noise(hertz, 0.03) * np.exp(-(((gust - strength) / 0.15) ** 2))
    return air


@dataclass(frozen=True)
class Effect:
    file: str
    recipe: Callable
    gain: float  # the volume at which the game typically plays it
    heard: float  # LUFS after that gain; the music at its fullest is heard at -25
    loops: bool = False


EFFECTS = [
    Effect("Stepleft1.ogg", partial(step, pitch=128, grit=2600, roll=0.022), 0.12, -31),
    Effect("Stepleft2.ogg", partial(step, pitch=141, grit=2100, roll=0.030), 0.12, -31),
    Effect("step right 1 V4.ogg", partial(step, pitch=158, grit=3300, roll=0.018), 0.17, -31),
    Effect("Stepright2.ogg", partial(step, pitch=172, grit=2800, roll=0.026), 0.12, -31),
    Effect("step-jump.ogg", jump, 0.1225, -28),
    Effect("jumpswoosh1.ogg", partial(double_jump, seconds=0.36, path=[500, 1500, 2600], crest=0.3), 0.25, -26),
    Effect("jumpswoosh2.ogg", partial(double_jump, seconds=0.44, path=[450, 2000, 800], crest=0.36), 0.25, -26),
    Effect("jumpswoosh3.ogg", partial(double_jump, seconds=0.3, path=[900, 3000, 2000], crest=0.22), 0.25, -26),
    Effect("step-landsoft.ogg", soft_landing, 4 / 15, -27),
    Effect("Landing V2.ogg", hard_landing, 8 / 15, -19),
    # The game plays a hard collision far lower than a soft one, so their files differ the other way.
    Effect("Krock Mjuk V3.ogg", soft_collision, 4 / 12, -32),
    Effect("collision  hard V10.2.ogg", hard_collision, 0.24 * 9 / 30, -28),
    Effect("menuclick V2.ogg", click, 0.09, -31),
    Effect("Windfinish1.ogg", finish, 0.36, -20),
    Effect("NewRecord3.ogg", new_record, 0.36, -18),
    Effect("slide 1.ogg", slide, 0.44, -27, loops=True),
    Effect("wind.ogg", wind, 0.2, -40, loops=True),
]


def _trim(samples):
    """Cuts the inaudible tail off and fades the last of what is left."""
    audible = np.nonzero(np.abs(samples) > np.abs(samples).max() * dsp.from_db(-56))[0]
    samples = samples[: audible[-1]]
    return samples * np.minimum(1, np.linspace(5, 0, len(samples)))


def _shot_at(samples, loudness):
    """Drives a one-shot sound into the ceiling until it is as loud as asked."""
    samples = dsp.high_pass(samples, 40)
    for _ in range(12):
        shot = _trim(dsp.saturate(samples, CEILING))
        samples = samples * dsp.from_db(loudness - meter.burst_loudness(shot))
    window = np.hanning(len(shot))
    return shot - window * shot.mean() / window.mean()


def bake():
    for effect in EFFECTS:
        samples = effect.recipe(np.random.default_rng(zlib.crc32(effect.file.encode())))
        loudness = effect.heard - dsp.to_db(effect.gain)
        if effect.loops:
            samples *= dsp.from_db(loudness - meter.loudness(samples))
        else:
            samples = _shot_at(samples, loudness)
        path = RESOURCES / "sound" / effect.file
        ogg.write(path, samples, quality=QUALITY, loudness=loudness, loops=effect.loops)
