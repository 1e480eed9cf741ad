"""A level as ways and intersections in the world, and its form as a level file."""

from dataclasses import dataclass, field, replace
from typing import NamedTuple

from . import LevelError

GRID = 0.5
THICKNESS = 0.3
# The game levels a way out for up to this far beside an intersection.
INTERSECTION_STUB = 0.315
TOLERANCE = 2e-3
COLOURS = ["black", "green", "red", "yellow", "blue", "purple", "pink", "orange", "turquoise", "grey"]
# A leg's hand, by the world axis that it runs along.
HANDS = ("right", "left")


class Point(NamedTuple):
    x: float
    y: float
    z: float

    def moved(self, dx, dy, dz):
        return Point(*(round(value + change, 4) + 0.0 for value, change in zip(self, (dx, dy, dz))))

    def is_at(self, other):
        return all(abs(mine - theirs) < TOLERANCE for mine, theirs in zip(self, other))

    def __str__(self):
        return f"({self.x:g}, {self.y:g}, {self.z:g})"


class Spot(NamedTuple):
    """A point on the leg that runs through it along a world axis, 0 for x and 1 for y."""

    point: Point
    axis: int

    @property
    def grid_index(self):
        return round(self.point[1 - self.axis] / GRID)

    @property
    def leg(self):
        return f"{HANDS[self.axis]}#{self.grid_index}"


@dataclass(frozen=True)
class Way:
    start: Point
    end: Point
    axis: int
    colour: int
    shortcut: bool
    place: str

    @property
    def leg(self):
        return Spot(self.start, self.axis).leg

    @property
    def length(self):
        """On the map, as every length of the language is."""
        return abs(self.end[self.axis] - self.start[self.axis])

    def heights_over(self, point):
        """The lowest and highest height of the way's line over a point of the map, or None."""
        a, b, along = self.start[self.axis], self.end[self.axis], point[self.axis]
        if abs(point[1 - self.axis] - self.start[1 - self.axis]) > TOLERANCE:
            return None
        if not min(a, b) - TOLERANCE < along < max(a, b) + TOLERANCE:
            return None
        if a == b:
            return sorted((self.start.z, self.end.z))
        return [self.start.z + (self.end.z - self.start.z) * (along - a) / (b - a)] * 2


@dataclass
class Layout:
    start: Spot
    ways: list = field(default_factory=list)
    intersections: dict = field(default_factory=dict)  # colours by point
    finishes: dict = field(default_factory=dict)  # whether it belongs to a shortcut, by spot
    cues: list = field(default_factory=list)
    trace: list = field(default_factory=list)  # (point, direction) along the main route

    def settle(self):
        """Gives the ways a node at every intersection that they pass through, and checks the whole."""
        for point in self.intersections:
            self.ways = [part for way in self.ways for part in _split(way, point)]
        self._check_intersections()
        self._check_crossings()
        if not self.finishes:
            raise LevelError("the level has no finish")

    def without_shortcuts(self):
        return replace(
            self,
            ways=[way for way in self.ways if not way.shortcut],
            finishes={spot: False for spot, shortcut in self.finishes.items() if not shortcut},
        )

    def document(self):
        """The level file's JSON."""
        numbers = {point: number for number, point in enumerate(self.intersections, 1)}
        legs, nodes = {}, {}

        def node(spot):
            if spot not in nodes:
                nodes[spot] = len(nodes) + 1
                entry = {"id": nodes[spot]}
                if spot.point in numbers:
                    entry["intersection"] = numbers[spot.point]
                else:
                    entry["loc"] = {"x": spot.point[spot.axis], "y": spot.point.z}
                legs.setdefault(spot.leg, {"nodes": [], "ways": []})["nodes"].append(entry)
            return nodes[spot]

        for number, way in enumerate(self.ways, 1):
            ends = {"n1": node(Spot(way.start, way.axis)), "n2": node(Spot(way.end, way.axis))}
            legs[way.leg]["ways"].append({"id": number, **ends, "color": way.colour})

        intersections = []
        for point, colour in self.intersections.items():
            spots = [Spot(point, axis) for axis in (0, 1)]
            for spot in spots:
                node(spot)
            indexes = {HANDS[spot.axis]: spot.grid_index for spot in spots}
            intersections.append({"id": numbers[point], **indexes, "z": point.z, "color": colour})

        finish = [
            {"intersectionId": numbers[spot.point]} if spot.point in numbers else {"nodeId": node(spot)}
            for spot in self.finishes
        ]
        return {"start": node(self.start), "finish": finish, "intersections": intersections, "legs": legs}

    def _check_intersections(self):
        for way in self.ways:
            ends = [point for point in (way.start, way.end) if point in self.intersections]
            if way.length < INTERSECTION_STUB * len(ends):
                raise LevelError(
                    f"{way.place}: the piece beside the intersection at {ends[0]} is {way.length:g} long; "
                    f"it needs {INTERSECTION_STUB * len(ends):g}"
                )

    def _check_crossings(self):
        along_x, along_y = ([way for way in self.ways if way.axis == axis] for axis in (0, 1))
        for first in along_x:
            west, east = sorted((first.start.x, first.end.x))
            for second in along_y:
                if west <= second.start.x <= east:
                    self._check_crossing(first, second)

    def _check_crossing(self, first, second):
        spot = (second.start.x, first.start.y)
        a, b = first.heights_over(spot), second.heights_over(spot)
        if not a or not b or max(a[0] - b[1], b[0] - a[1]) > THICKNESS - TOLERANCE:
            return
        point = Point(*spot, round(a[0], 3))
        if not (any(map(point.is_at, self.intersections)) and abs(a[0] - b[0]) < TOLERANCE):
            raise LevelError(
                f"{first.place}: this way crosses that of {second.place} (height {b[0]:.3f}) at {point} "
                "with no intersection, which makes a wall; add a 'junction', or part them in height"
            )


def _split(way, point):
    heights = way.heights_over(point)
    if not heights or abs(heights[0] - point.z) > TOLERANCE:
        return [way]
    if point.is_at(way.start):
        return [replace(way, start=point)]
    if point.is_at(way.end):
        return [replace(way, end=point)]
    return [replace(way, end=point), replace(way, start=point)]
