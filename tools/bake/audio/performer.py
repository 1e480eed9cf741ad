"""Plays a part's notes on the sound font, with the small unevenness of a person."""

import itertools
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from . import RATE

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_PER_SECOND = 2000
LEAD_IN = 0.1  # seconds before the first beat, since slow instruments start ahead of it
RING_OUT = 5  # seconds
VELOCITY = 90
VELOCITY_SPREAD = 3.5
TIMING_SPREAD = 0.003  # seconds
KIT_TIMING_SPREAD = 0.0012
KIT_CHANNEL = 9
MODULATION_WHEEL = 1
BEND_PER_CENT = 8192 / 200


def perform(score, part, notes, rng):
    """The part alone and dry, in stereo, ringing on past the end of the piece."""
    channel = KIT_CHANNEL if part.instrument.is_kit else 0
    events = [
        (0, mido.Message("program_change", program=part.instrument.program)),
        (0, mido.Message("pitchwheel", pitch=round(part.instrument.cents * BEND_PER_CENT))),
    ]
    for time, message in [*_key_events(score, part, notes, rng), *_vibrato_events(score, part, notes)]:
        events.append((time - part.instrument.lag, message))
    events = [(time, message.copy(channel=channel)) for time, message in events]
    events.append((_seconds(score, score.length) + RING_OUT, mido.MetaMessage("end_of_track")))
    return _synthesise(_midi_file(events))


def _seconds(score, sixteenths):
    """Swing moves every second sixteenth later."""
    eighths, rest = divmod(sixteenths, 2)
    swung = 2 * eighths + np.interp(rest, [0, 1, 2], [0, score.swing / 50, 2])
    return LEAD_IN + swung * score.sixteenth_seconds


def _stress(score, start):
    """Beats are played harder than the eighths between them, and those harder than sixteenths."""
    step = start % score.bar_length
    if step in itertools.accumulate(score.groups, initial=0):
        return 5 if step == 0 else 3
    return -7 if step % 2 else -2


def _key_events(score, part, notes, rng):
    spread = KIT_TIMING_SPREAD if part.instrument.is_kit else TIMING_SPREAD
    presses = []
    for note in notes:
        start = _seconds(score, note.start) + rng.normal(0, spread)
        end = _seconds(score, note.start + note.length * part.instrument.gate)
        upstroke = note.start % 4 != 0
        for index, key in enumerate(note.keys[::-1] if upstroke else note.keys):
            velocity = VELOCITY * note.force + _stress(score, note.start) + rng.normal(0, VELOCITY_SPREAD)
            presses.append((start + index * part.strum / 1000, end, key, min(127, round(velocity))))
    next_press = {}
    for start, end, key, velocity in sorted(presses, reverse=True):
        # A release after the same key's next press would cut that note short.
        end = min(max(end, start + 0.02), next_press.get(key, np.inf) - 0.003)
        next_press[key] = start
        yield start, mido.Message("note_on", note=key, velocity=velocity)
        yield end, mido.Message("note_off", note=key)


def _vibrato_events(score, part, notes):
    """Each note starts straight, and a long one blooms."""
    for note in notes if part.instrument.vibrato else []:
        for step in range(int(note.length)):
            depth = round(part.instrument.vibrato * np.clip((step - 2) / 3, 0, 1))
            message = mido.Message("control_change", control=MODULATION_WHEEL, value=depth)
            yield _seconds(score, note.start + step), message


def _midi_file(events):
    track, now = mido.MidiTrack(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    # Without a tempo event a beat is half a second.
    return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track])


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.save(source)
        dry = ["-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", result]
        subprocess.run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, source], check=True)
        return np.fromfile(result, np.float32).reshape(-1, 2).astype(float)
