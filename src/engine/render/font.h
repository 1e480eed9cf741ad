#pragma once

#include <string>

#include "engine/types.h"

namespace vulo {

/// A bitmap font in the BMFont text format, with one page beside its description.
class Font {
public:
    /// Errors name the file.
    explicit Font(const std::string& path);
};

}  // namespace vulo
