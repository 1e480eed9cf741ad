import argparse
import sys
from pathlib import Path

from bake import ROOT, levels
from bake.routes import LevelError, source

from . import pilot, preview, proof, runs

PICTURES = ROOT / "build" / "levels"


def show(level, layout, texts, times=None):
    """Draws the level with the runs in `texts`, by name; the camera follows the first."""
    played = [runs.play(level, name, text) for name, text in texts.items()]
    for run in played:
        print(f"{level.id} {run.summary()}")
    save(preview.sheet(level, layout, played, times), f"{level.id}.png")


def save(picture, name):
    PICTURES.mkdir(parents=True, exist_ok=True)
    picture.save(PICTURES / name, compress_level=3)
    print(PICTURES / name)


def run_text(level, layout, name):
    if name == "cues":
        return pilot.follow_cues(level, layout)
    return (level.run_path(name) if name in ("fast", "safe", "help") else Path(name)).read_text()


def preview_level(options):
    level = source.read(options.id)
    layout = levels.bake_level(level)
    show(level, layout, {name: run_text(level, layout, name) for name in options.runs}, options.at)


def try_levels(options):
    for level in map(source.read, options.ids):
        layout = levels.bake_level(level)
        show(level, layout, proof.sketch(level, layout))


def prove_levels(options):
    faults = []
    for level in map(source.read, options.ids):
        layout = levels.bake_level(level)
        result = proof.prove(level, layout)
        show(level, layout, result.runs)
        print(result.line, flush=True)
        faults += [f"{level.id}: {fault}" for fault in result.faults]
    if faults:
        raise LevelError("\n".join(faults))


def print_story(options):
    level = source.read(options.id)
    text = run_text(level, levels.bake_level(level), options.run)
    print("\n".join(runs.play(level, options.run, text).story()))


def draw_overview(options):
    chosen = [level for level in map(source.read, source.all_ids()) if options.chapter in (None, level.chapter)]
    save(preview.overview(chosen), "overview.png")


def main():
    parser = argparse.ArgumentParser(prog="scripts/level", description="See docs/levels.md.")
    commands = parser.add_subparsers(required=True)
    run_help = "fast, safe, help, cues, or a run file"

    def command(name, action, description):
        subparser = commands.add_parser(name, help=description)
        subparser.set_defaults(action=action)
        return subparser

    subparser = command("preview", preview_level, "draw a level, with any runs on it")
    subparser.add_argument("id", type=int)
    subparser.add_argument("runs", nargs="*", help=run_help)
    subparser.add_argument("--at", type=float, nargs="+", help="the seconds at which to show the game's view")
    command("try", try_levels, "solve quickly and draw the result").add_argument("ids", type=int, nargs="+")
    command("prove", prove_levels, "solve every phase, store the runs and set the class times").add_argument(
        "ids", type=int, nargs="+"
    )
    subparser = command("story", print_story, "list the jumps, landings and turns of a run")
    subparser.add_argument("id", type=int)
    subparser.add_argument("run", help=run_help)
    command("overview", draw_overview, "draw all levels on one sheet").add_argument("chapter", type=int, nargs="?")
    command("catalogue", lambda options: levels.bake_catalogue(), "bake only the catalogue")

    options = parser.parse_args()
    try:
        options.action(options)
    except (LevelError, FileNotFoundError) as error:
        sys.exit(str(error))


main()
