"""Bakes the level files, the catalogue and the help replays from assets/levels/ (see docs/levels.md)."""

import json
import sys

from . import RESOURCES
from .routes import LevelError, source, tool, turtle

LEVELS = RESOURCES / "levels"
REPLAYS = RESOURCES / "tutorial-replays"
SKIES = source.FOLDER / "skies.json"
# One more than the level tool needs to tell that a replay still matches its level.
REPLAY_DECIMALS = 7


def bake():
    try:
        for level in _catalogued():
            bake_level(level)
            bake_help(level)
        bake_catalogue()
    except LevelError as error:
        sys.exit(str(error))


def level_path(level):
    return LEVELS / f"{level.id}.json"


def bake_level(level):
    """Returns the layout."""
    layout = turtle.lay_out(level)
    write_level(layout, level_path(level))
    return layout


def write_level(layout, path):
    document = layout.document()
    legs = ",\n".join(f'"{key}":{_compact(leg)}' for key, leg in document.pop("legs").items())
    _write(path, f'{_compact(document)[:-1]},\n"legs":{{\n{legs}\n}}}}')


def bake_help(level):
    if not level.help:
        return
    run = level.run_path("help")
    if not run.exists():
        raise LevelError(f"{level.path.name} has 'help:', but there is no {run.name}")
    replay = tool.play(level_path(level), run.read_text())
    replay["metadata"].update(levelName=level.name, levelVersion=level.version)
    frames = ",\n".join(_compact(_rounded(frame)) for frame in replay["frames"])
    _write(REPLAYS / f"{level.id}.json", f'{{"metadata":{_compact(replay["metadata"])},"frames":[\n{frames}\n]}}')


def bake_catalogue():
    skies = read_skies()
    entries = ",\n".join(_compact(_entry(level, skies)) for level in _catalogued())
    _write(LEVELS / "index.json", f"[\n{entries}\n]")


def read_skies():
    """Sky settings by level id, as text."""
    return json.loads(SKIES.read_text()) if SKIES.exists() else {}


def _catalogued():
    """A level is a draft, and stays out of the game, until it has class times."""
    return [level for level in map(source.read, source.all_ids()) if level.times]


def _entry(level, skies):
    details = {"class2time": level.times[0], "class3time": level.times[1]}
    if level.explanation:
        details["explanation"] = level.explanation
    if level.help:
        first, last = (1 + round(seconds * tool.STEPS_PER_SECOND) for seconds in level.help)
        details["tutorialReplay"] = {"name": str(level.id), "startFrame": first, "endFrame": last}
    entry = {"id": level.id, "name": level.name, "chapter": level.chapter, "version": level.version}
    return entry | {"details": details, "skySettings": skies.get(str(level.id), {})}


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    return round(value, REPLAY_DECIMALS) if isinstance(value, float) else value


def _compact(value):
    return json.dumps(value, separators=(",", ":"))


def _write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + "\n")
