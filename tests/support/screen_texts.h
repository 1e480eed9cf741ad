#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/test_app.h"

namespace tovrick::test {

struct ShownText {
    std::string text;
    /// What its lines take up on the screen, in reference units.
    Rect bounds;
};

/// Every text that a player can read, in drawing order. A text and its outlines count as one.
/// Those that are hidden, faded out or have their middle beyond the screen are left out.
[[nodiscard]] std::vector<ShownText> findTexts(TestApp& app);
[[nodiscard]] std::vector<std::string> shownTexts(TestApp& app);
[[nodiscard]] bool shows(TestApp& app, std::string_view text);

/// The middle of the topmost text that reads so. Throws, with all that is shown, when there is none.
[[nodiscard]] V2 placeOfText(TestApp& app, std::string_view text);
void tapText(TestApp& app, std::string_view text);

}  // namespace tovrick::test
