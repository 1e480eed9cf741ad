"""Note names, chord symbols and voice leading. Keys are MIDI numbers, with c4 at 60."""

import re
from dataclasses import dataclass

NATURALS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

# Semitones above the root, in the order root, third, fifth, seventh, ninth.
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "7sus4": (0, 5, 7, 10),
    "m7b5": (0, 3, 6, 10),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14),
}
SEMITONE_RUB_COST = 16


def _semitones(name):
    return NATURALS[name[0].lower()] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    return _semitones(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(floor, tone):
    """The lowest key from `floor` upward that is `tone` in some octave."""
    return floor + (tone - floor) % 12


@dataclass(frozen=True)
class Chord:
    symbol: str
    tones: tuple  # pitch classes, in the order of QUALITIES
    bass: int

    @staticmethod
    def parse(symbol):
        match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in QUALITIES:
            raise ValueError(f"no chord '{symbol}'")
        root, quality, bass = match.groups()
        tones = tuple((_semitones(root) + interval) % 12 for interval in QUALITIES[quality])
        return Chord(symbol, tones, _semitones(bass or root) % 12)

    def voiced(self, centre, previous):
        """The close voicing near `centre` that moves least from `previous`.

        A ninth chord leaves its root to the bass.
        """

        def cost(keys):
            movement = sum(min(abs(key - old) for old in previous or keys) for key in keys)
            drift = abs(sum(keys) / len(keys) - centre)
            rubs = sum(upper - lower == 1 for lower, upper in zip(keys, keys[1:]))
            return movement + drift**2 / 2 + SEMITONE_RUB_COST * rubs

        floors = range(centre - 10, centre + 1)
        return min((sorted(at_or_above(floor, tone) for tone in self.tones[-4:]) for floor in floors), key=cost)
