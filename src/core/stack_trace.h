#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrick {

/// The call stack at one moment. Capturing is cheap; names are looked up only when asked for.
class StackTrace {
public:
    struct Frame {
        std::string function;  ///< Empty where the binary carries no name.
        std::string file;      ///< Empty where it carries no line table.
        int line = 0;
    };

    /// Starts at the caller, or `skip` calls further out.
    [[nodiscard]] static StackTrace capture(int skip = 0);

    /// Innermost first, inlined calls included.
    [[nodiscard]] std::vector<Frame> frames() const;
    /// A line for every frame, naming its place.
    [[nodiscard]] std::string text() const;
    /// The same with every function's full signature.
    [[nodiscard]] std::string extendedText() const;

private:
    std::vector<std::uintptr_t> _addresses;
};

}  // namespace tovrick
