"""Bakes the cloud sheet and its normal map from assets/clouds.json.

Light is shone through each cloud's volume from four sides, and the difference between opposite
sides becomes the normal. So the game's one dot product gives soft, self-shadowed light from any
angle. The map holds n * 0.5 + 0.5, with x to the right, y up and the viewer at -z.
"""

import json
from concurrent.futures import ProcessPoolExecutor
from dataclasses import replace

import numpy as np
from scipy import ndimage

from . import ASSETS, RESOURCES, vapour
from .sheets import Frame, to_bytes, write_atlas

# The side of the "high" sheet, in whose pixels clouds.json and every length here are given.
SHEET_SIDE = 1024
SCALES = {"high": 1, "ultrahigh": 2}

# Optical depth per pixel of dense vapour.
SIGHT_EXTINCTION = 0.30
# (optical depth, sideways spread) per pixel. The short range of light models the billows, the
# long range the mass as a whole. Without the spread, shadows would fall as straight streaks.
LIGHT_RANGES = ((0.26, 0.6), (0.04, 1.5))
RELIEF = 2.0
# Light from below counts for less, or undersides would be as dark as those of a storm.
GROUND = 0.62

# The colour of the creases that the open sky cannot reach.
SHADE = np.array([0.87, 0.925, 0.99])

EDGE_FADE = 9
WORKERS = 3  # each holds about a gigabyte


def bake():
    entries = json.loads((ASSETS / "clouds.json").read_text())
    frames = [Frame(name, *entry.pop("frame")) for name, entry in entries.items()]
    shapes = [vapour.Shape(**entry) for entry in entries.values()]
    with ProcessPoolExecutor(WORKERS) as pool:
        pictures = list(pool.map(_photograph, shapes, frames))
    for resolution, scale in SCALES.items():
        _write_sheets(RESOURCES / "images" / resolution / "clouds", frames, pictures, scale)


def _photograph(shape, frame):
    """Returns the channels alpha, openness to the sky, slope to the right and slope upward."""
    density = vapour.model(shape, frame.width, frame.height)
    opacity = 1 - _exp(-SIGHT_EXTINCTION * density)
    seen = opacity * _exp(-SIGHT_EXTINCTION * (np.cumsum(density, axis=0) - density))
    alpha = seen.sum(axis=0)

    def visible(light):
        return (light * seen).sum(axis=0) / np.maximum(alpha, 1e-6)

    above, below, left, right = (
        visible(_light(density, axis, step)) for axis in (1, 2) for step in (1, -1)
    )
    crowding = visible(ndimage.gaussian_filter(density, 7))
    openness = np.clip(1.5 * above - 0.9 * crowding, 0, 1)
    return np.stack([alpha * _edge_fade(frame), openness, right - left, above - GROUND * below])


def _light(density, axis, step):
    """How much light reaches each voxel when it travels along an axis, forward or backward."""
    light = np.zeros_like(density)
    slices, lit = (np.moveaxis(volume, axis, 0)[::step] for volume in (density, light))
    for extinction, spread in LIGHT_RANGES:
        beam = np.ones_like(slices[0])
        for vapour_slice, lit_slice in zip(slices, lit):
            beam *= _exp(-extinction * vapour_slice)
            lit_slice += beam / len(LIGHT_RANGES)
            beam = ndimage.gaussian_filter(beam, spread, truncate=2.5)
    return light


def _exp(values):
    """e to the power of single-precision `values`, worked out in double precision.

    numpy takes another road to a single-precision exp on each kind of processor, and the last bits
    that they disagree on would change the baked sheets from one machine to the next.
    """
    return np.exp(values, dtype=np.float64).astype(np.float32)


def _edge_fade(frame):
    """Takes the last stray wisps to nothing before the frame ends."""
    rows, columns = (
        np.clip((np.minimum(np.arange(side), np.arange(side)[::-1]) - 2) / EDGE_FADE, 0, 1)
        for side in (frame.height, frame.width)
    )
    return np.outer(rows, columns)


def _write_sheets(folder, frames, pictures, scale):
    channels = np.zeros((4, SHEET_SIDE * scale, SHEET_SIDE * scale))
    frames = [frame.scaled(scale) for frame in frames]
    for frame, picture in zip(frames, pictures):
        area = np.s_[:, frame.y : frame.y + frame.height, frame.x : frame.x + frame.width]
        channels[area] = [ndimage.zoom(c, scale, mode="reflect", grid_mode=True) for c in picture]
    alpha, openness, right, up = channels

    colour = SHADE + (1 - SHADE) * openness[..., None]
    write_atlas(folder / "clouds.png", to_bytes(np.dstack([colour, alpha])), frames)

    normal = np.dstack([RELIEF * right, RELIEF * up, np.full_like(up, -0.7)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    renamed = [replace(frame, name=frame.name.replace(".png", "-nm.png")) for frame in frames]
    write_atlas(folder / "clouds-nm.png", to_bytes(normal * 0.5 + 0.5), renamed)
