#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace vulo {
namespace detail {
class GlWindow;
}

/// A host for tests and benchmarks: a virtual clock, scripted input and any device facts.
class TestHost : public Host {
public:
    struct Options {
        DeviceFacts facts;
        /// Draw offscreen, so that `Engine::screenshot` has a picture.
        bool rasterise = false;
        /// Keep what is mixed. Sounds play on with the virtual clock either way.
        bool recordAudio = false;
    };

    explicit TestHost(Options options);
    ~TestHost() override;

    /// Delivered at the start of the next frame.
    void post(const HostEvent& event);
    /// How long the following frames take; 1/60 s at first.
    void setFrameTime(double seconds) { _frameTime = seconds; }
    /// Moves the device clock on between two frames, as a suspend does.
    void skipTime(double seconds) { _time += seconds; }

    /// Interleaved stereo, since audio was started.
    [[nodiscard]] std::span<const float> audio() const { return _audio; }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    [[nodiscard]] const DeviceFacts& facts() const override { return _options.facts; }
    [[nodiscard]] double deviceTime() const override { return _time; }
    void openWindow(std::string_view title, PixelSize size) override;
    [[nodiscard]] PixelSize windowSize() const override { return _windowSize; }
    void hideWindow() override {}
    [[nodiscard]] bool rasterises() const override { return _options.rasterise; }
    double beginFrame() override;
    void waitForEvent() override {}
    std::optional<HostEvent> pollEvent() override;
    void present() override {}
    void startAudio(Mixer& mixer, int sampleRate, int bufferSamples) override;
    void stopAudio() override { _mixer = nullptr; }
    bool openUrl(const std::string& url) override;

private:
    void _playAudio();

    Options _options;
    double _time = 0;
    double _frameTime = 1.0 / 60;

    PixelSize _windowSize;
    std::unique_ptr<detail::GlWindow> _window;

    std::vector<HostEvent> _posted;
    std::vector<HostEvent> _due;
    std::size_t _delivered = 0;

    Mixer* _mixer = nullptr;
    int _sampleRate = 0;
    double _owedAudioFrames = 0;
    std::vector<float> _audio;

    std::vector<std::string> _openedUrls;
};

}  // namespace vulo
