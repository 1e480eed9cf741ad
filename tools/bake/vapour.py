"""Models a cloud as a volume of vapour: heaps that sprout smaller billows, worn away by noise.

Volumes are indexed (z, y, x): away from the viewer, down, right. Lengths are voxels.
"""

from dataclasses import dataclass
from itertools import combinations

import numpy as np
from scipy import ndimage, sparse

# Heaps laid along the base, under the artist's own.
FOOTING_HEAPS = 18

# Billows on each sphere of a generation, and their size relative to it.
OFFSPRING = (11, 9, 7)
BILLOW_RADIUS = (0.26, 0.52)
SMALLEST_RADIUS = 2.2
GOLDEN_ANGLE = np.pi * (3 - np.sqrt(5))

# How far outside the spheres the distance to them is tracked.
REACH = 24
# The spheres stay this far from the sides of the volume, which leaves room for the wisps.
MARGIN = 10


@dataclass(frozen=True)
class Shape:
    """How an artist describes a cloud."""

    seed: int
    base: float  # the underside, as a fraction of the height from the top
    wisp: float  # 0 for a crisp cumulus, 1 for a frayed one
    heaps: list  # [x, y, radius]: x as a fraction of the width, the others of the height


def model(shape, width, height):
    """Returns the density of the vapour, from 0 to 1."""
    random = np.random.default_rng(shape.seed)
    size = (round(0.75 * height), height, width)
    inside = _depth_inside(_grow_spheres(shape, size, random), size)

    # A cumulus is crisp where it rises, and dissolves underneath and in stray patches.
    below_base = np.arange(height, dtype=np.float32)[:, None] - shape.base * height
    below_base = below_base + 0.016 * height * _noise(random, size, 26, stretch=1.5)
    underside = _smoothstep(-0.2 * height, 0.03 * height, below_base)
    patches = _smoothstep(-1.5, 2.5, _noise(random, size, 45) + 2 * shape.wisp - 0.8)
    fray = np.maximum(underside, 0.7 * patches)

    inside = -np.logaddexp(-inside / 3, below_base / 4) * 3
    inside += _turbulence(random, size, (8, 4, 2), stretch=1) * 0.65
    inside += _turbulence(random, size, (14, 7, 3.5, 1.8), stretch=1.8) * 4.2 * fray
    softness = 1.8 + 7 * fray
    return _smoothstep(-softness, softness, inside) ** 2 * (1 - 0.92 * fray) ** 1.5


def _grow_spheres(shape, size, random):
    generation = _place_heaps(shape, size, random)
    spheres = list(generation)
    for count in OFFSPRING:
        billows = (billow for parent in generation for billow in _sprout(*parent, count, random))
        generation = [billow for billow in billows if _fits(*billow, size)]
        spheres += generation
    return spheres


def _place_heaps(shape, size, random):
    """The artist's heaps, and more between them and along the base to make one mass."""
    depth, height, width = size
    heaps = [np.array([y * height, x * width, radius * height]) for x, y, radius in shape.heaps]
    bridges = [
        (a + b) / 2 * (1, 1, 0.68)
        for a, b in combinations(heaps, 2)
        if np.linalg.norm((a - b)[:2]) < 1.45 * (a[2] + b[2])
    ]
    left, right = min(x for _, x, _ in heaps), max(x for _, x, _ in heaps)
    footing_y = (shape.base - 0.035) * height
    footing = [
        (footing_y, left + t * (right - left), (0.035 + 0.24 * t * (1 - t)) * height)
        for t in np.linspace(0, 1, FOOTING_HEAPS)
    ]
    spheres = []
    for y, x, radius in heaps + bridges + footing:
        # Low heaps stand in front of high ones, as the foothills of a mountain do.
        z = depth / 2 + 0.45 * (0.62 * height - y) + random.normal(0, 0.02 * height)
        spheres.append((np.array([z, y, x]), radius))
    return spheres


def _sprout(centre, radius, count, random):
    """Yields billows around a sphere: spread evenly, since clumps grow into horns."""
    twist = random.uniform(0, 2 * np.pi)
    for i in range(count):
        # A golden-angle spiral from the front pole to a little behind the silhouette.
        z = -1 + 1.25 * (i + 0.5) / count
        ring, angle = np.sqrt(1 - z * z), twist + i * GOLDEN_ANGLE
        jitter = random.normal(0, 0.16, 3)
        direction = (z, ring * np.sin(angle) - 0.2, ring * np.cos(angle)) + jitter
        direction /= np.linalg.norm(direction)
        billow_radius = radius * random.uniform(*BILLOW_RADIUS)
        sunk = billow_radius * random.uniform(0.2, 0.55)
        yield centre + direction * (radius - sunk), billow_radius


def _fits(centre, radius, size):
    clearance = min(centre.min(), (size - centre).min()) - radius
    return radius >= SMALLEST_RADIUS and clearance >= MARGIN


def _depth_inside(spheres, size):
    """How far each voxel lies inside the spheres; negative outside them."""
    inside = np.full(size, -REACH, np.float32)
    for centre, radius in spheres:
        reach = radius + min(REACH, 3 * radius)
        box = tuple(
            slice(max(0, int(middle - reach)), min(side, int(middle + reach) + 1))
            for middle, side in zip(centre, size)
        )
        z, y, x = (np.float32(axis - middle) for axis, middle in zip(np.ogrid[box], centre))
        np.maximum(inside[box], radius - np.sqrt(z * z + y * y + x * x), out=inside[box])
    return ndimage.gaussian_filter(inside, 0.9)


def _turbulence(random, size, wavelengths, stretch):
    return sum(
        _noise(random, size, wavelength, stretch) * 0.62**octave
        for octave, wavelength in enumerate(wavelengths)
    )


def _noise(random, size, wavelength, stretch=1):
    """Smooth noise of deviation 1, whose features are `stretch` times as wide as they are high."""
    spacings = (wavelength, wavelength, wavelength * stretch)
    knots = [np.arange(-2, side / spacing + 3) for side, spacing in zip(size, spacings)]
    noise = random.standard_normal([len(axis) for axis in knots], np.float32)
    # Each pass spreads the first axis from knots to voxels and moves it to the back.
    for side, spacing, axis in zip(size, spacings, knots):
        weights = np.exp(-1.6 * (np.arange(side) / spacing - axis[:, None]) ** 2)
        weights[weights < 1e-4] = 0
        weights /= np.linalg.norm(weights, axis=0)
        spread = sparse.csr_matrix(weights.T.astype(np.float32)) @ noise.reshape(len(axis), -1)
        noise = spread.T.reshape(*noise.shape[1:], side)
    return noise


def _smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)
