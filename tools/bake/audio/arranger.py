"""Works out the notes that a part of a score plays."""

import itertools
import re
from dataclasses import dataclass

from .harmony import at_or_above, pitch
from .instruments import DRUMS

TOKEN = re.compile(r"([a-g][#b]?\d|[1-8XPRTFSONr-])(?::(\d+))?([!?']*)")
ACCENT, GHOST, STACCATO = 1.16, 0.7, 0.5
BASS_DEGREES = {"T": 1, "F": 2, "S": 3}


@dataclass
class Stroke:
    """One written note or chord."""

    start: int
    length: int
    symbol: str
    force: float
    held: float = 1
    transpose: int = 0


@dataclass
class Note:
    """The keys, from low to high, that go down together."""

    start: int
    length: float
    keys: list
    force: float


def notes(score, part):
    """Raises ValueError for a bar of the wrong length or a note beyond the instrument's range."""
    if part.instrument.is_kit:
        return list(_drum_notes(score, part))
    result = list(_pitched_notes(score, part))
    for note in result:
        if not all(map(part.instrument.can_play, note.keys)):
            raise ValueError(f"{part.name} is out of range in bar {note.start // score.bar_length + 1}")
    return result


def _bars(score, part):
    """Yields (start, text, section) for each bar that the part plays. A short line repeats."""
    first = 0
    for section in score.sections:
        bars = section.lines[part.name].bars if part.name in section.lines else ["_"]
        if section.length % len(bars):
            raise ValueError(f"{part.name} has {len(bars)} bars in {section.name}")
        for index, text in enumerate(bars * (section.length // len(bars))):
            if text != "_":
                yield (first + index) * score.bar_length, text, section
        first += section.length


def _check_bar(score, part, text, length):
    if length != score.bar_length:
        raise ValueError(f"{part.name} has {length} sixteenths in '{text}'")


def _drum_notes(score, part):
    for start, text, section in _bars(score, part):
        grid = text.replace(" ", "")
        _check_bar(score, part, text, len(grid))
        for step, letter in enumerate(grid):
            if letter != ".":
                key, force = DRUMS[letter.lower()]
                yield Note(start + step, 1, [key], section.force * force * (ACCENT if letter.isupper() else 1))


def _strokes(score, part):
    strokes = []
    for start, text, section in _bars(score, part):
        time, length = start, 4
        for token in text.split():
            match = TOKEN.fullmatch(token)
            if not match:
                raise ValueError(f"{part.name} has no note '{token}'")
            symbol, length, marks = match[1], int(match[2] or length), match[3]
            if symbol == "-":
                strokes[-1].length += length
            else:
                force = section.force * (ACCENT if "!" in marks else GHOST if "?" in marks else 1)
                held = STACCATO if "'" in marks else 1
                strokes.append(Stroke(time, length, symbol, force, held, section.lines[part.name].transpose))
            time += length
        _check_bar(score, part, text, time - start)
    return [stroke for stroke in strokes if stroke.symbol != "r"]


def _pitched_notes(score, part):
    chords = score.chords()
    voicings, voicing = [], None
    for chord in chords:
        voicing = chord.voiced(part.around, voicing)
        voicings.append(voicing)
    for stroke in _strokes(score, part):
        steps = range(stroke.start, stroke.start + stroke.length)
        following = chords[steps.stop % len(chords)]
        # A held symbol that follows the harmony is struck again when the chord changes under it.
        spans = itertools.groupby(steps, lambda at: _keys(stroke.symbol, part, chords[at], voicings[at], following))
        for keys, span in spans:
            span = list(span)
            yield Note(span[0], len(span) * stroke.held, [key + stroke.transpose for key in keys], stroke.force)


def _keys(symbol, part, chord, voicing, following):
    floor = part.around - 6
    bass = at_or_above(floor, chord.bass)
    if symbol in BASS_DEGREES:
        return [at_or_above(bass + 1, (chord.tones + chord.tones)[BASS_DEGREES[symbol]])]
    if symbol.isdigit():
        octave, voice = divmod(int(symbol) - 1, len(voicing))
        return [voicing[voice] + 12 * octave]
    match symbol:
        case "X":
            return voicing
        case "P":
            return [at_or_above(floor, chord.tones[0]) + interval for interval in (0, 7)]
        case "R":
            return [bass]
        case "O":
            return [bass + 12]
        case "N":
            return [at_or_above(floor, following.bass - 1)]
    return [pitch(symbol)]
