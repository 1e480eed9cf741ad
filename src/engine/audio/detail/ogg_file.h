#pragma once

#include <cstdint>
#include <span>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/detail/source.h"

namespace vulo::detail {

/// An open Ogg Vorbis file, mono or stereo.
class OggFile {
public:
    /// Errors name the file.
    explicit OggFile(const std::string& path);

    [[nodiscard]] const SoundFormat& format() const { return _format; }
    /// Decodes the next frames, interleaved. False when the file is damaged or ends too early; the
    /// rest is then silence.
    bool read(std::span<float> samples);
    void seek(std::int64_t frame);

private:
    struct Decoder {
        explicit Decoder(const std::string& path);
        ~Decoder() { ov_clear(&file); }
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;

        OggVorbis_File file{};
    };

    Decoder _decoder;
    SoundFormat _format;
};

}  // namespace vulo::detail
