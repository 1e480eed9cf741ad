"""Turns the cues of a level into a run, so that nobody has to count steps."""

import itertools

from bake.routes.turtle import axis_of, sign_of

from . import runs

LOOK_AHEAD_STEPS = 900
LONGEST_TURN_HOLD = 90
# A cue is for runners on its leg who are no farther above or below it than this.
CUE_REACH = 2.5
# Lets a turn's cue act on a runner who enters the leg between it and the turn.
CUE_WINDOW = 2


def follow_cues(level, layout, steps=None):
    """The run of a runner who obeys every cue that it passes, to its end or for `steps` steps."""
    keys, waiting, now = [], list(layout.cues), 0
    while True:
        moments = _play(level, keys)
        due = ((step, cue) for step in range(now, len(moments)) for cue in waiting if _is_due(cue, moments[step]))
        now, cue = next(due, (None, None))
        if not cue:
            break
        waiting.remove(cue)
        _obey(level, keys, now, cue)
    length = steps or len(moments) - 1
    return _text((keys + [""] * length)[:length])


def _play(level, keys):
    return runs.play(level, "cues", _text(keys), LOOK_AHEAD_STEPS).moments


def _is_due(cue, moment):
    axis = axis_of(cue.direction)
    past = (moment.point[axis] - cue.point[axis]) * sign_of(cue.direction)
    on_leg = moment.direction == cue.direction and moment.point[1 - axis] == cue.point[1 - axis]
    return on_leg and 0 <= past < CUE_WINDOW and abs(moment.point.z - cue.point.z) < CUE_REACH


def _obey(level, keys, step, cue):
    for steps, pressed in cue.presses:
        steps = steps or _steps_to_turn(level, keys, step, pressed)
        _press(keys, step, steps, pressed.strip("-"))
        step += steps


def _steps_to_turn(level, keys, step, pressed):
    trial = list(keys)
    _press(trial, step, LONGEST_TURN_HOLD, pressed)
    moments = _play(level, trial)[step : step + LONGEST_TURN_HOLD]
    return next((i for i, moment in enumerate(moments) if moment.event == "turn"), LONGEST_TURN_HOLD)


def _press(keys, first, count, pressed):
    keys += [""] * (first + count - len(keys))
    for step in range(first, first + count):
        keys[step] = "".join(key for key in "LRJD" if key in keys[step] + pressed)


def _text(keys):
    return "".join(f"{len(list(group))} {pressed or '-'}\n" for pressed, group in itertools.groupby(keys))
