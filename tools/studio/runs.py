"""Runs as the game plays them."""

from dataclasses import dataclass
from typing import NamedTuple

from bake import levels
from bake.routes import tool
from bake.routes.layout import GRID, Point
from bake.routes.turtle import axis_of

# Long enough to see a finished runner come to rest, or an unfinished one fall.
COAST_STEPS = 150
HARD_BUMP = 1
AUDIBLE_LANDING = 0.8
# The deceleration after a finish.
BRAKING = 5


class Moment(NamedTuple):
    time: float
    point: Point  # of the feet
    direction: str
    speed: float = 0
    motion: str = "run"  # or "air", "dive" (in the air with duck held) or "slide"
    event: str = ""


@dataclass
class Run:
    name: str
    moments: list  # up to the finish or the fall
    finish_time: float | None = None
    stops: bool = False  # whether the runner comes to rest after the finish

    @property
    def top_speed(self):
        return max(moment.speed for moment in self.moments)

    def summary(self):
        if self.finish_time is None:
            last = [moment for moment in self.moments if moment.motion in ("run", "slide")][-1]
            return f"{self.name}: no finish; last on the ground at {_rounded(last.point)}, {last.time:.1f} s"
        jumps = sum(moment.event in ("jump", "double") for moment in self.moments)
        needed = self.moments[-1].speed ** 2 / (2 * BRAKING)
        ending = "" if self.stops else f"; FALLS after the finish, and needs a run-out of {needed + 1:.0f} or more"
        return f"{self.name}: {self.finish_time:.2f} s, top speed {self.top_speed:.1f}, {jumps} jumps{ending}"

    def story(self):
        return [
            f"{m.time:6.2f} s  {m.event:7} {_rounded(m.point):22} {m.direction}  speed {m.speed:.1f}"
            for m in self.moments
            if m.event
        ]


def play(level, name, text, coast=COAST_STEPS):
    frames = tool.play(levels.level_path(level), f"{text}\n{coast} -\n")["frames"]
    end = next((i for i, frame in enumerate(frames) if frame["finished"] or frame["dead"]), len(frames) - 1)
    run = Run(name, [_moment(frames[i], frames[max(i - 1, 0)]) for i in range(end + 1)])
    if frames[end]["finished"]:
        run.finish_time = round(frames[end]["finishTime"], 2)
        run.stops = frames[-1]["runningOn"] and frames[-1]["velocity"] == {"x": 0, "y": 0}
    return run


def _moment(frame, before):
    along, height = frame["position"]["x"], frame["position"]["y"]
    across = int(frame["gridLocation"]["gridIndex"]) * GRID
    point = Point(along, across, height) if axis_of(frame["dir"]) == 0 else Point(across, along, height)
    if frame["runningOn"]:
        motion = "slide" if frame["slide"] else "run"
    else:
        motion = "dive" if frame["controlState"].get("duckInput") else "air"
    return Moment(frame["totalTime"], point, frame["dir"], abs(frame["velocity"]["x"]), motion, _event(frame, before))


def _event(frame, before):
    collision = frame.get("collisionEvent", {})
    happened = {
        "finish": frame["finished"],
        "turn": frame["dir"] != before["dir"],
        "double": frame["doubleJumped"] and not before["doubleJumped"],
        "jump": frame["jumped"] is not False and before["jumped"] is False,
        "bump": collision.get("collisionAngle", 0) > 65 and collision["impactStrength"] > HARD_BUMP,
        "slide": frame["slide"] and not before["slide"],
        "land": collision.get("isLanding") and collision["impactStrength"] > AUDIBLE_LANDING,
    }
    return next((event for event, now in happened.items() if now), "")


def _rounded(point):
    return str(Point(*(round(value, 1) for value in point)))
