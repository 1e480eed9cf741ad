/*
 * Ties the host, the scheduler, the workers, input, audio and drawing together into one loop. A
 * frame takes in events, runs completions that were ready when it began, updates the tasks and
 * then draws. The life goes from Running through Ending to Ended, and the closing work is done on
 * the way. Ordinary errors are reported and the loop goes on, while those from drawing or from a
 * vital task end it with a failure code.
 */
#include "engine/engine.h"

#include <csignal>
#include <cstdlib>
#include <variant>

#include "core/log.h"
#include "engine/audio/mixer.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/net/http_client.h"

namespace vulo {
namespace {

using tovrick::Error;

/// One, so that saves land in order.
constexpr std::size_t SAVE_THREADS = 1;
constexpr std::size_t REQUEST_THREADS = 4;

// Joins lambdas into one object with all their call operators, so that std::visit can choose among
// them by type.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

Engine::Engine(Host& host)
    : _host(host),
      _scheduler([this](const Error& error) { _report(error); }),
      _saves(SAVE_THREADS),
      _requests(REQUEST_THREADS),
      _input(std::make_unique<Input>()),
      _mixer(std::make_unique<Mixer>()),
      _http(std::make_unique<HttpClient>(_requests, host.facts().certificateFile)) {}

Engine::~Engine() {
    // The host was given a reference to the mixer, which is destroyed with the other members after
    // this body.
    _host.stopAudio();
    _scheduler.cancelAll();
}

void Engine::openWindow(std::string_view title, PixelSize size) {
    if (_renderer) throw Error("The window is open already");
    _host.openWindow(title, size);
    // Stays null until a window is opened. The engine also runs without one: frames are then not
    // drawn, and the statistics are empty.
    _renderer =
        std::make_unique<Renderer>(size, _host.rasterises(), [this](const Error& error) { _report(error); });
}

void Engine::startAudio(int sampleRate, int bufferSamples) {
    _host.stopAudio();
    _mixer->setSampleRate(sampleRate);
    _host.startAudio(*_mixer, sampleRate, bufferSamples);
}

bool Engine::frame() {
    if (_life == Life::Running) _runFrame();
    // Not an else, so a frame that asks for the end also carries it out, before the caller sees
    // false.
    if (_life == Life::Ending) _end();
    return _life == Life::Running;
}

int Engine::run() {
    while (frame()) {
    }
    return exitCode();
}

Action Engine::startVital(Task task) {
    return _scheduler.start(_failIfItThrows(std::move(task)));
}

void Engine::setErrorHandler(std::function<void(const Error&)> handler) {
    _errorHandler = std::move(handler);
}

void Engine::setLifecycleCallbacks(LifecycleCallbacks callbacks) {
    _lifecycle = std::move(callbacks);
}

RenderStats Engine::renderStats() const {
    return _renderer ? _renderer->stats() : RenderStats{};
}

Image Engine::screenshot() const {
    if (!_renderer) throw Error("There is no window to take a screenshot of");
    return _renderer->screenshot();
}

void Engine::saveAsync(std::string path, std::string text,
                       std::function<void(const tovrick::WriteResult&)> onDone) {
    // The lambda owns both strings, since it runs on a worker when this call may long have
    // returned.
    _saves.post<tovrick::WriteResult>(
        [path = std::move(path), text = std::move(text)] { return tovrick::writeStringToFile(path, text); },
        std::move(onDone));
}

void Engine::finishPendingWork() {
    // A completion may start more: a failed save, for one, is reported.
    for (;;) {
        _saves.waitUntilIdle();
        _requests.waitUntilIdle();
        const std::size_t saves = _saves.finishedCount();
        const std::size_t requests = _requests.finishedCount();
        // Say two saves are done, and the completion of one starts another. The first round runs
        // two completions, the second waits for the new save and runs its completion, and the
        // third finds nothing and returns.
        if (saves + requests == 0) return;
        _runCompletions(_saves, saves);
        _runCompletions(_requests, requests);
    }
}

const DeviceFacts& Engine::facts() const {
    return _host.facts();
}

double Engine::deviceTime() const {
    return _host.deviceTime();
}

bool Engine::openUrl(const std::string& url) {
    return _host.openUrl(url);
}

void Engine::crashNatively() {
    std::raise(SIGSEGV);
    std::abort();
}

void Engine::_runFrame() {
    const bool wasSuspended = _suspended;
    // Sleeps until something happens, instead of spinning while there is nothing to update or
    // draw.
    if (wasSuspended) _host.waitForEvent();
    const double dt = _host.beginFrame();
    // Counted now, so that nothing that this frame starts also completes in it.
    const std::size_t saves = _saves.finishedCount();
    const std::size_t requests = _requests.finishedCount();

    _scheduler.beginFrame();
    while (const auto event = _host.pollEvent()) _guarded([&] { _handle(*event); });
    _runCompletions(_saves, saves);
    _runCompletions(_requests, requests);
    // Completions still run while suspended, but tasks and drawing rest.
    if (_suspended || _life != Life::Running) return;

    // After a suspension dt could cover all the time away, so the tasks get a single step instead.
    _scheduler.update(wasSuspended ? SIMULATION_STEP : dt);
    // The update may have ended the life, for example when a vital task failed, so it is checked
    // once more.
    if (_renderer && _life == Life::Running) _draw();
}

void Engine::_handle(const HostEvent& event) {
    // Where a lambda names the event's type it is preferred to the generic one, which takes
    // whatever is left as input.
    std::visit(Overloaded{
                   [this](BackEvent) {
                       if (!_input->offerBack()) _life = Life::Ending;
                   },
                   [this](SuspendEvent) { _setSuspended(true); },
                   [this](ResumeEvent) { _setSuspended(false); },
                   [this](FocusLostEvent) { _releaseInput(); },
                   [this](CloseEvent) { _life = Life::Ending; },
                   [this](const auto& input) { _input->handle(input); },
               },
               event);
}

void Engine::_setSuspended(bool suspended) {
    // A repeated event changes nothing and stops here, so suspend and resume callbacks alternate.
    if (std::exchange(_suspended, suspended) == suspended) return;
    _mixer->setPaused(suspended);
    if (suspended) _releaseInput();
    if (const auto& callback = suspended ? _lifecycle.suspend : _lifecycle.resume) callback();
}

void Engine::_releaseInput() {
    _input->releaseKeys();
    while (!_input->touches().empty()) {
        // A copy, as handling the event may change the list it comes from. The loop ends only if
        // handling a Cancel removes the touch, even when a handler throws.
        TouchEvent touch = _input->touches().front();
        touch.phase = TouchEvent::Phase::Cancel;
        _guarded([&] { _input->handle(touch); });
    }
}

void Engine::_runCompletions(WorkerPool& workers, std::size_t count) {
    for (; count > 0; --count) {
        // Guarded one by one, so that an error in one completion does not keep the rest from
        // running.
        if (const auto completion = workers.takeCompletion()) _guarded(completion);
    }
}

void Engine::_draw() {
    try {
        _renderer->setWindowSize(_host.windowSize());
        _renderer->render(_offscreenList, _renderTable);
        _host.present();
    } catch (...) {
        // It would come back in every frame, behind a frozen picture.
        _fail(Error::current());
    }
}

void Engine::_end() {
    // Set first, so that a closing callback that calls frame() gets false and does not start the
    // end again.
    _life = Life::Ended;
    _mixer->setPaused(true);
    _host.hideWindow();
    // Comes before the pending work is finished, so that saves started by the callback are still
    // written.
    if (_lifecycle.closing) _guarded(_lifecycle.closing);
    finishPendingWork();
}

// Takes the task by value, which keeps it in this coroutine's own frame for as long as it is
// awaited.
Task Engine::_failIfItThrows(Task task) {
    try {
        co_await std::move(task);
    } catch (...) {
        _fail(Error::current());
    }
}

void Engine::_fail(const Error& error) {
    _report(error);
    tovrick::print(fmt::format("Fatal error: {}", error.what()));
    _exitCode = EXIT_FAILURE;
    // A failure while the engine is closing still sets the exit code, but does not send it back to
    // Ending.
    if (_life == Life::Running) _life = Life::Ending;
}

void Engine::_report(const Error& error) const {
    try {
        // A handler that returns has dealt with the error, and nothing is printed. If it throws,
        // its own failure is printed and then the original error as well.
        if (_errorHandler) return _errorHandler(error);
    } catch (...) {
        tovrick::print(fmt::format("The error handler failed: {}", Error::current().what()));
    }
    tovrick::print(error.standardTrace());
}

// For callbacks whose errors should not stop the loop: they are reported, and the caller carries
// on.
template <class Function>
void Engine::_guarded(const Function& function) const {
    try {
        function();
    } catch (...) {
        _report(Error::current());
    }
}

}  // namespace vulo
