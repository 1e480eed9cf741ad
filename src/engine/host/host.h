#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/device_facts.h"
#include "engine/host/host_event.h"

namespace vulo {

class Mixer;

/// The engine's one seam to the outside: window, clock, input, device facts and audio device.
class Host {
public:
    virtual ~Host() = default;

    [[nodiscard]] virtual const DeviceFacts& facts() const = 0;
    /// Seconds that run on through a suspend.
    [[nodiscard]] virtual double deviceTime() const = 0;

    /// Throws when there is nothing to draw on.
    virtual void openWindow(std::string_view title, PixelSize size) = 0;
    /// What the window really measures, which a window manager may decide. The picture keeps the size
    /// that was asked for and is fitted into it; events come in the picture's pixels.
    [[nodiscard]] virtual PixelSize windowSize() const = 0;
    /// Takes the window off the screen while the program winds up.
    virtual void hideWindow() = 0;
    /// Whether the window has a current GL context. Without one, frames are walked but not drawn.
    [[nodiscard]] virtual bool rasterises() const = 0;

    /// Waits until the next frame is due, and gives the seconds since the last.
    virtual double beginFrame() = 0;
    /// Sleeps until there is an event, but for no more than a moment.
    virtual void waitForEvent() = 0;
    virtual std::optional<HostEvent> pollEvent() = 0;
    virtual void present() = 0;

    /// The mixer is asked for samples until `stopAudio`.
    virtual void startAudio(Mixer& mixer, int sampleRate, int bufferSamples) = 0;
    virtual void stopAudio() = 0;

    /// False where there is no browser to open.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace vulo
