#pragma once

#include <memory>

#include "engine/host/desktop_options.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/host.h"

namespace vulo {
namespace detail {
class GlWindow;
class SdlAudio;
class SdlEvents;
class SdlSubsystem;
}  // namespace detail

class FolderLock;

/// The desktop host. Minimising the window suspends; closing it, SIGINT and SIGTERM close.
/// The window's icon is "images/icon.png" in the resources. It holds the documents folder against
/// other copies for as long as it lives.
class SdlHost final : public Host {
public:
    /// Throws when there is no display, or when the documents folder's lock refuses it (`FolderLock`).
    SdlHost(const AppIdentity& app, const DesktopOptions& options);
    ~SdlHost() override;

    [[nodiscard]] const DeviceFacts& facts() const override { return _facts; }
    [[nodiscard]] double deviceTime() const override;
    void openWindow(std::string_view title, PixelSize size) override;
    [[nodiscard]] PixelSize windowSize() const override;
    void hideWindow() override;
    [[nodiscard]] bool rasterises() const override { return true; }
    double beginFrame() override;
    void waitForEvent() override;
    std::optional<HostEvent> pollEvent() override;
    void present() override;
    void startAudio(Mixer& mixer, int sampleRate, int bufferSamples) override;
    void stopAudio() override;
    bool openUrl(const std::string& url) override;

private:
    void _tryVsync();

    std::unique_ptr<detail::SdlSubsystem> _video;
    DeviceFacts _facts;
    std::unique_ptr<FolderLock> _documentsLock;
    bool _fullscreen;
    double _launchTime;
    FramePacer _pacer;
    std::unique_ptr<detail::SdlEvents> _events;
    std::unique_ptr<detail::GlWindow> _window;
    std::unique_ptr<detail::SdlAudio> _audio;
};

}  // namespace vulo
