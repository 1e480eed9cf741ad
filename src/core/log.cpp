/*
 * Writes log lines to the current sink, which is the standard error stream until a ScopedLogSink
 * takes its place. Both print and trace join their columns in writeLogLine; trace first builds a
 * column from the place and the time. The sink is shared by the whole program and has no lock.
 */
#include "core/log.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "core/math.h"
#include "core/stack_trace.h"

namespace tovrick {
namespace {

constexpr std::size_t PLACE_WIDTH = 50;
constexpr std::size_t TIME_WIDTH = 10;
constexpr std::size_t TRACE10_DEPTH = 10;

// Taken while the program's statics are set up; the times in the log count from here.
const auto LAUNCH = std::chrono::steady_clock::now();

// Held inside the function so that it exists from the first use, even if another file logs while
// statics are being set up.
ScopedLogSink::Sink& currentSink() {
    static ScopedLogSink::Sink sink = [](std::string_view line) {
        const std::string text = fmt::format("{}\n", line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    };
    return sink;
}

}  // namespace

ScopedLogSink::ScopedLogSink(Sink sink) : _outer(std::exchange(currentSink(), std::move(sink))) {}

ScopedLogSink::~ScopedLogSink() {
    // Puts back the sink found at construction, so nested sinks must end in the reverse order of
    // their making.
    currentSink() = std::move(_outer);
}

void detail::writeLogLine(std::initializer_list<std::string> columns) {
    std::string line;
    for (const std::string& column : columns) {
        // Compares addresses, not texts, so an equal or empty later column still gets its tab.
        if (&column != columns.begin()) line += '\t';
        line += column;
    }
    currentSink()(line);
}

std::string detail::tracePrefix(std::string_view file, int line) {
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - LAUNCH;
    // Without a slash, npos + 1 wraps to 0 and the whole path stays.
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return padRight(fmt::format("{}({}):", name, line), PLACE_WIDTH) +
           padRight(numberText(math::round(time.count(), 2)), TIME_WIDTH);
}

// Kept out of line so that it remains a call of its own on the stack.
[[gnu::noinline]] void trace10(std::string_view message) {
    const auto frames = StackTrace::capture(1).frames();
    // A call whose place the binary does not know still counts as one of the ten, and writes nothing.
    for (std::size_t i = 0; i < frames.size() && i < TRACE10_DEPTH; ++i) {
        if (!frames[i].file.empty()) print(detail::tracePrefix(frames[i].file, frames[i].line), message);
    }
}

}  // namespace tovrick
