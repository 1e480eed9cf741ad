"""Reads the notation that assets/music/README.md describes. Time is counted in sixteenths."""

import re
from dataclasses import dataclass, field

from .harmony import Chord, pitch
from .instruments import INSTRUMENTS, Instrument

SETTINGS = ("tempo", "swing", "hall")


@dataclass
class Part:
    name: str
    instrument: Instrument
    level: float = 0
    pan: float = 0
    reverb: float = 20
    echo: float = 0
    strum: float = 0
    pump: float = 0
    around: int = 62


@dataclass
class Line:
    """What one part plays in one section."""

    transpose: int = 0
    bars: list = field(default_factory=list)


@dataclass
class Section:
    name: str
    force: float = 1
    lines: dict = field(default_factory=dict)

    @property
    def length(self):
        return len(self.lines["chords"].bars)


@dataclass
class Score:
    tempo: float = 120
    swing: float = 50
    hall: float = 1.6
    groups: tuple = (4, 4, 4, 4)
    parts: dict = field(default_factory=dict)
    sections: list = field(default_factory=list)

    @property
    def bar_length(self):
        return sum(self.groups)

    @property
    def length(self):
        return self.bar_length * sum(section.length for section in self.sections)

    @property
    def sixteenth_seconds(self):
        return 15 / self.tempo

    def chords(self):
        """The chord that sounds at each sixteenth of the piece."""
        bars = [bar.split() for section in self.sections for bar in section.lines["chords"].bars]
        steps = range(self.bar_length)
        return [Chord.parse(bar[step * len(bar) // len(steps)]) for bar in bars for step in steps]


class _Reader:
    def __init__(self):
        self.score = Score()
        self._phrases = {}
        self._written = set()  # the lines that the open section has itself, not by inheritance

    def read(self, text):
        head, *cells = (cell.strip() for cell in text.strip("| ").split("|"))
        keyword, *words = head.split()
        if keyword in SETTINGS:
            setattr(self.score, keyword, float(words[0]))
        elif keyword == "beats":
            self.score.groups = tuple(map(int, words))
        elif keyword == "part":
            self._part(*words)
        elif keyword == "phrase":
            self._phrases.setdefault(words[0], []).extend(self._bars(cells))
        elif keyword == "section":
            self._section(*words)
        elif keyword == "chords" or keyword in self.score.parts:
            self._line(keyword, words, self._bars(cells))
        else:
            raise ValueError(f"no part '{keyword}'")

    def _part(self, name, instrument, *words):
        pairs = zip(words[::2], words[1::2], strict=True)
        options = {key: pitch(value) if key == "around" else float(value) for key, value in pairs}
        self.score.parts[name] = Part(name, INSTRUMENTS[instrument], **options)

    def _section(self, name, *words):
        options = dict(zip(words[::2], words[1::2], strict=True))
        earlier = {section.name: section.lines for section in self.score.sections}
        lines = dict(earlier[options["like"]]) if "like" in options else {}
        self.score.sections.append(Section(name, float(options.get("force", 100)) / 100, lines))
        self._written = set()

    def _line(self, name, words, bars):
        lines = self.score.sections[-1].lines
        if name not in self._written:
            lines[name] = Line(int(words[0]) if words else 0)
            self._written.add(name)
        lines[name].bars += bars

    def _bars(self, cells):
        bars = []
        for cell in cells:
            bar, times = re.fullmatch(r"(.*?)(?: \*(\d+))?", cell).groups()
            bars += (self._phrases[bar[1:]] if bar.startswith("@") else [bar]) * int(times or 1)
        return bars


def load(path):
    reader = _Reader()
    for number, text in enumerate(path.read_text().splitlines(), 1):
        if text.strip() and not text.lstrip().startswith("#"):
            try:
                reader.read(text)
            except (ValueError, LookupError, TypeError) as error:
                raise SystemExit(f"bake: {path.name}:{number}: cannot read this: {error}")
    return reader.score
