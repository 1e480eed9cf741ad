"""Bakes the bitmap fonts: BMFont text files, each with one greyscale page of coverage.

A font's size is its line height. The outline fonts of a family have the advances and kerning of
its base font, so that the same text can be stacked in layers.
"""

from dataclasses import dataclass
from itertools import product
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import RESOURCES
from .outline import SUPERSAMPLING, average_down, grow
from .sheets import DENSITIES, pack, to_bytes, write_png

TYPEFACES = Path("/usr/share/fonts/truetype/roboto/unhinted")
CHARACTERS = [chr(code) for code in range(32, 127)]

EM = 0.853  # of the line height
CAP_HEIGHT = 0.711  # of the em
BASELINE = (1 + CAP_HEIGHT * EM) / 2  # of the line height, from the top: centres the capitals

# Clear pixels inside each glyph's box, and between boxes, for the sake of the smaller mipmaps.
PADDING = 2
SPACING = 4
PAGE_STEP = 16


@dataclass(frozen=True)
class Layer:
    """One font of a family. Lengths are fractions of the line height."""

    name: str
    growth: float = 0
    # The interface draws this layer so far to the right. The glyphs lean back as far, which
    # makes the layers concentric.
    shift: float = 0


@dataclass(frozen=True)
class Family:
    name: str
    typeface: str
    largest_size: float  # reference units
    layers: tuple


@dataclass(frozen=True)
class Glyph:
    """Coverage bytes, and their top left corner relative to the pen at the top of the line."""

    pixels: np.ndarray
    left: int
    top: int


FAMILIES = (
    Family("regular", "RobotoCondensed-Bold", 12.5, (Layer("base"), Layer("wider", 0.05, 0.05))),
    Family(
        "italic",
        "RobotoCondensed-BoldItalic",
        17.5,
        (Layer("base"), Layer("wider", 0.05, 0.7 / 15), Layer("widest", 0.085, 1 / 15)),
    ),
)


def bake():
    for (resolution, density), family in product(DENSITIES.items(), FAMILIES):
        folder = RESOURCES / "fonts" / resolution / family.name
        typesetter = Typesetter(family.typeface, round(family.largest_size * density))
        for layer in family.layers:
            _write_font(folder / f"{layer.name}.fnt", typesetter, layer)


class Typesetter:
    """Measures and draws one typeface at one line height, in whole pixels."""

    def __init__(self, typeface, line_height):
        self.typeface = typeface
        self.line_height = line_height
        # Only the Raqm layout reads the typeface's kerning.
        self._font = ImageFont.truetype(
            str(TYPEFACES / f"{typeface}.ttf"),
            round(EM * line_height * SUPERSAMPLING),
            layout_engine=ImageFont.Layout.RAQM,
        )
        self.advances = {character: round(self._width(character)) for character in CHARACTERS}
        self.kernings = {
            (first, second): amount
            for first, second in product(CHARACTERS, repeat=2)
            if (amount := self._kerning(first, second))
        }

    def draw(self, character, layer):
        if character == " ":
            return Glyph(np.zeros((0, 0), np.uint8), 0, 0)
        fine = self.line_height * SUPERSAMPLING
        margin = self.line_height // 4
        origin = margin * SUPERSAMPLING
        canvas = Image.new("L", (fine + 2 * origin,) * 2)
        pen = (origin - round(layer.shift * fine), origin + round(BASELINE * fine))
        ImageDraw.Draw(canvas).text(pen, character, fill=255, font=self._font, anchor="ls")

        reach = (int(layer.growth * self.line_height) + 1 + PADDING) * SUPERSAMPLING
        left, top, right, bottom = (edge - edge % SUPERSAMPLING for edge in canvas.getbbox())
        box = (left - reach, top - reach, right + reach, bottom + reach)
        coverage = np.array(canvas.crop(box)) / 255
        if layer.growth:
            coverage = grow(coverage > 0.5, layer.growth * fine)
        left, top = (edge // SUPERSAMPLING - margin for edge in box[:2])
        return Glyph(to_bytes(average_down(coverage)), left, top)

    def _width(self, text):
        return self._font.getlength(text, features=["-liga"]) / SUPERSAMPLING

    def _kerning(self, first, second):
        return round(self._width(first + second) - self._width(first) - self._width(second))


def _write_font(path, typesetter, layer):
    glyphs = {character: typesetter.draw(character, layer) for character in CHARACTERS}
    page, places = _assemble(glyphs)
    page_path = path.with_suffix(".png")
    write_png(page_path, page)

    size = typesetter.line_height
    lines = [
        f'info face="{typesetter.typeface}" size={size} bold=0 italic=0 charset="" unicode=1 '
        f"stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing={SPACING},{SPACING}",
        f"common lineHeight={size} base={round(BASELINE * size)} "
        f"scaleW={page.shape[1]} scaleH={page.shape[0]} pages=1 packed=0",
        f'page id=0 file="{page_path.name}"',
        f"chars count={len(glyphs)}",
    ]
    for character, glyph in glyphs.items():
        (x, y), (height, width) = places[character], glyph.pixels.shape
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} "
            f"xoffset={glyph.left} yoffset={glyph.top} "
            f"xadvance={typesetter.advances[character]} page=0 chnl=15"
        )
    lines.append(f"kernings count={len(typesetter.kernings)}")
    for (first, second), amount in typesetter.kernings.items():
        lines.append(f"kerning first={ord(first)} second={ord(second)} amount={amount}")
    path.write_text("\n".join(lines) + "\n")


def _assemble(glyphs):
    sizes = {
        character: (glyph.pixels.shape[1] + SPACING, glyph.pixels.shape[0] + SPACING)
        for character, glyph in glyphs.items()
    }
    places, (page_width, page_height) = pack(sizes, PAGE_STEP)
    page = np.zeros((page_height, page_width), np.uint8)
    for character, glyph in glyphs.items():
        (x, y), (height, width) = places[character], glyph.pixels.shape
        page[y : y + height, x : x + width] = glyph.pixels
    return page, places
