#include <cstddef>
#include <cstdint>

#include "core/log.h"
#include "fuzz/fuzz_target.h"

/// The build defines TOVRICK_FUZZ_TARGET as the function that makes this program's target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto target = tovrick::fuzz::TOVRICK_FUZZ_TARGET();
    const tovrick::ScopedLogSink silence([](std::string_view /*line*/) {});
    target->tryFile({reinterpret_cast<const char*>(data), size});
    return 0;
}
