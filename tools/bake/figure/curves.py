"""Joins an animation's key poses with one smooth, closed curve per control."""

from typing import NamedTuple

import numpy as np
from scipy.interpolate import CubicHermiteSpline

from .rig import SIDES

# Controls whose component at this index points to the right, and so changes sign with the sides.
LATERAL = {"hips": [0], "turn": [0, 1]}

# The run's time is the distance covered, so the ground passes by at one unit per unit.
GROUND_VELOCITY = (0, -1, 0)


class Key(NamedTuple):
    time: float
    value: np.ndarray
    planted: bool


def curves(animation):
    """Maps each control's name to a function of time."""
    length, loop = animation["length"], animation.get("loop", 0)
    poses = animation["pose"]
    if animation.get("alternate"):
        poses = poses + [_other_side(pose, length / 2) for pose in poses]
    controls = dict.fromkeys(name for pose in poses for name in pose if name not in ("time", "planted"))
    return {name: _curve(name, _keys(name, poses), loop, length) for name in controls}


def _other_side(pose, delay):
    other = dict(zip(SIDES, reversed(SIDES)))
    swapped = {"time": pose["time"] + delay}
    for name, value in pose.items():
        side, _, limb = name.partition("_")
        if side in other:
            swapped[f"{other[side]}_{limb}"] = value
        elif name == "planted":
            swapped[name] = other[value]
        elif name != "time":
            swapped[name] = np.array(value, float)
            swapped[name][LATERAL.get(name, [])] *= -1
    return swapped


def _keys(name, poses):
    return [
        Key(pose["time"], np.array(pose[name], float), name == f"{pose.get('planted')}_foot")
        for pose in poses
        if name in pose
    ]


def _curve(name, keys, loop, length):
    times = [key.time for key in keys]
    if times[0] != 0 or loop not in times:
        raise ValueError(f"'{name}' is missing from the first pose or from the one at the loop")
    start = times.index(loop)
    keys = keys + [keys[start]._replace(time=length)]
    times = np.array(times + [length])
    values = np.array([key.value for key in keys])

    slopes = np.gradient(values, times, axis=0)
    # The loop leaves its first pose as fast as it arrives there, so that the seam has no kink.
    leaving, arriving = times[start + 1] - loop, length - times[-2]
    slopes[start] = slopes[-1] = (values[start + 1] - values[-2]) / (leaving + arriving)
    for key, slope in zip(keys, slopes):
        if key.planted:
            slope[:3] = GROUND_VELOCITY
    return CubicHermiteSpline(times, values, slopes)
