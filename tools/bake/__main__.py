"""Runs the named steps, or all of them. A step is a module of this package with a `bake()`."""

import importlib
import sys

STEPS = ["atlas", "fonts", "clouds", "animation", "sounds", "music", "levels"]


def main(names):
    unknown = [name for name in names if name not in STEPS]
    if unknown:
        sys.exit(f"bake: no step '{unknown[0]}'; the steps are {', '.join(STEPS)}")
    for name in names or STEPS:
        print(f"baking {name}", flush=True)
        importlib.import_module(f"bake.{name}").bake()


main(sys.argv[1:])
