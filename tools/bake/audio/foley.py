"""The ingredients of the sound effects. Each is mono and peaks at about 1; times are in seconds.

A `decay` is the time in which a sound falls to 1/e.
"""

import numpy as np
from scipy import signal

from . import RATE
from .dsp import band_pass, clock, frames, room

DECAYS_TO_SILENCE = 7


def _unit(samples):
    return samples / np.abs(samples).max()


def _strike(time, attack, decay):
    return (1 - np.exp(-time / attack)) * np.exp(-time / decay)


def layers(*entries):
    """Mixes (start time, gain, signal) entries."""
    mix = np.zeros(max(frames(start) + len(samples) for start, _, samples in entries))
    for start, gain, samples in entries:
        mix[frames(start) :][: len(samples)] += gain * samples
    return mix


def with_room(rng, samples, seconds, wet):
    return layers((0, 1, samples), (0, wet, signal.fftconvolve(samples, room(seconds, rng))))


def thump(start_hertz, end_hertz, decay):
    """A falling sine: the weight behind an impact."""
    time = clock(DECAYS_TO_SILENCE * decay)
    hertz = end_hertz + (start_hertz - end_hertz) * np.exp(-time / (0.6 * decay))
    return _unit(np.sin(2 * np.pi * np.cumsum(hertz) / RATE) * _strike(time, 0.0006, decay))


def burst(rng, low, high, decay, attack=0.0005):
    """A band of noise: a slap, or with a slow attack a scuff."""
    time = clock(DECAYS_TO_SILENCE * decay)
    noise = band_pass(rng.standard_normal(len(time)), low, high)
    return _unit(noise * _strike(time, attack, decay))


def ring(hertz, decay, partials):
    """A struck object with (frequency ratio, gain) partials, of which the high ones die first."""
    time = clock(DECAYS_TO_SILENCE * decay)
    return _unit(
        sum(
            gain * np.sin(2 * np.pi * hertz * ratio * time) * _strike(time, 0.0008, decay / ratio)
            for ratio, gain in partials
        )
    )


def knock(hertz, decay):
    """The hollow slab that the ways are made of."""
    return ring(hertz, decay, [(1, 1), (1.59, 0.7), (2.31, 0.55), (3.42, 0.35), (4.9, 0.2)])


def chime(hertz, decay):
    """A small bell; its two close fundamentals beat slowly."""
    return ring(hertz, decay, [(1, 1), (1.002, 0.4), (2, 0.45), (3, 0.2), (4.17, 0.12), (5.43, 0.06)])


def swoosh(rng, seconds, path, crest, octaves=0.5):
    """Air rushing by: noise `octaves` wide that glides along the frequencies of `path`.

    It is loudest at the fraction `crest` of its length.
    """
    length = frames(seconds)
    hertz, times, spectrum = signal.stft(rng.standard_normal(length), RATE, nperseg=512)
    centre = np.interp(times / seconds, np.linspace(0, 1, len(path)), np.log2(path))
    spectrum *= np.exp(-0.5 * ((np.log2(hertz[:, None] + 1) - centre) / octaves) ** 2)
    noise = signal.istft(spectrum / 2 ** (centre / 2), RATE)[1][:length]
    swell = np.interp(np.linspace(0, 1, length), [0, 0.01, crest, 1], [0, 0.4, 1, 0]) ** 2
    return _unit(noise * swell)


def endless_noise(rng, seconds, hertz, octaves):
    """A band of noise of unit power, made of whole cycles only, so that it loops."""
    length = frames(seconds)
    bins = np.fft.rfftfreq(length, 1 / RATE)[1:]
    gains = np.exp(-0.5 * (np.log2(bins / hertz) / octaves) ** 2) / np.sqrt(bins)
    noise = np.fft.irfft(np.append(0, gains * np.exp(2j * np.pi * rng.random(len(bins)))), length)
    return noise / noise.std()
