"""Outlines for glyphs and icons: the shape, grown evenly, to be drawn behind it."""

import numpy as np
from scipy import ndimage

# Shapes are grown at this multiple of their final size, then averaged down.
SUPERSAMPLING = 4


def grow(mask, radius):
    """Grows a boolean mask by `radius` pixels with round joins.

    Holes that end up narrower than the outline is wide are filled: they would show as specks.
    """
    grown = ndimage.distance_transform_edt(~mask) <= radius
    holes, count = ndimage.label(~grown)
    depths = ndimage.maximum(ndimage.distance_transform_edt(~grown), holes, range(count + 1))
    return grown | (np.asarray(depths) < radius / 2)[holes]


def average_down(image):
    """Brings a supersampled image or mask to its final size."""
    height, width = (side // SUPERSAMPLING for side in image.shape)
    return image.reshape(height, SUPERSAMPLING, width, SUPERSAMPLING).mean(axis=(1, 3))
