#pragma once

#include <string>
#include <variant>

#include "core/text.h"

namespace tovrick {

/// What a level file calls a node, a way or an intersection. The number 3 and the text "3" differ.
using GraphId = std::variant<double, std::string>;

[[nodiscard]] inline std::string toText(const GraphId& id) {
    const auto* number = std::get_if<double>(&id);
    return number ? numberText(*number) : std::get<std::string>(id);
}

}  // namespace tovrick
