#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace vulo {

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
    void setFrameTime(double seconds);
    /// Moves the device clock on between two frames, as a suspend does.
    void skipTime(double seconds);

    /// Interleaved stereo, since audio was started.
    [[nodiscard]] std::span<const float> audio() const;
    [[nodiscard]] const std::vector<std::string>& openedUrls() const;

    [[nodiscard]] const DeviceFacts& facts() const override;
    [[nodiscard]] double deviceTime() const override;
    void openWindow(std::string_view title, PixelSize size) override;
    [[nodiscard]] bool rasterises() const override;
    double beginFrame() override;
    std::optional<HostEvent> pollEvent() override;
    void present() override;
    void startAudio(Mixer& mixer, int sampleRate, int bufferSamples) override;
    void stopAudio() override;
    bool openUrl(const std::string& url) override;
};

}  // namespace vulo
