"""Bakes the skeleton and its animations from the key poses in assets/animation/.

The game blends straight from key to key, so the curves are sampled densely.
"""

import json
import tomllib

import numpy as np

from . import ASSETS, RESOURCES
from .figure.curves import curves
from .figure.rig import solve

SOURCES = ASSETS / "animation"
OUTPUT = RESOURCES / "animation"

ANIMATIONS = ("stand", "run", "slide", "slidebrake", "jump", "doublejump")
DECIMALS = 4


def bake():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    skeleton = _read("skeleton")
    _write("bones", _bones(skeleton))
    for name in ANIMATIONS:
        _write(name, _animation(name, skeleton))


def _read(name):
    return tomllib.loads((SOURCES / f"{name}.toml").read_text())


def _write(name, document):
    (OUTPUT / f"{name}.json").write_text(json.dumps(document, separators=(",", ":")) + "\n")


def _model(vector):
    """From (right, forward, up) to the model's frame, which faces -y. Adding zero turns -0 into 0."""
    right, forward, up = vector
    return [round(float(value), DECIMALS) + 0.0 for value in (-right, -forward, up)]


def _bones(skeleton):
    bones = {}
    for name, bone in skeleton["bones"].items():
        bones[name] = {"pos": _model(bone["rest"])}
        if "parent" in bone:
            bones[name]["parent"] = bone["parent"]
    return {"armature": {"offset": _model((0, 0, skeleton["hips"]))}, "bones": bones}


def _animation(name, skeleton):
    source = _read(name)
    controls = curves(source)
    lengths = {bone: np.linalg.norm(entry["rest"]) for bone, entry in skeleton["bones"].items()}
    lines = {bone: [] for bone in lengths}
    for time in np.linspace(0, source["length"], round(source["length"] * source["keys"]) + 1):
        try:
            hips, directions = solve({control: curve(time) for control, curve in controls.items()}, lengths)
        except ValueError as error:
            raise ValueError(f"{name} at {time:.3f}: {error}") from None
        for bone, keys in lines.items():
            keys.append({"time": round(time, 6), "vector": _model(directions[bone])})
            # The root never moves, so the bones that hang from it carry the motion of the hips.
            if "parent" not in skeleton["bones"][bone]:
                keys[-1]["offset"] = _model(hips - (0, 0, skeleton["hips"]))
    return {
        "length": round(source["length"], 6),
        "bones": [{"name": bone, "keys": keys} for bone, keys in lines.items()],
    }
