"""Balances the parts of a score by measured loudness and masters them into one loop."""

import zlib
from concurrent.futures import ThreadPoolExecutor
from functools import partial

import numpy as np
from scipy import signal

from . import RATE, arranger, dsp, meter, performer

CEILING = dsp.from_db(-2)
ECHO_SIXTEENTHS = 3
ECHO_FEEDBACK = 0.45
ECHO_REPEATS = 4
AIR_HERTZ, AIR_GAIN = 3500, 0.5  # the samples are on the dull side
WORKERS = 4


def mix(score, loudness):
    length = dsp.frames(score.length * score.sixteenth_seconds)
    dry, send = np.zeros((2, length, 2))
    with ThreadPoolExecutor(WORKERS) as pool:
        for part, samples in zip(score.parts.values(), pool.map(partial(stem, score), score.parts.values())):
            dry += samples
            send += samples * part.reverb / 100
    return _master(dry + _reverb(send, score.hall), loudness)


def stem(score, part):
    """One part as a loop, in its place, and as loud while it plays as its `level` says."""
    rng = np.random.default_rng(zlib.crc32(part.name.encode()))
    samples = performer.perform(score, part, arranger.notes(score, part), rng)
    samples = dsp.band_pass(samples, part.instrument.low_cut, part.instrument.high_cut)
    loop = _placed(dsp.fold(samples, dsp.frames(score.length * score.sixteenth_seconds)), part.pan)
    if part.echo:
        loop += _echoes(loop, score) * part.echo / 100
    if part.pump:
        loop *= 1 - _beat_dips(len(loop), score)[:, None] * part.pump / 100
    return loop * dsp.from_db(part.level - meter.loudness(loop))


def _placed(loop, pan):
    """Centres the samples, which have a place of their own, and then pans at constant power."""
    angle = (pan / 100 + 1) * np.pi / 4
    return loop / loop.std(axis=0) * [np.cos(angle), np.sin(angle)]


def _around(loop, process):
    """Applies a filter with a short memory as if the loop had been playing already."""
    return process(np.concatenate([loop[-RATE:], loop]))[RATE:]


def _echoes(loop, score):
    """Dull repeats that bounce between left and right."""
    voice = _around(loop.mean(axis=1), lambda samples: dsp.band_pass(samples, 300, 3500))
    delay = dsp.frames(ECHO_SIXTEENTHS * score.sixteenth_seconds)
    echoes = np.zeros_like(loop)
    for repeat in range(ECHO_REPEATS):
        echoes[:, repeat % 2] += np.roll(voice, (repeat + 1) * delay) * ECHO_FEEDBACK**repeat
    return echoes


def _beat_dips(length, score):
    """1 at each quarter note, easing to 0 before the next."""
    phase = (np.arange(length) / RATE - performer.LEAD_IN) / (4 * score.sixteenth_seconds) % 1
    return np.interp(phase, [0, 0.1, 0.55, 0.96, 1], [1, 1, 0, 0, 1])


def _reverb(send, seconds):
    rng = np.random.default_rng(0)
    response = np.column_stack([dsp.room(seconds, rng), dsp.room(seconds, rng)])
    return dsp.fold(signal.oaconvolve(send, response, axes=0), len(send))


def _master(loop, loudness):
    loop = loop + AIR_GAIN * (loop - _around(loop, _below_air))
    mastered = loop
    for _ in range(3):
        loop = loop * dsp.from_db(loudness - meter.loudness(mastered))
        mastered = dsp.limit(loop, CEILING)
    return mastered


def _below_air(samples):
    return signal.lfilter(*signal.butter(1, AIR_HERTZ, fs=RATE), samples, axis=0)
