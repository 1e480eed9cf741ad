/*
 * Stands in for a real machine by moving its own clock on by a set step per frame. beginFrame
 * plays that step's audio, moves the clock and releases the posted events, which pollEvent then
 * hands out in order.
 */
#include "engine/host/test_host.h"

#include <utility>

#include "core/math.h"
#include "engine/audio/mixer.h"
#include "engine/host/detail/gl_window.h"

namespace vulo {

TestHost::TestHost(Options options) : _options(std::move(options)) {}

TestHost::~TestHost() = default;

void TestHost::post(const HostEvent& event) {
    _posted.push_back(event);
}

void TestHost::openWindow(std::string_view title, PixelSize size) {
    _windowSize = size;
    if (!_options.rasterise) return;
    // Override priority makes this win over an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _window = std::make_unique<detail::GlWindow>(title, size, SDL_WINDOW_HIDDEN);
}

double TestHost::beginFrame() {
    if (_window) _window->makeCurrent();
    if (_mixer) _playAudio();
    _time += _frameTime;
    _due.insert(_due.end(), _posted.begin(), _posted.end());
    _posted.clear();
    return _frameTime;
}

std::optional<HostEvent> TestHost::pollEvent() {
    if (_delivered < _due.size()) return _due[_delivered++];
    _due.clear();
    _delivered = 0;
    return std::nullopt;
}

void TestHost::startAudio(Mixer& mixer, int sampleRate, int /*bufferSamples*/) {
    _mixer = &mixer;
    _sampleRate = sampleRate;
}

bool TestHost::openUrl(const std::string& url) {
    _openedUrls.push_back(url);
    return true;
}

void TestHost::_playAudio() {
    _owedAudioFrames += _frameTime * _sampleRate;
    const auto frames = static_cast<std::size_t>(tovrick::math::round(_owedAudioFrames));
    // The rounding remainder carries over, so the audio does not drift from the clock: at 8000 Hz
    // and 1/60 s, 133.33 are owed each time, and three frames give 133, 134 and 133, which is 400.
    _owedAudioFrames -= static_cast<double>(frames);
    if (!_options.recordAudio) return _mixer->skip(frames);
    _audio.resize(_audio.size() + frames * Mixer::CHANNELS);
    _mixer->mix(std::span(_audio).last(frames * Mixer::CHANNELS));
}

}  // namespace vulo
