"""Smooth drawing, and a sketch of a level in 3D. It shows shape and sight lines, not the game's lighting."""

import functools
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from bake.routes.layout import THICKNESS

OVERSAMPLING = 2
PALETTE = ["#202020", "#4BCC21", "#FF4B43", "#F2E945", "#2F94BF", "#9839A8", "#FA5AEA", "#FF8A27", "#51DBB9", "#A8A8A8"]
SKY = "#D4E6F5"
INK = "#101820"

# The game's camera.
EYE_OFFSET = np.array([-3.475, -3.475, 3.441])
AIM_HEIGHT = 1
FIELD_OF_VIEW = math.radians(55)
NEAR = 0.5
FORWARD = -EYE_OFFSET / np.linalg.norm(EYE_OFFSET)
RIGHT = np.array([1, -1, 0]) / math.sqrt(2)
VIEW = np.array([RIGHT, -np.cross(RIGHT, FORWARD), FORWARD]).T  # to right, down and depth

# Ways are cut this short so that drawing from back to front is right.
PIECE = 0.75
LIGHT = np.array([-0.45, -0.1, 0.89])


class Canvas:
    def __init__(self, width, height, background=SKY):
        self.size = np.array([width, height])
        self._image = Image.new("RGB", (width * OVERSAMPLING, height * OVERSAMPLING), background)
        self._draw = ImageDraw.Draw(self._image)

    def polygon(self, points, colour):
        self._draw.polygon(self._scaled(points), fill=colour)

    def line(self, points, colour, width=1):
        self._draw.line(self._scaled(points), fill=colour, width=max(1, round(width * OVERSAMPLING)))

    def dot(self, point, radius, colour):
        self._draw.ellipse(self._scaled([np.subtract(point, radius), np.add(point, radius)]), fill=colour)

    def text(self, point, text, colour=INK, size=13):
        self._draw.text(self._scaled([point]), text, fill=colour, font=_font(size * OVERSAMPLING))

    def picture(self):
        return self._image.reduce(OVERSAMPLING)

    @staticmethod
    def _scaled(points):
        return (np.asarray(points, dtype=float) * OVERSAMPLING).ravel().tolist()


def game_camera(canvas, feet):
    """A function from world points to (x, y, depth) on the canvas, as the game sees a runner at `feet`."""
    eye = np.add(feet, (0, 0, AIM_HEIGHT)) + EYE_OFFSET
    focus = canvas.size[1] / 2 / math.tan(FIELD_OF_VIEW / 2)

    def project(points):
        seen = (np.asarray(points) - eye) @ VIEW
        seen[..., :2] = canvas.size / 2 + seen[..., :2] * focus / np.maximum(seen[..., 2:], NEAR)
        return seen

    return project


def map_camera(canvas, points, margin=28):
    """The same from far enough away to see all of `points`."""
    seen = np.reshape(points, (-1, 3)) @ VIEW
    low, high = seen.min(0), seen.max(0)
    scale = np.min((canvas.size - 2 * margin) / (high - low)[:2])
    shift = np.append(canvas.size / 2 - (low + high)[:2] / 2 * scale, 1000)
    return lambda points: np.asarray(points) @ VIEW * (scale, scale, 1) + shift


class Model:
    """The faces of a layout."""

    def __init__(self, layout):
        self._finishes = [np.array(spot.point) for spot in layout.finishes]
        boxes = [(box, way.colour) for way in layout.ways for box in _way_boxes(way)]
        half = THICKNESS / 2 * 1.1
        for point, colour in layout.intersections.items():
            boxes.append((_box(np.add(point, (-half, 0, 0.05)), np.add(point, (half, 0, 0.05)), 0, half), colour))
        self.faces = np.array([face for box, _ in boxes for face in box])
        normals = np.cross(self.faces[:, 1] - self.faces[:, 0], self.faces[:, 3] - self.faces[:, 0])
        light = 0.5 + 0.55 * np.abs(normals @ LIGHT) / np.linalg.norm(normals, axis=1)
        colours = np.array([list(bytes.fromhex(PALETTE[colour][1:])) for box, colour in boxes for _ in box])
        self._colours = np.minimum(colours * light[:, None], 255).astype(int).tolist()

    def draw(self, canvas, project):
        seen = project(self.faces)
        on_canvas = (seen[..., :2].max(1) > 0).all(1) & (seen[..., :2].min(1) < canvas.size).all(1)
        visible = np.flatnonzero(on_canvas & (seen[..., 2].min(1) > NEAR))
        for index in visible[np.argsort(-seen[visible, :, 2].mean(1))]:
            canvas.polygon(seen[index, :, :2], tuple(self._colours[index]))
        for finish in self._finishes:
            flag = project(finish + np.array([(0, 0, 0), (0, 0, 1.6), (0.5, -0.5, 1.3), (0, 0, 1)]))
            if flag[:, 2].min() > NEAR:
                canvas.line(flag[:2, :2], INK, 1.5)
                canvas.polygon(flag[1:, :2], PALETTE[2])


def _way_boxes(way):
    count = math.ceil(math.dist(way.start, way.end) / PIECE)
    points = np.linspace(way.start, way.end, count + 1)
    return [_box(start, end, way.axis, THICKNESS / 2) for start, end in zip(points, points[1:])]


def _box(start, end, axis, half):
    """Every face but the far side, which the camera never sees."""
    side = np.eye(3)[1 - axis] * half
    along = (end - start) / np.linalg.norm(end - start)
    up = np.cross(along, side)
    ring = [side + up, up - side, -side - up, side - up]
    start, end = start - along * 0.03, end + along * 0.03
    sides = [[start + a, start + b, end + b, end + a] for a, b in zip(ring, ring[1:])]
    return sides + [[cap + corner for corner in ring] for cap in (start, end)]


@functools.cache
def _font(size):
    return ImageFont.truetype("RobotoCondensed-Bold.ttf", size)
