#pragma once

#include "level-tool/course.h"

namespace tovrick::tool {

/// Drops and joins the key presses of a finishing run for as long as that costs no time worth mentioning.
/// Keys change only at steps where some key changed before, and no held tilt can alter the result.
[[nodiscard]] Run tidy(Course& course, Run run);

}  // namespace tovrick::tool
