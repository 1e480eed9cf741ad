/*
 * Opens an Ogg Vorbis file, checks that it can be played, and decodes it into interleaved floats.
 * The constructor refuses chained streams, more than two channels and empty sounds, so later code
 * can rely on one format and at least one frame.
 */
#include "engine/audio/detail/ogg_file.h"

#include <algorithm>

#include "core/error.h"

namespace vulo::detail {

using tovrick::Error;

OggFile::Decoder::Decoder(const std::string& path) {
    const int status = ov_fopen(path.c_str(), &file);
    if (status == OV_FALSE) throw Error("Could not open sound: {}", path);
    if (status != 0) throw Error("Not an Ogg Vorbis file: {}", path);
}

// The decoder is a member of its own, so that its destructor closes the file when one of the
// checks below throws.
OggFile::OggFile(const std::string& path) : _decoder(path) {
    OggVorbis_File* file = &_decoder.file;
    const vorbis_info& info = *ov_info(file, 0);
    _format = {.channels = info.channels, .sampleRate = info.rate, .frames = ov_pcm_total(file, 0)};
    if (ov_streams(file) != 1) throw Error("Sound is a chain of several streams: {}", path);
    if (_format.channels > 2) throw Error("Sound is neither mono nor stereo: {}", path);
    if (_format.frames <= 0) throw Error("Sound has no samples: {}", path);
}

bool OggFile::read(std::span<float> samples) {
    const int channels = _format.channels;
    for (auto out = samples.begin(); out != samples.end();) {
        float** planes = nullptr;
        // The library may give fewer frames than wanted, hence the loop. If 512 stereo frames
        // arrive for a span of 2048 floats, the next round asks for the other 512. The span has to
        // hold whole frames.
        const int wanted = static_cast<int>((samples.end() - out) / channels);
        const long count = ov_read_float(&_decoder.file, &planes, wanted, nullptr);
        // Zero is the end of the file, and a negative count is an error.
        if (count <= 0) {
            std::fill(out, samples.end(), 0.0F);
            return false;
        }
        for (long frame = 0; frame < count; ++frame) {
            for (int channel = 0; channel < channels; ++channel) *out++ = planes[channel][frame];
        }
    }
    return true;
}

void OggFile::seek(std::int64_t frame) {
    // A failure shows in the next read. The start needs no search, which suits loops.
    if (frame == 0) {
        ov_raw_seek(&_decoder.file, 0);
    } else {
        ov_pcm_seek(&_decoder.file, frame);
    }
}

}  // namespace vulo::detail
