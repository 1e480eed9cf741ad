#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vulo::detail {

struct SoundFormat {
    int channels = 1;
    std::int64_t sampleRate = 0;
    std::int64_t frames = 0;
};

/// Where a voice gets its samples from.
class Source {
public:
    [[nodiscard]] static std::unique_ptr<Source> loaded(const std::string& path);
    [[nodiscard]] static std::unique_ptr<Source> streamed(const std::string& path);

    virtual ~Source() = default;

    [[nodiscard]] virtual const SoundFormat& format() const = 0;
    /// One frame or more, interleaved, from a frame inside the sound on. Valid until the next call.
    [[nodiscard]] virtual std::span<const float> samplesFrom(std::int64_t frame) = 0;
};

}  // namespace vulo::detail
