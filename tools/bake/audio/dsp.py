"""Filters, reverb and level control."""

import numpy as np
from scipy import ndimage, signal

from . import RATE


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every frame of a signal this long."""
    return np.arange(frames(seconds)) / RATE


def from_db(decibels):
    return 10 ** (decibels / 20)


def to_db(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def _butterworth(samples, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), samples, axis=0)


def low_pass(samples, hertz):
    return _butterworth(samples, "lowpass", hertz)


def high_pass(samples, hertz):
    return _butterworth(samples, "highpass", hertz)


def band_pass(samples, low, high):
    return _butterworth(samples, "bandpass", (low, high))


def room(seconds, rng):
    """A mono reverb response of unit energy that dies away in `seconds`, its treble first."""
    time = clock(seconds)
    bands = [(180, 900, 1.0), (900, 3200, 0.8), (3200, 9000, 0.45)]
    response = sum(
        band_pass(rng.standard_normal(len(time)), low, high)
        * from_db(-60 * time / (seconds * life))
        * life
        for low, high, life in bands
    )
    response *= np.clip((time - 0.018) / 0.02, 0, 1)
    return response / np.linalg.norm(response)


def fold(samples, length):
    """Makes a loop of `length` frames by adding whatever rings past its end onto its start."""
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] += lap
    return loop


def saturate(samples, ceiling):
    """Rounds peaks off below `ceiling`, which makes a short hit denser."""
    return ceiling * np.tanh(samples / ceiling)


def limit(loop, ceiling):
    """Turns a stereo loop smoothly down around each peak above `ceiling`, across the seam too."""
    reach = frames(0.012) | 1
    gain = ceiling / np.maximum(np.abs(loop).max(axis=1), ceiling)
    gain = ndimage.minimum_filter1d(gain, 2 * reach + 1, mode="wrap")
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, reach, mode="wrap")
    return loop * gain[:, None]
