"""Bakes the main atlas from assets/atlas/, and the desktop icon from its frame "icon".

Each SVG is one frame. Its `width` and `height` are the largest size at which the game shows it,
in reference units. Whatever the game tints is drawn in white.
"""

import io
import re
import subprocess
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from . import ASSETS, RESOURCES, ROOT
from .outline import SUPERSAMPLING, average_down, grow
from .sheets import DENSITIES, Frame, pack, round_up, to_bytes, write_atlas, write_png

SOURCES = ASSETS / "atlas"

# These get a second frame, NAME-outline. Their drawings leave a margin for it.
OUTLINED = ("class1-icon", "class2-icon", "class3-icon")
OUTLINE_WIDTH = 0.05  # of the frame's width

# Every frame starts on a multiple of this many pixels and has its edge repeated at least as far.
# So three mipmap levels see no neighbour, and a piece that meets a rectangle shows no seam.
GUTTER = 8

DESKTOP_ICON_SIZE = 256


def bake():
    for resolution, density in DENSITIES.items():
        sheet, frames = _assemble(_draw_frames(density))
        write_atlas(RESOURCES / "images" / resolution / "main-atlas.png", sheet, frames)
    _bake_desktop_icon()


def _draw_frames(density):
    images = {}
    for source in sorted(SOURCES.glob("*.svg")):
        svg = ElementTree.parse(source).getroot()
        width, height = (round(float(svg.get(side)) * density) for side in ("width", "height"))
        images[source.name.replace(".svg", ".png")] = _rasterise(source, width, height)
        if source.stem in OUTLINED:
            images[f"{source.stem}-outline.png"] = _draw_outline(source, width, height)
    return images


def _rasterise(source, width, height):
    """Returns straight-alpha RGBA bytes."""
    command = ["rsvg-convert", "--width", str(width), "--height", str(height), source]
    png = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    return np.array(Image.open(io.BytesIO(png)).convert("RGBA"))


def _draw_outline(source, width, height):
    shape = _rasterise(source, width * SUPERSAMPLING, height * SUPERSAMPLING)[..., 3] > 127
    image = np.full((height, width, 4), 255, np.uint8)
    image[..., 3] = to_bytes(average_down(grow(shape, OUTLINE_WIDTH * width * SUPERSAMPLING)))
    return image


def _assemble(images):
    cells = {name: _extrude(image) for name, image in images.items()}
    sizes = {name: (cell.shape[1], cell.shape[0]) for name, cell in cells.items()}
    places, (sheet_width, sheet_height) = pack(sizes, 4 * GUTTER)
    sheet = np.zeros((sheet_height, sheet_width, 4), np.uint8)
    frames = []
    for name, cell in sorted(cells.items()):
        x, y = places[name]
        sheet[y : y + cell.shape[0], x : x + cell.shape[1]] = cell
        height, width = images[name].shape[:2]
        frames.append(Frame(name, x + GUTTER, y + GUTTER, width, height))
    return sheet, frames


def _extrude(image):
    rows, columns = ((GUTTER, GUTTER + round_up(side, GUTTER) - side) for side in image.shape[:2])
    return np.pad(image, (rows, columns, (0, 0)), mode="edge")


def _bake_desktop_icon():
    source = SOURCES / "icon.svg"
    packaging = ROOT / "packaging"
    write_png(packaging / "tovrick.png", _rasterise(source, DESKTOP_ICON_SIZE, DESKTOP_ICON_SIZE))
    size = f'width="{DESKTOP_ICON_SIZE}" height="{DESKTOP_ICON_SIZE}"'
    resized = re.sub(r'width="[\d.]+" height="[\d.]+"', size, source.read_text(), count=1)
    (packaging / "tovrick.svg").write_text(resized)
