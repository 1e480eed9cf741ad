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
OUTLINE_WIDTH = 0.6  # reference units

# These are tinted brown and stand directly on the sky, which may be just as bright or as brown.
# A grey rim, which the tint makes dark brown, keeps them apart from it.
RIMMED = (
    "back-to-chapter-menu-arrow",
    "browse-icon",
    "level-lock",
    "play-arrow",
    "scroll-arrow-left",
    "scroll-arrow-right",
    "skip-icon",
    "tutorial-icon",
)
RIM_WIDTH = 0.32  # reference units
RIM_COLOUR = (140, 128, 116)
WHITE = (255, 255, 255)

# Every frame starts on a multiple of this many pixels and has its edge repeated at least as far.
# So three mipmap levels see no neighbour, and a piece that meets a rectangle shows no seam.
GUTTER = 8

# The densities that the atlas is drawn at. A screen that prefers "high" takes the "ultrahigh" sheet,
# which its mipmaps bring down to size.
FOLDERS = ("normal", "ultrahigh")

DESKTOP_ICON_SIZE = 256
WINDOW_ICON_SIZE = 128


def bake():
    for resolution in FOLDERS:
        sheet, frames = _assemble(_draw_frames(DENSITIES[resolution]))
        write_atlas(RESOURCES / "images" / resolution / "main-atlas.png", sheet, frames)
    _bake_desktop_icon()


def _draw_frames(density):
    images = {}
    for source in sorted(SOURCES.glob("*.svg")):
        svg = ElementTree.parse(source).getroot()
        size = [round(float(svg.get(side)) * density) for side in ("width", "height")]
        image = _rasterise(source, *size)
        if source.stem in RIMMED:
            rim = _draw_outline(source, size, RIM_WIDTH * density, RIM_COLOUR)
            image = Image.alpha_composite(rim, image)
        images[f"{source.stem}.png"] = np.array(image)
        if source.stem in OUTLINED:
            outline = _draw_outline(source, size, OUTLINE_WIDTH * density, WHITE)
            images[f"{source.stem}-outline.png"] = np.array(outline)
    return images


def _rasterise(source, width, height):
    """Returns an image with straight alpha."""
    command = ["rsvg-convert", "--width", str(width), "--height", str(height), source]
    png = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _draw_outline(source, size, pixels, colour):
    large = _rasterise(source, *(side * SUPERSAMPLING for side in size))
    coverage = average_down(grow(np.array(large)[..., 3] > 127, pixels * SUPERSAMPLING))
    image = Image.new("RGBA", size, colour)
    image.putalpha(Image.fromarray(to_bytes(coverage)))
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
    image = _rasterise(source, DESKTOP_ICON_SIZE, DESKTOP_ICON_SIZE)
    write_png(packaging / "tovrick.png", np.array(image))
    window_icon = _rasterise(source, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE)
    write_png(ROOT / "resources" / "images" / "icon.png", np.array(window_icon))
    size = f'width="{DESKTOP_ICON_SIZE}" height="{DESKTOP_ICON_SIZE}"'
    resized = re.sub(r'width="[\d.]+" height="[\d.]+"', size, source.read_text(), count=1)
    (packaging / "tovrick.svg").write_text(resized)
