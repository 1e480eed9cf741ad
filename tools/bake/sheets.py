"""What the image steps share: the pixel densities, packing, and the files of a texture atlas."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

# Pixels per reference unit of each resolution folder. The screen is 100 units high.
DENSITIES = {"normal": 6.4, "high": 10.8, "ultrahigh": 16.0}

# The largest texture that every OpenGL ES 3 device takes.
MAX_SIDE = 2048


@dataclass(frozen=True)
class Frame:
    """Where an image lies on a sheet, in pixels from the sheet's top left corner."""

    name: str
    x: int
    y: int
    width: int
    height: int

    def scaled(self, factor):
        lengths = (self.x, self.y, self.width, self.height)
        return Frame(self.name, *(length * factor for length in lengths))


def round_up(value, step):
    return -(-value // step) * step


def pack(sizes, step):
    """Packs {key: (width, height)} into a sheet with little waste.

    Returns ({key: (x, y)}, (width, height)); the sheet's sides are multiples of `step`.
    """
    area = sum(width * height for width, height in sizes.values())
    narrowest = max(int((area / 2) ** 0.5), *(width for width, _ in sizes.values()))
    widths = range(round_up(narrowest, step), min(2 * narrowest, MAX_SIDE) + 1, step)
    layouts = (_pack_to_width(sizes, width, step) for width in widths)
    fitting = [layout for layout in layouts if layout[1][1] <= MAX_SIDE]
    if not fitting:
        raise ValueError(f"the images do not fit a sheet of {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: layout[1][0] * layout[1][1])


def _pack_to_width(sizes, sheet_width, step):
    """Drops the boxes, tallest first, each onto the lowest ledge that it fits."""
    skyline = np.zeros(sheet_width, int)
    places = {}
    for key, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        ledges = [0, *(np.flatnonzero(np.diff(skyline)) + 1)]
        y, x = min((skyline[x : x + width].max(), x) for x in ledges if x + width <= sheet_width)
        skyline[x : x + width] = y + height
        places[key] = (int(x), int(y))
    return places, (sheet_width, round_up(int(skyline.max()), step))


def to_bytes(values):
    """Turns an array of 0..1 into one of 0..255."""
    return np.rint(np.clip(values, 0, 1) * 255).astype(np.uint8)


def write_png(path, pixels):
    """Writes a byte array as grey, RGB or RGBA, whichever its shape says."""
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, optimize=True)


def write_atlas(texture_path, pixels, frames):
    """Writes a sheet and, beside it, the description of its untrimmed, upright frames."""
    write_png(texture_path, pixels)
    sheet_height, sheet_width = pixels.shape[:2]
    lines = [
        "-- Made by scripts/bake. Do not edit.",
        "return {",
        f"    texture = '{texture_path.name}',",
        "    frames = {",
    ]
    for frame in frames:
        size = f"width = {frame.width}, height = {frame.height}"
        u0, u1 = frame.x / sheet_width, (frame.x + frame.width) / sheet_width
        v0, v1 = frame.y / sheet_height, (frame.y + frame.height) / sheet_height
        corners = f"u0 = {u0:.7f}, v0 = {v0:.7f}, u1 = {u1:.7f}, v1 = {v1:.7f}"
        lines += [
            "        {",
            f'            name = "{frame.name}",',
            f"            spriteColorRect = {{ x = 0, y = 0, {size} }},",
            f"            uvRect = {{ {corners} }},",
            f"            spriteSourceSize = {{ {size} }},",
            "            spriteTrimmed = false,",
            "            textureRotated = false,",
            "        },",
        ]
    lines += ["    },", "}", ""]
    texture_path.with_suffix(".script").write_text("\n".join(lines))
