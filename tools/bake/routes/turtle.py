"""Walks a route and lays its ways. Each public method of `Turtle` is a command of the language."""

import copy
import inspect
import math
import re
from dataclasses import replace
from typing import NamedTuple

from . import LevelError
from .layout import COLOURS, GRID, TOLERANCE, Layout, Point, Spot, Way

# Each is a left turn from the one before.
STEPS = {"ne": (1, 0), "nw": (0, 1), "sw": (-1, 0), "se": (0, -1)}
QUARTER_TURNS = {"left": 1, "back": 2, "right": 3}
START_TAIL = 1
# A curve is made of straight pieces that bend by about this many degrees, unless they would get too short.
CURVE_BEND = 4
SHORTEST_PIECE = 0.5
TURN_CUE_LEAD = 2
HOOP_SIDES = 24
HOOP_CENTRE = 1
RAYS = 10


class Cue(NamedTuple):
    """Keys for a runner who passes `point` in `direction`, as (steps, keys); no steps hold them until it turns."""

    point: Point
    direction: str
    presses: list


def axis_of(direction):
    return 0 if STEPS[direction][0] else 1


def sign_of(direction):
    return sum(STEPS[direction])


def lay_out(source):
    """The main route is walked first and the branches after it, so they can aim at any of its marks."""
    turtle = Turtle(source.heading)
    turtle._lay_tail(START_TAIL)
    turtle._walk(source.route)
    ways = turtle._layout.ways
    ways[0] = replace(ways[0], colour=ways[:2][-1].colour)  # the tail matches the way that it leads to
    for branch, commands in turtle._branches:
        branch._walk(commands)
    turtle._layout.settle()
    return turtle._layout


class Turtle:
    """A copy stands and faces on its own, and shares the layout, the marks and the waiting branches."""

    def __init__(self, direction):
        self._point = Point(0.0, 0.0, 0.0)
        self._direction = direction
        self._slope = 0
        self._colour = COLOURS.index("green")
        self._cube_colour = COLOURS.index("yellow")
        self._on_main_route = True
        self._on_shortcut = False
        self._has_moved = False
        self._place = ""
        self._layout = Layout(self._spot(), trace=[(self._point, direction)])
        self._marks = {}
        self._branches = []

    def run(self, length, rise="0"):
        length = self._length(length)
        self._line(length, self._rise(rise, length))

    def climb(self, length, height):
        self.run(length, height)

    def descend(self, length, depth):
        self.run(length, depth if depth.startswith("@") else f"-{depth}")

    def ramp(self, length, rise):
        self._bend(length, rise, lambda t: (1 - math.cos(math.pi * t)) / 2)

    def swoop(self, length, rise):
        self._bend(length, rise, lambda t: t * (2 - t))

    def kick(self, length, rise):
        self._bend(length, rise, lambda t: t * t)

    def hill(self, length, height):
        self._bend(length, height, lambda t: math.sin(math.pi * t) ** 2)

    def dip(self, length, depth):
        self.hill(length, f"-{depth}")

    def arc(self, length, degrees):
        length = self._length(length)
        first, last = self._slope, math.tan(math.radians(_number(degrees.removesuffix("deg"))))
        self._curve(length, lambda t: length * t * (first + (last - first) * t / 2))
        self._slope = last

    def gap(self, length, rise="0"):
        length = self._length(length)
        self._go(self._ahead(length, self._rise(rise, length)))
        self._slope = 0

    def left(self):
        self._turn("left")

    def right(self):
        self._turn("right")

    def leap(self, side, tail="1"):
        self.face(side)
        self._lay_tail(_number(tail))

    def junction(self):
        self._need_grid()
        self._layout.intersections.setdefault(self._point, self._cube_colour)

    def cross(self, left_length, right_length=None):
        self.junction()
        for side, length in (("left", left_length), ("right", right_length or left_length)):
            arm = self._detached()
            arm.face(side)
            if _number(length):
                arm.run(length)

    def wall(self, height):
        self._detached().run("0", height)

    def ceiling(self, length, height, rise="0"):
        roof = self._detached()
        roof.gap("0", height)
        roof.run(length, rise)

    def bar(self, length, colour=None):
        bar = self._detached(colour)
        bar.face("left")
        bar._lay(bar._ahead(-_number(length) / 2, 0), bar._ahead(_number(length) / 2, 0))

    def hoop(self, radius, colour=None):
        ring = self._detached(colour)
        ring.face("left")
        radius, angles = _number(radius), (math.tau * (i + 0.5) / HOOP_SIDES for i in range(HOOP_SIDES))
        corners = [ring._ahead(radius * math.sin(a), HOOP_CENTRE + radius * math.cos(a)) for a in angles]
        for start, end in zip(corners, corners[1:] + corners[:1]):
            ring._lay(start, end)

    def rays(self, inner, outer, colour=None):
        star = self._detached(colour)
        star.face("left")
        radii = (_number(inner), _number(outer))
        for angle in (math.tau * (i + 0.5) / RAYS for i in range(RAYS)):
            star._lay(*(star._ahead(r * math.sin(angle), HOOP_CENTRE + r * math.cos(angle)) for r in radii))

    def finish(self, run_out="7"):
        self._layout.finishes[self._spot()] = self._on_shortcut
        self.run(run_out)

    def colour(self, ways, cubes=None):
        self._colour = _colour(ways)
        self._cube_colour = _colour(cubes) if cubes else self._cube_colour

    def mark(self, name):
        if name in self._marks:
            raise LevelError(f"there already is a mark '{name}'")
        self._marks[name] = (self._point, self._direction)

    def at(self, name):
        self._point, self._direction = self._mark(name)
        self._slope, self._has_moved = 0, False

    def join(self, name):
        point, direction = self._mark(name)
        if not self._point.is_at(point):
            raise LevelError(f"this misses '{name}', which is {self._bearing(point)} from here")
        if axis_of(direction) != axis_of(self._direction):
            self._turn("left" if _turned(self._direction, "left") == direction else "right")

    def shift(self, ahead, left, up):
        x, y = STEPS[self._direction]
        side = _number(left)
        self._go(self._ahead(self._distance(ahead), self._rise(up, 0)).moved(-y * side, x * side, 0))
        self._need_grid(axes=[1 - axis_of(self._direction)])

    def face(self, side):
        if side not in QUARTER_TURNS:
            raise LevelError(f"'{side}' is not one of {', '.join(QUARTER_TURNS)}")
        self._direction = _turned(self._direction, side)
        self._need_grid(axes=[1 - axis_of(self._direction)])
        self._slope = 0
        self._go(self._point)

    def cue(self, offset, *presses):
        matches = [re.fullmatch(r"(\d+)([LRJD]+|-)|([LR])", press) for press in presses]
        if not matches or not all(matches):
            raise LevelError("a cue is a distance ahead and then presses, such as 'cue -0.5 6J 9- 6J L'")
        presses = [(int(match[1] or 0), match[2] or match[3]) for match in matches]
        self._layout.cues.append(Cue(self._ahead(_number(offset), 0), self._direction, presses))

    def where(self, name=None):
        bearing = f"; '{name}' is {self._bearing(self._mark(name)[0])}" if name else ""
        print(f"{self._place}: at {self._point} heading {self._direction}{bearing}")

    def repeat(self, count, *, block):
        for _ in range(int(_number(count))):
            self._walk(block)

    def branch(self, colour=None, *, block):
        self._branches.append((self._detached(colour), block))

    def shortcut(self, colour=None, *, block):
        self.branch(colour, block=block)
        self._branches[-1][0]._on_shortcut = True

    def _walk(self, commands):
        for command in commands:
            self._place = command.place
            try:
                self._obey(command)
            except LevelError as error:
                if self._place != command.place or str(error).startswith(command.place):
                    raise
                raise LevelError(f"{command.place}: {command.word}: {error}") from None

    def _obey(self, command):
        method = None if command.word.startswith("_") else getattr(self, command.word, None)
        if not method:
            raise LevelError(f"no such command; there are {', '.join(n for n in vars(Turtle) if n[0] != '_')}")
        block = {} if command.block is None else {"block": command.block}
        signature = inspect.signature(method)
        try:
            signature.bind(*command.arguments, **block)
        except TypeError:
            raise LevelError(f"it takes {signature}") from None
        method(*command.arguments, **block)

    def _detached(self, colour=None):
        turtle = copy.copy(self)
        turtle._colour = _colour(colour) if colour else self._colour
        turtle._on_main_route = turtle._has_moved = False
        return turtle

    def _spot(self):
        return Spot(self._point, axis_of(self._direction))

    def _ahead(self, length, rise):
        x, y = STEPS[self._direction]
        return self._point.moved(x * length, y * length, rise)

    def _go(self, point):
        self._point, self._has_moved = point, True
        if self._on_main_route:
            self._layout.trace.append((point, self._direction))

    def _lay(self, start, end):
        if start != end:
            axis = axis_of(self._direction)
            self._layout.ways.append(Way(start, end, axis, self._colour, self._on_shortcut, self._place))

    def _lay_tail(self, length):
        self._lay(self._ahead(-length, 0), self._point)

    def _lay_to(self, end):
        self._lay(self._point, end)
        self._go(end)

    def _line(self, length, rise):
        self._lay_to(self._ahead(length, rise))
        self._slope = rise / length if length else 0

    def _bend(self, length, rise, shape):
        length = self._length(length)
        rise = self._rise(rise, length)
        self._curve(length, lambda t: rise * shape(t))

    def _curve(self, length, height):
        """`height` gives the rise at each share of the length."""
        if length < SHORTEST_PIECE:
            raise LevelError(f"a curve is at least {SHORTEST_PIECE} long")
        finest = int(length / SHORTEST_PIECE)
        slopes = [(height((i + 1) / finest) - height(i / finest)) * finest / length for i in range(finest)]
        bend = sum(abs(math.atan(b) - math.atan(a)) for a, b in zip(slopes, slopes[1:]))
        count = min(finest, 2 + int(math.degrees(bend) / CURVE_BEND))
        for point in [self._ahead(length * i / count, height(i / count)) for i in range(1, count + 1)]:
            self._lay_to(point)
        self._slope = (height(1) - height(1 - 1e-6)) / (1e-6 * length)

    def _turn(self, side):
        # A turn that opens a branch is a choice; a runner led by cues takes every other turn.
        if self._has_moved:
            self.cue(str(-TURN_CUE_LEAD), side[0].upper())
        self.junction()
        self.face(side)

    def _need_grid(self, axes=(0, 1)):
        for axis in axes:
            off = math.remainder(self._point[axis], GRID)
            if abs(off) > TOLERANCE:
                raise LevelError(f"legs lie on the {GRID} grid, and {self._point} is {off:+.3g} off in {'xy'[axis]}")

    def _mark(self, name):
        if name not in self._marks:
            raise LevelError(f"no mark '{name}' yet; there are: {', '.join(self._marks)}")
        return self._marks[name]

    def _offsets(self, point):
        """Ahead, to the left and up."""
        x, y = STEPS[self._direction]
        dx, dy, dz = (theirs - mine for theirs, mine in zip(point, self._point))
        return dx * x + dy * y, dy * x - dx * y, dz

    def _bearing(self, point):
        return "{:g} ahead, {:g} to the left and {:g} up".format(*(round(v, 3) + 0.0 for v in self._offsets(point)))

    def _measure(self, text, component):
        aim = re.fullmatch(r"@(\w+)([+-].+)?", text)
        if not aim:
            return _number(text)
        return round(self._offsets(self._mark(aim[1])[0])[component] + _number(aim[2] or "0"), 4)

    def _distance(self, text):
        return self._measure(text, 0)

    def _length(self, text):
        length = self._distance(text)
        if length < 0:
            raise LevelError(f"'{text}' is {-length:g} behind")
        return length

    def _rise(self, text, length):
        if text.endswith("deg"):
            return length * math.tan(math.radians(_number(text.removesuffix("deg"))))
        return self._measure(text, 2)


def _turned(direction, side):
    order = list(STEPS)
    return order[(order.index(direction) + QUARTER_TURNS[side]) % 4]


def _number(text):
    if not re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)", text):
        raise LevelError(f"'{text}' is not a number")
    return float(text)


def _colour(name):
    if name not in COLOURS:
        raise LevelError(f"no colour '{name}'; there are {', '.join(COLOURS)}")
    return COLOURS.index(name)
