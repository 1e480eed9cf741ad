#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/text.h"

namespace tovrick {

/// Receives the log instead of the standard error stream for as long as it lives. Sinks nest.
class ScopedLogSink {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit ScopedLogSink(Sink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Sink _outer;
};

namespace detail {

template <class T>
std::string logText(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return numberText(value);
    } else {
        return fmt::format("{}", value);
    }
}

void writeLogLine(std::initializer_list<std::string> columns);
std::string tracePrefix(std::string_view file, int line);

}  // namespace detail

/// Logs one line: the values, with tabs between them.
template <class... Values>
void print(const Values&... values) {
    detail::writeLogLine({detail::logText(values)...});
}

/// `print`, behind the caller's place and the time. It is called like a function, and is a class
/// only because a function cannot take default arguments after a parameter pack.
template <class... Values>
struct trace {
    explicit trace(const Values&... values, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) {
        print(detail::tracePrefix(file, line), values...);
    }
};
template <class... Values>
trace(const Values&...) -> trace<Values...>;

/// A `trace` line for the caller and for each of the nine calls around it.
void trace10(std::string_view message);

}  // namespace tovrick
