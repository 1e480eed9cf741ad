"""The sound font's instruments, by the names that scores use."""

from dataclasses import dataclass

from .harmony import pitch

KIT_BANK = 128


@dataclass(frozen=True)
class Instrument:
    program: int
    lowest: str = "c0"
    highest: str = "c8"
    bank: int = 0
    gate: float = 0.97  # the share of a note's written length for which its key is held
    vibrato: int = 0  # how far the modulation wheel opens during a long note, of 127
    low_cut: float = 130  # hertz; keeps it out of the bass's way
    high_cut: float = 20000  # hertz
    lag: float = 0  # seconds that it takes to speak, by which it is played early
    cents: float = 0  # corrects the samples' tuning

    @property
    def is_kit(self):
        return self.bank == KIT_BANK

    def can_play(self, key):
        return pitch(self.lowest) <= key <= pitch(self.highest)


INSTRUMENTS = {
    "piano": Instrument(0, "a0", "c8", low_cut=80),
    "bright-piano": Instrument(1, "a0", "c8"),
    "electric-piano": Instrument(4, "e1", "e7"),
    "clavinet": Instrument(7, "f1", "e6", gate=0.8),
    "celesta": Instrument(8, "c4", "c8"),
    "glockenspiel": Instrument(9, "g4", "c7"),
    "vibraphone": Instrument(11, "f3", "f6"),
    "marimba": Instrument(12, "c2", "c7"),
    "organ": Instrument(17, "c2", "c7", gate=0.9),
    "nylon-guitar": Instrument(24, "e2", "b5", gate=1.6),
    "steel-guitar": Instrument(25, "e2", "b5"),
    "clean-guitar": Instrument(27, "e2", "d6"),
    "muted-guitar": Instrument(28, "e2", "d6", gate=0.8),
    "overdrive-guitar": Instrument(29, "e2", "d6", gate=0.92, low_cut=100, lag=0.015),
    "upright-bass": Instrument(32, "e1", "g3", low_cut=35),
    "finger-bass": Instrument(33, "e1", "g3", gate=0.9, low_cut=35),
    "picked-bass": Instrument(34, "e1", "g3", gate=0.85, low_cut=35, lag=0.01),
    "slap-bass": Instrument(36, "e1", "g3", gate=0.85, low_cut=35),
    "synth-bass": Instrument(38, "c1", "c4", gate=0.8, low_cut=35),
    "pizzicato": Instrument(45, "c2", "c6", lag=0.02, cents=-14),
    "harp": Instrument(46, "c1", "g7", gate=2),
    "timpani": Instrument(47, "d2", "a3", gate=2, low_cut=45),
    "strings": Instrument(48, "c2", "g6", gate=1, lag=0.06),
    "low-strings": Instrument(48, "c2", "c5", gate=0.7, low_cut=60, lag=0.05),
    "choir": Instrument(52, "e2", "a5", gate=1, lag=0.07),
    "trumpet": Instrument(56, "f#3", "c6", vibrato=15),
    "horns": Instrument(60, "b1", "f5", lag=0.03),
    "brass": Instrument(61, "e2", "c6", gate=0.9, lag=0.015),
    "alto-sax": Instrument(65, "db3", "ab5", vibrato=25, lag=0.015),
    "oboe": Instrument(68, "bb3", "g6", vibrato=15, lag=0.02),
    "clarinet": Instrument(71, "d3", "g6", lag=0.015),
    "flute": Instrument(73, "c4", "c7", lag=0.025),
    "square-lead": Instrument(80, "c3", "c7", gate=0.7, high_cut=5000),
    "saw-lead": Instrument(81, "c3", "c7", gate=0.9, vibrato=40, high_cut=6000),
    "warm-pad": Instrument(89, "c2", "c7", gate=1, lag=0.08),
    "polysynth": Instrument(90, "c2", "c7", gate=0.85),
    "standard-kit": Instrument(0, bank=KIT_BANK, low_cut=35),
    "room-kit": Instrument(8, bank=KIT_BANK, low_cut=35),
    "power-kit": Instrument(16, bank=KIT_BANK, low_cut=35),
}

# A letter of a drum grid: its General MIDI key, and its force beside an ordinary note's.
DRUMS = {
    "k": (36, 1.1),  # kick
    "s": (38, 1.05),  # snare
    "g": (38, 0.5),  # ghost note on the snare
    "x": (37, 1.0),  # cross stick
    "p": (39, 1.0),  # clap
    "t": (48, 1.0),  # high tom
    "m": (45, 1.0),  # middle tom
    "f": (41, 1.0),  # floor tom
    "h": (42, 0.9),  # closed hi-hat
    "o": (46, 0.8),  # open hi-hat
    "r": (51, 0.9),  # ride
    "c": (49, 1.0),  # crash
    "z": (70, 0.8),  # shaker
    "j": (54, 0.9),  # tambourine
    "q": (62, 0.8),  # muted conga
    "u": (63, 0.9),  # high conga
    "v": (64, 0.9),  # low conga
}
