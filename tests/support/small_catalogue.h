#pragma once

#include <string>
#include <vector>

#include "core/run_input.h"
#include "support/paths.h"
#include "support/test_app.h"

namespace tovrick::test {

/// The shipped art and sound with a plain catalogue, and a documents folder to go with it.
/// The chapters have 5, 5, 10, 10 and 2 levels, named after their ids: "L101", "L102", ..., "L501", "L257".
/// Each has a sky of its own, a help replay, and the same short way with a gap before its flag.
class SmallCatalogue {
public:
    /// With `level` in place of that way, if it is given.
    explicit SmallCatalogue(const std::string& level = {});

    /// Jumps the gap, for a time of class 2. Pressing nothing falls into it.
    [[nodiscard]] static std::vector<ControlState> winningRun();

    /// Writes a progress file in which the first levels are finished, slowly, and the next few skipped.
    void setProgress(int finished, int skipped = 0) const;
    [[nodiscard]] AppOptions options(vulo::DeviceFacts facts = desktop()) const;

    const TempDir resources;
    const TempDir documents;
};

}  // namespace tovrick::test
