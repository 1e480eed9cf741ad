#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/stack_trace.h"

namespace tovrick {

/// What the game and the engine throw. It remembers where it was thrown, for crash reports.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    /// The exception being handled. One of another type is traced from the handler instead.
    [[nodiscard]] static Error current();

    /// The message, followed by the call stack.
    [[nodiscard]] std::string standardTrace() const;
    [[nodiscard]] std::string extendedTrace() const;

private:
    StackTrace _stackTrace;
};

}  // namespace tovrick
