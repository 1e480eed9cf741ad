"""Turns the editable sources in assets/ into the files that the game loads from resources/."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
RESOURCES = ROOT / "resources"
