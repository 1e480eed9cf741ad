/*
 * Provides the two kinds of source behind one interface. One decodes the whole sound into memory
 * up front, the other decodes a block at a time as it is asked for. Both hand out views of their
 * own storage, so the samples go to the reader without another copy.
 */
#include "engine/audio/detail/source.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/error.h"
#include "engine/audio/detail/ogg_file.h"

namespace vulo::detail {
namespace {

/// Over six minutes at 44100 Hz. The length comes from the file, which may be damaged.
constexpr std::int64_t MAX_LOADED_FRAMES = 1 << 24;
constexpr std::int64_t STREAM_BLOCK_FRAMES = 1024;

class LoadedSource final : public Source {
public:
    explicit LoadedSource(const std::string& path) {
        OggFile file(path);
        _format = file.format();
        // Checked before the memory is claimed. At the limit a stereo sound takes 33,554,432
        // floats, which is 128 MiB.
        if (_format.frames > MAX_LOADED_FRAMES) throw tovrick::Error("Sound is too long to load: {}", path);
        _samples.resize(_format.frames * _format.channels);
        if (!file.read(_samples)) throw tovrick::Error("Sound is damaged: {}", path);
    }

    const SoundFormat& format() const override { return _format; }

    std::span<const float> samplesFrom(std::int64_t frame) override {
        // Reaches to the end of the sound, so a reader has to ask again only after a jump or a
        // loop.
        return std::span(_samples).subspan(frame * _format.channels);
    }

private:
    SoundFormat _format;
    std::vector<float> _samples;
};

/// Damage that turns up while it plays is heard as silence.
class StreamedSource final : public Source {
public:
    explicit StreamedSource(const std::string& path) : _file(path) {}

    const SoundFormat& format() const override { return _file.format(); }

    std::span<const float> samplesFrom(std::int64_t frame) override {
        // Blocks asked for in order follow on from the decoder's position and need no seek. A loop
        // or a skip does.
        if (frame != _nextFrame) _file.seek(frame);
        // The last block is shorter: with 2500 frames, the one from frame 2048 on has 452. A frame
        // at or past the end would leave nothing to return.
        const std::int64_t count = std::min(STREAM_BLOCK_FRAMES, format().frames - frame);
        const auto samples = std::span(_block).first(count * format().channels);
        _file.read(samples);
        _nextFrame = frame + count;
        return samples;
    }

private:
    OggFile _file;
    std::int64_t _nextFrame = 0;
    // Room for stereo; mono uses the first half. The next call overwrites it.
    std::array<float, 2 * STREAM_BLOCK_FRAMES> _block{};
};

}  // namespace

std::unique_ptr<Source> Source::loaded(const std::string& path) {
    return std::make_unique<LoadedSource>(path);
}

std::unique_ptr<Source> Source::streamed(const std::string& path) {
    return std::make_unique<StreamedSource>(path);
}

}  // namespace vulo::detail
