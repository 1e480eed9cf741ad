#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/error.h"

namespace tovrick::fuzz {

/// Hands a file to one of the game's readers, and uses what comes of it as the game would.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// False when the reader refused the file. Any exception that leaves this is a finding.
    virtual bool tryFile(std::string_view contents) = 0;
};

using FuzzTargetRef = std::unique_ptr<FuzzTarget>;

[[nodiscard]] FuzzTargetRef atlasTarget();
[[nodiscard]] FuzzTargetRef fontTarget();
[[nodiscard]] FuzzTargetRef levelTarget();
[[nodiscard]] FuzzTargetRef progressTarget();
[[nodiscard]] FuzzTargetRef replayTarget();
[[nodiscard]] FuzzTargetRef settingsTarget();

/// What `read` returns, or none when it throws the game's own error, the one proper way to refuse.
template <class Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

inline void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("It does not hold that ") + promise);
}

}  // namespace tovrick::fuzz
