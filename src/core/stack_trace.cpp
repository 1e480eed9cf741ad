/*
 * Records raw addresses with libbacktrace and looks up their names later. The walk in `capture`
 * stores addresses only; `frames` resolves each of them, and both text forms are built from its
 * result, so every request for text repeats the lookup. The library hands its findings to plain
 * callbacks, which get the vector to fill as a void pointer. What it reports as an error is
 * dropped, so a trace may come out short or empty.
 */
#include "core/stack_trace.h"

#include <cstdlib>
#include <memory>

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/core.h>

namespace tovrick {
namespace {

constexpr std::size_t MAX_DEPTH = 64;

void ignoreError(void* /*data*/, const char* /*message*/, int /*code*/) {}

/// The library cannot free its state, so the process shares one.
backtrace_state* state() {
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static backtrace_state* const shared =
        backtrace_create_state(nullptr, /*threaded=*/1, ignoreError, nullptr);
    return shared;
}

std::string demangle(const char* symbol) {
    if (!symbol) return {};
    // The demangler allocates its result with malloc, so `free` has to release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    // The result is null for a name that is not mangled, such as `main`, and the raw symbol then
    // stands.
    return name ? name.get() : symbol;
}

std::string place(const StackTrace::Frame& frame) {
    return frame.file.empty() ? "?" : fmt::format("{}:{}", frame.file, frame.line);
}

}  // namespace

[[gnu::noinline]] StackTrace StackTrace::capture(int skip) {
    StackTrace trace;
    const auto collect = [](void* data, std::uintptr_t address) {
        auto& addresses = *static_cast<std::vector<std::uintptr_t>*>(data);
        addresses.push_back(address);
        // Anything but 0 ends the walk, so the 64th address is still kept and is the last.
        return addresses.size() < MAX_DEPTH ? 0 : 1;
    };
    // The extra 1 leaves out the frame of `capture` itself, which exists because the function is
    // never inlined.
    backtrace_simple(state(), skip + 1, collect, ignoreError, &trace._addresses);
    return trace;
}

std::vector<StackTrace::Frame> StackTrace::frames() const {
    std::vector<Frame> frames;
    const auto collect = [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
        // One address can bring several calls, one for each function inlined there. Those with
        // neither a file nor a name are left out.
        if (file || function) {
            static_cast<std::vector<Frame>*>(data)->push_back({demangle(function), file ? file : "", line});
        }
        return 0;
    };
    for (const std::uintptr_t address : _addresses) {
        backtrace_pcinfo(state(), address, collect, ignoreError, &frames);
    }
    return frames;
}

std::string StackTrace::text() const {
    std::string text = "stack traceback:";
    for (const Frame& frame : frames()) text += "\n\t" + place(frame);
    return text;
}

std::string StackTrace::extendedText() const {
    std::string text = "stack traceback:";
    int depth = 0;
    for (const Frame& frame : frames()) {
        text += fmt::format("\n({}) {}\n\tat {}", ++depth, frame.function, place(frame));
    }
    return text;
}

}  // namespace tovrick
