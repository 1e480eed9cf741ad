"""Reads assets/levels/ID.level into a header and a tree of commands."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from .. import ASSETS
from . import LevelError

FOLDER = ASSETS / "levels"
CREDITS_ID = 257
LAST_CHAPTER = 5
MAX_NAME = 18
MAX_EXPLANATION = 70
SAFE_STYLES = ("plain", "slides", "cues")


@dataclass
class Command:
    place: str  # "FILE:LINE"
    word: str
    arguments: list
    block: list | None = None


@dataclass
class Source:
    path: Path
    name: str = ""
    idea: str = ""
    explanation: str = ""
    grain: int = 0
    version: int = 1
    heading: str = "ne"
    safe: str = "plain"
    times: tuple | None = None  # seconds for class 2 and class 3
    help: tuple | None = None  # the seconds of the help run between which it is shown
    route: list = field(default_factory=list)

    @property
    def id(self):
        return int(self.path.stem)

    @property
    def chapter(self):
        return LAST_CHAPTER if self.id == CREDITS_ID else self.id // 100

    def run_path(self, kind):
        return self.path.with_suffix(f".{kind}.run")


def all_ids():
    """In the order of play."""
    ids = (int(path.stem) for path in FOLDER.glob("*.level"))
    return sorted(ids, key=lambda level_id: (level_id == CREDITS_ID, level_id))


def read(level_id):
    path = FOLDER / f"{level_id}.level"
    if not path.exists():
        raise LevelError(f"there is no {path}")
    return parse(path.read_text(), path)


def parse(text, path):
    lines = [(f"{path.name}:{number}", line.split("#")[0].strip()) for number, line in enumerate(text.split("\n"), 1)]
    lines = [(place, line) for place, line in lines if line]
    source = Source(path)
    while lines and (entry := re.fullmatch(r"(\w+):\s*(.*)", lines[0][1])):
        _set_header(source, lines.pop(0)[0], *entry.groups())
    for key in ("name", "idea", "grain"):
        if not getattr(source, key):
            raise LevelError(f"{path.name}: the header needs '{key}:'")
    source.route = _parse_route(lines)
    return source


def write_times(source, class2, class3):
    """Sets the header's class times, and leaves the rest of the file as it is."""
    text = re.sub(r"^times:.*\n", "", source.path.read_text(), flags=re.M)
    source.path.write_text(re.sub(r"^grain:.*\n", rf"\g<0>times: {class2:g} {class3:g}\n", text, flags=re.M))
    source.times = (class2, class3)


def _short(limit):
    def convert(text):
        if len(text) > limit or not text.isascii():
            raise ValueError(f"at most {limit} ASCII characters fit, and this has {len(text)}")
        return text

    return convert


def _one_of(*choices):
    def convert(text):
        if text not in choices:
            raise ValueError(f"it must be one of {', '.join(choices)}")
        return text

    return convert


def _pair(text):
    first, second = map(float, text.split())
    return first, second


_HEADER = {
    "name": _short(MAX_NAME),
    "idea": str,
    "explanation": _short(MAX_EXPLANATION),
    "grain": int,
    "version": int,
    "heading": _one_of("ne", "nw"),
    "safe": _one_of(*SAFE_STYLES),
    "times": _pair,
    "help": _pair,
}


def _set_header(source, place, key, text):
    if key not in _HEADER:
        raise LevelError(f"{place}: no header '{key}'; there are {', '.join(_HEADER)}")
    try:
        setattr(source, key, _HEADER[key](text))
    except ValueError as error:
        raise LevelError(f"{place}: bad '{key}': {error}") from None


def _parse_route(lines):
    blocks = [[]]
    for place, line in lines:
        for text, ending in re.findall(r"([^;{}]*)([;{}]?)", line):
            if words := text.split():
                blocks[-1].append(Command(place, words[0], words[1:]))
            if ending == "{":
                if not words:
                    raise LevelError(f"{place}: '{{' belongs after a command")
                blocks[-1][-1].block = []
                blocks.append(blocks[-1][-1].block)
            elif ending == "}":
                if len(blocks) == 1:
                    raise LevelError(f"{place}: this '}}' closes nothing")
                blocks.pop()
    if len(blocks) > 1:
        raise LevelError(f"{blocks[-2][-1].place}: this block is never closed")
    return blocks[0]
