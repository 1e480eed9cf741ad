"""Finds a level's runs, shows that it leaves a player enough slack, and sets its class times."""

import math
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from bake import levels
from bake.routes import LevelError, source, tool

from . import pilot, runs

FAST_GRAIN = 3
CLASS3_SLACK = 1.08
# Any finish proves a phase, so a narrow search will do; the solver widens it before it gives up.
NARROW_BEAM = 300
# The solver of the safe run makes one more key change only if that wins this many seconds.
CALM_KEY_COST = 0.3
# How much slower than class 3 the safe run must be, in seconds, for class 2 to fit between them.
ROOM_FOR_CLASS2 = 0.4
WITHOUT_A_BETTER_LINE = (101, 102, 103, source.CREDITS_ID)
WORKERS = 3


class Proof(NamedTuple):
    runs: dict  # texts by name
    line: str
    faults: list


def sketch(level, layout):
    """A quick fast run and the safe run, by name. Whichever cannot be found is reported and left out."""
    searches = {
        "fast": lambda: _solve(levels.level_path(level), FAST_GRAIN, 0, "--beam", 2 * NARROW_BEAM),
        "safe": lambda: _safe_run(level, layout),
    }
    found = {}
    with ThreadPoolExecutor(WORKERS) as pool:
        for name, search in [(name, pool.submit(search)) for name, search in searches.items()]:
            try:
                found[name] = search.result()
            except LevelError as error:
                print(f"{level.id} {name}: {error}")
    return found


def prove(level, layout):
    """Stores the runs, and if the level has no fault, also its class times, which puts it in the catalogue."""
    path = levels.level_path(level)
    with ThreadPoolExecutor(WORKERS) as pool:
        fast_searches = [pool.submit(_solve, path, FAST_GRAIN, phase) for phase in range(FAST_GRAIN)]
        safe_search = pool.submit(_safe_run, level, layout)
        phases = [pool.submit(_solve, path, level.grain, phase, "--beam", NARROW_BEAM) for phase in range(level.grain)]
    fast_text = min((search.result() for search in fast_searches), key=lambda text: _time(level, text))
    texts = {"fast": fast_text, "safe": safe_search.result()}
    fast, safe = (runs.play(level, name, text) for name, text in texts.items())
    for name, text in texts.items():
        level.run_path(name).write_text(text)
    _record_help(level, layout)

    faults = [str(phase.exception()) for phase in phases if phase.exception()]
    solved = level.grain - len(faults)
    faults += [run.summary() for run in (fast, safe) if not run.stops]
    if level.id != source.CREDITS_ID and runs.play(level, "idle", "3000 -").finish_time:
        faults.append("it can be finished by pressing nothing")
    class2, class3 = _class_times(level, fast.finish_time, safe.finish_time or math.inf, faults)
    if not faults:
        source.write_times(level, class2, class3)
        levels.bake_catalogue()
    line = (
        f"{level.id} {level.name:18}  grain {level.grain:2}  phases {solved:2}/{level.grain:<2}  "
        f"safe {safe.finish_time or math.nan:5.2f}  class2 {class2:4.1f}  class3 {class3:4.1f}  "
        f"fast {fast.finish_time:5.2f}  top speed {fast.top_speed:4.1f}  {'FAILED' if faults else 'ok'}"
    )
    return Proof(texts, line, faults)


def _solve(path, grain, phase, *options):
    process = tool.call("solve", path, "--grain", grain, "--phase", phase, *options)
    if process.returncode:
        raise LevelError(" ".join(process.stderr.replace(f" of {path}", "").split()))
    return process.stdout


def _time(level, text):
    return runs.play(level, "fast", text).finish_time


def _safe_run(level, layout):
    """The obvious route, taken in an ordinary way: no shortcuts, coarse timing and hardly a needless key."""
    if level.safe == "cues":
        return "# Follows the level's cues.\n" + pilot.follow_cues(level, layout)
    options = ["--beam", NARROW_BEAM, "--key-cost", CALM_KEY_COST] + ([] if level.safe == "slides" else ["--no-duck"])
    with tempfile.TemporaryDirectory() as folder:
        plain = Path(folder) / "plain.json"
        levels.write_level(layout.without_shortcuts(), plain)
        for phase in range(level.grain):
            text = _solve(plain, level.grain, phase, *options)
            if _time(level, text):
                return text
    raise LevelError("a shortcut is in the way of every run of the obvious route")


def _record_help(level, layout):
    """A help run that was written by hand is left alone."""
    heading = "# Recorded from the level's cues.\n"
    path = level.run_path("help")
    if level.help and (not path.exists() or path.read_text().startswith(heading)):
        path.write_text(heading + pilot.follow_cues(level, layout, round(level.help[1] * tool.STEPS_PER_SECOND)))
    levels.bake_help(level)


def _class_times(level, fast, safe, faults):
    class3 = round(fast * CLASS3_SLACK, 1)
    if class3 + ROOM_FOR_CLASS2 <= safe < math.inf:
        return round((class3 + safe) / 2, 1), class3
    if level.id not in WITHOUT_A_BETTER_LINE and safe < math.inf:
        faults.append(f"it hides no better line: the safe run must take {class3 + ROOM_FOR_CLASS2:.1f} s or more")
    return round(class3 * CLASS3_SLACK, 1), class3
