#pragma once

#include "level-tool/course.h"

namespace tovrick::tool {

/// Drops and joins the key presses of a finishing run where each change saved costs less than
/// `keyChangeCost`. Keys change only at steps where some key changed before, and no held tilt can alter the
/// result.
[[nodiscard]] Run tidy(Course& course, Run run, double keyChangeCost);

}  // namespace tovrick::tool
