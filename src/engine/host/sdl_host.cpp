/*
 * Runs the engine on SDL: the constructor connects to the display, gathers the facts and takes the
 * folder lock, and openWindow then makes the window that present and the vsync setting need. Each
 * frame, beginFrame sleeps until the pacer's due time and passes the elapsed time to the audio,
 * while pollEvent turns SDL's events into the engine's. The pacer runs on the clock that stops
 * during sleep, so a suspend does not lengthen a frame.
 */
#include "engine/host/sdl_host.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "core/files.h"
#include "engine/host/desktop_facts.h"
#include "engine/host/detail/sdl_audio.h"
#include "engine/host/detail/sdl_desktop.h"
#include "engine/host/detail/sdl_events.h"
#include "engine/host/folder_lock.h"

namespace vulo {
namespace {

using Seconds = std::chrono::duration<double>;

/// How long the completion of a save may have to wait while the game is suspended.
constexpr int IDLE_MILLISECONDS = 250;

/// Stands still while the computer sleeps.
double awakeTime() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Runs on while it sleeps.
double timeSinceBoot() {
    timespec time{};
    ::clock_gettime(CLOCK_BOOTTIME, &time);
    return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

/// A covered window may have had no vsync, and another screen has its own rate.
bool mayChangeVsync(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    const Uint8 change = event.window.event;
    return change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED ||
           change == SDL_WINDOWEVENT_DISPLAY_CHANGED;
}

}  // namespace

SdlHost::SdlHost(const AppIdentity& app, const DesktopOptions& options)
    : _video(detail::connectToDisplay(app)),
      _facts(systemFacts(app, options)),
      // Taken before anything in the folder is read, and before a window opens.
      _documentsLock(_facts.documentDirectory
                         ? std::make_unique<FolderLock>(*_facts.documentDirectory, app.displayName)
                         : nullptr),
      _fullscreen(options.fullscreen),
      _launchTime(timeSinceBoot()),
      _events(std::make_unique<detail::SdlEvents>()) {
    detail::addDesktopFacts(_facts, options);
}

// Defined here because unique_ptr must see the whole types to delete them, and the header only
// declares them. Members go in reverse order, so audio and window end before the display
// connection.
SdlHost::~SdlHost() = default;

double SdlHost::deviceTime() const {
    return timeSinceBoot() - _launchTime;
}

void SdlHost::openWindow(std::string_view title, PixelSize size) {
    _window =
        std::make_unique<detail::GlWindow>(title, size, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _events->setSizes(size, _window->size());
    _tryVsync();

    const std::string icon = _facts.resourceDirectory + "/images/icon.png";
    if (tovrick::fileExists(icon)) detail::setIcon(*_window, icon);
}

PixelSize SdlHost::windowSize() const {
    return _window ? _window->size() : PixelSize{};
}

void SdlHost::hideWindow() {
    if (_window) SDL_HideWindow(_window->handle());
}

double SdlHost::beginFrame() {
    // A due time in the past gives a negative wait, which returns at once. The clock is read again
    // afterwards, so that oversleeping counts in the frame's time.
    std::this_thread::sleep_for(Seconds(_pacer.due() - awakeTime()));
    const double dt = _pacer.startFrame(awakeTime());
    if (_audio) _audio->passTime(dt);
    return dt;
}

void SdlHost::waitForEvent() {
    // Given null, SDL leaves the event in its queue for pollEvent.
    SDL_WaitEventTimeout(nullptr, IDLE_MILLISECONDS);
}

std::optional<HostEvent> SdlHost::pollEvent() {
    std::optional<HostEvent> event = _events->take();
    // What is already translated goes out first. An SDL event may yield nothing, so reading goes
    // on until one does or SDL's queue is empty.
    for (SDL_Event raw; !event && SDL_PollEvent(&raw); event = _events->take()) {
        if (_window && mayChangeVsync(raw)) _tryVsync();
        _events->add(raw);
    }
    return event;
}

void SdlHost::present() {
    SDL_GL_SwapWindow(_window->handle());
}

void SdlHost::startAudio(Mixer& mixer, int sampleRate, int bufferSamples) {
    _audio = std::make_unique<detail::SdlAudio>(mixer, sampleRate, bufferSamples);
}

void SdlHost::stopAudio() {
    _audio.reset();
}

bool SdlHost::openUrl(const std::string& url) {
    return detail::openInBrowser(url);
}

void SdlHost::_tryVsync() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window->handle()), &mode);
    // Where SDL refuses vsync or knows no refresh rate, this is 0 and the pacer holds the frame
    // rate itself.
    _pacer.expectVsync(SDL_GL_SetSwapInterval(1) == 0 ? mode.refresh_rate : 0);
}

}  // namespace vulo
