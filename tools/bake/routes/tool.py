"""Calls the level tool, which runs the game's own simulation."""

import json
import subprocess
import tempfile
import threading

from .. import ROOT
from . import LevelError

PROGRAM = ROOT / "build" / "release" / "level-tool"
STEPS_PER_SECOND = 30
BAD_INPUT = 2

_building = threading.Lock()


def call(*arguments):
    """Returns the finished process, whose status is 1 when the tool's answer is no."""
    _build_if_missing()
    process = subprocess.run([PROGRAM, *map(str, arguments)], capture_output=True, text=True)
    if not 0 <= process.returncode < BAD_INPUT:
        raise LevelError(process.stderr.strip() or f"level-tool stopped with status {process.returncode}")
    return process


def play(level_path, run_text):
    """The replay of a run, decoded."""
    with tempfile.NamedTemporaryFile("w", suffix=".run") as run:
        run.write(run_text)
        run.flush()
        return json.loads(call("play", level_path, run.name).stdout)


def _build_if_missing():
    with _building:
        if not PROGRAM.exists():
            for step in (["--preset", "release"], ["--build", "--preset", "release", "--target", "level-tool"]):
                subprocess.run(["cmake", *step], cwd=ROOT, check=True)
