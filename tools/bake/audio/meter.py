"""Measurements of a signal. Loudness follows ITU-R BS.1770, with mono heard from both speakers."""

import numpy as np
from scipy import signal

from . import RATE
from .dsp import frames, to_db

# The standard's K-weighting at 44100 Hz: a treble shelf, then a high pass.
K_WEIGHTING = [
    [1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]


def _block_powers(samples, block_seconds, hop_seconds):
    power = signal.sosfilt(K_WEIGHTING, samples, axis=0) ** 2
    power = 2 * power if power.ndim == 1 else power.sum(axis=1)
    block = frames(block_seconds)
    energy = np.cumsum(np.pad(power, (1, max(0, block - len(power)))))
    return (energy[block:] - energy[:-block])[:: frames(hop_seconds)] / block


def _lufs(power):
    return -0.691 + to_db(np.sqrt(power))


def loudness(samples):
    """Integrated loudness in LUFS. It is gated, so rests do not count."""
    powers = _block_powers(samples, 0.4, 0.1)
    powers = powers[powers >= powers.max() * 1e-6]
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def burst_loudness(samples):
    """LUFS of the loudest tenth of a second, which is how a short effect is judged."""
    return _lufs(_block_powers(samples, 0.1, 0.002).max())


def peak(samples):
    return to_db(np.abs(samples).max())


def offset(samples):
    """The DC offset in dBFS."""
    return to_db(np.abs(samples.mean(axis=0)).max())


def onset(samples):
    """Seconds until the signal first comes within 30 dB of its peak."""
    return np.nonzero(to_db(np.abs(samples)) > peak(samples) - 30)[0][0] / RATE


def seam(loop):
    """The kink where a loop's end meets its start, over the usual kink in the 5 ms on either side.

    About 1 is a seam like any other spot, and a click gives 5 or more.
    """
    reach = frames(0.005)
    kinks = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), n=2, axis=0))
    around = np.delete(kinks, [reach - 2, reach - 1], axis=0)
    return kinks[reach - 2 : reach].max() / np.sqrt(np.mean(around**2))


def seam_step(loop):
    """By how many dB a loop's first second is louder than its last, as after a fade or a gap."""
    return to_db(loop[:RATE].std()) - to_db(loop[-RATE:].std())
