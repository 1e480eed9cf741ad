"""Pictures of levels: one level in detail, or all of them side by side."""

import itertools
import math

import numpy as np
from PIL import Image

from bake.routes import turtle
from bake.routes.layout import THICKNESS, Point, Spot
from bake.routes.turtle import axis_of, sign_of

from .canvas import INK, NEAR, PALETTE, Canvas, Model, game_camera, map_camera
from .runs import Moment, Run

WIDTH = 1800
VIEW_SIZE = (360, 240)
VIEW_GRID = (3, 4)
PROFILE_HEIGHT = 230
OVERVIEW_CELL = (380, 300)
OVERVIEW_COLUMNS = 5
MOTION_COLOURS = {"run": INK, "air": "#0050FF", "dive": "#C000C0", "slide": "#FF0000"}
RUN_COLOURS = ("#E00000", INK, "#0050FF")
EVENT_LETTERS = {"jump": "J", "double": "2", "bump": "BUMP"}
RUNNER_HEIGHT = 0.74
# The pace at which a level with no run is walked for its views.
WALKING_SPEED = 5


def sheet(level, layout, runs, times=None):
    """The whole level, the game's view along the first run, and the side of each run unrolled."""
    model = Model(layout)
    runs = runs or [_walk(layout)]
    (columns, rows), (width, height) = VIEW_GRID, VIEW_SIZE
    map_width, top = WIDTH - columns * width, rows * height
    picture = Image.new("RGB", (WIDTH, top + PROFILE_HEIGHT * len(runs)), "white")
    picture.paste(_map(level, model, runs, (map_width - 2, top - 2)), (0, 0))

    moments = runs[0].moments
    times = times or np.linspace(0, moments[-1].time * 0.97, columns * rows)
    for index, time in enumerate(times[: columns * rows]):
        moment = min(moments, key=lambda moment: abs(moment.time - time))
        picture.paste(_view(model, moment), (map_width + index % columns * width, index // columns * height))
    for index, run in enumerate(runs):
        picture.paste(_profile(layout, run), (0, top + index * PROFILE_HEIGHT))
    return picture


def overview(levels):
    width, height = OVERVIEW_CELL
    picture = Image.new("RGB", (width * OVERVIEW_COLUMNS, height * math.ceil(len(levels) / OVERVIEW_COLUMNS)), "white")
    for index, level in enumerate(levels):
        row, column = divmod(index, OVERVIEW_COLUMNS)
        cell = _map(level, Model(turtle.lay_out(level)), [], (width - 2, height - 2))
        picture.paste(cell, (column * width, row * height))
    return picture


def _walk(layout):
    """Stands in for a run: the main route at an even pace."""
    moments = []
    for (start, _), (end, direction) in zip(layout.trace, layout.trace[1:]):
        count = math.ceil(math.dist(start, end) / 0.25) + 1
        time = moments[-1].time if moments else 0
        for point in np.linspace(start, end, count):
            feet = Point(*point).moved(0, 0, THICKNESS / 2)
            moments.append(Moment(time + math.dist(start, point) / WALKING_SPEED, feet, direction))
    return Run("route", moments)


def _map(level, model, runs, size):
    canvas = Canvas(*size)
    project = map_camera(canvas, model.faces)
    model.draw(canvas, project)
    for index, (run, colour) in enumerate(zip(runs, RUN_COLOURS)):
        points = project([moment.point.moved(0, 0, 0.2) for moment in run.moments])[:, :2]
        canvas.line(points, colour, 0.5)
        canvas.text((8, 26 + 16 * index), run.name, colour)
        for step in _every(run.moments, 2):
            canvas.text(points[step] + (3, -14 * (index == 0)), f"{run.moments[step].time:.0f}", colour, 11)
    canvas.text((8, 4), f"{level.id}  {level.name}", size=16)
    return canvas.picture()


def _every(moments, seconds):
    return [i for i in range(1, len(moments)) if moments[i].time // seconds > moments[i - 1].time // seconds]


def _view(model, moment):
    canvas = Canvas(VIEW_SIZE[0] - 2, VIEW_SIZE[1] - 2)
    project = game_camera(canvas, moment.point)
    model.draw(canvas, project)
    feet, head = project([moment.point, moment.point.moved(0, 0, RUNNER_HEIGHT)])
    if head[2] > NEAR:
        canvas.line([feet[:2], head[:2]], INK, 3)
        canvas.dot(head[:2], 3.5, INK)
    canvas.text((4, 2), f"{moment.time:.1f} s   speed {moment.speed:.1f}")
    return canvas.picture()


def _stints(moments):
    """Each stretch on one leg, with a function from its points to (distance from the start, height)."""
    travelled = 0
    for direction, group in itertools.groupby(moments, key=lambda moment: moment.direction):
        group, axis, sign = list(group), axis_of(direction), sign_of(direction)
        offset = travelled - group[0].point[axis] * sign

        def unroll(point, axis=axis, sign=sign, offset=offset):
            return np.array([offset + point[axis] * sign, point[2]])

        travelled = unroll(group[-1].point)[0]
        yield group, unroll


def _profile(layout, run):
    """Heights are stretched up to twice as much as lengths."""
    canvas = Canvas(WIDTH, PROFILE_HEIGHT - 2)
    stints = list(_stints(run.moments))
    path = np.array([unroll(moment.point) for group, unroll in stints for moment in group])
    low, high = path.min(0) - (2, 1), path.max(0) + (3, 1)
    scale = (canvas.size - (0, 50)) / (high - low)
    scale[1] = -min(scale[1], 2 * scale[0])

    def place(points):
        return (np.asarray(points) - (low + high) / 2) * scale + canvas.size / 2

    for group, unroll in stints:
        _draw_leg(canvas, layout, group, unroll, place)
    points = place(path)
    for index, moment in enumerate(run.moments[1:], 1):
        canvas.line(points[index - 1 : index + 1] - (0, 3), MOTION_COLOURS[moment.motion], 1.5)
        canvas.text(points[index] - (3, 20), EVENT_LETTERS.get(moment.event, ""), size=11)
    for step in _every(run.moments, 1):
        moment = run.moments[step]
        canvas.text((points[step][0] - 6, canvas.size[1] - 30), f"{moment.time:.0f} s\n{moment.speed:.1f}", size=10)
    title = run.summary() if run.top_speed else run.name
    canvas.text((8, 2), f"{title}      (blue: in the air, purple: ducking there, red: sliding; below: time and speed)")
    return canvas.picture()


def _draw_leg(canvas, layout, moments, unroll, place):
    """The ways of the leg as far as the runner used it, and a dot for each way that crosses it."""
    axis = axis_of(moments[0].direction)
    first, last = moments[0].point, moments[-1].point
    west, east = sorted((first[axis], last[axis]))
    start_x = place(unroll(first))[0]
    canvas.line([(start_x, 20), (start_x, canvas.size[1] - 30)], "white")
    canvas.text((start_x + 3, 18), moments[0].direction, size=10)
    for way in layout.ways:
        if way.leg == Spot(first, axis).leg:
            points = [p for p in np.linspace(way.start, way.end, 2 + int(way.length * 5)) if west <= p[axis] <= east]
            if points:
                canvas.line(place([unroll(points[0]), unroll(points[-1])]), PALETTE[way.colour], 4)
        elif way.axis != axis and west - THICKNESS <= way.start[axis] <= east + THICKNESS:
            spot = [first.x, first.y]
            spot[axis] = way.start[axis]
            if heights := way.heights_over(spot):
                canvas.dot(place(unroll((*spot, heights[1]))), 3.5, PALETTE[way.colour])
