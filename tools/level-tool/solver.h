#pragma once

#include <optional>

#include "level-tool/course.h"

namespace tovrick::tool {

struct SolveOptions {
    /// Keys change only before the steps `phase`, `phase + grain`, ..., where the first step is step 0.
    int grain = 3;
    int phase = 0;
    /// How many attempts go on side by side. Time grows with it, and so does the chance of the best line.
    int beamWidth = 800;
    /// Forbidding the duck key rules out every slide, which often leaves the obvious route.
    bool mayDuck = true;
    /// Seconds that a run must gain to be worth one more key change. A high cost gives calm, ordinary runs.
    double keyChangeCost = 0.008;
};

struct Solution {
    /// It ends with the step that finishes, and no held tilt can change it.
    std::optional<Run> run;
    /// Where to look when there is no run: the last new ground that any attempt reached.
    std::optional<PhysicsState> latestNewGround;
};

/// Searches for a fast run with few key changes; once more and much wider, if it finds none.
/// The same level and options always give the same run.
[[nodiscard]] Solution solve(Course& course, const SolveOptions& options);

}  // namespace tovrick::tool
