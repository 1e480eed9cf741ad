#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/files.h"
#include "engine/action/scheduler.h"
#include "engine/action/worker_pool.h"
#include "engine/host/device_facts.h"
#include "engine/host/host_event.h"
#include "engine/render/renderer.h"
#include "engine/types.h"

namespace vulo {

class Host;
class HttpClient;
class Input;
class Mixer;

struct LifecycleCallbacks {
    std::function<void()> suspend;
    std::function<void()> resume;
    /// The program is about to end. Saves that are started here are still written.
    std::function<void()> closing;
};

/// Owns the engine's services and runs the frames. It must outlive everything that it makes.
class Engine {
public:
    /// The nominal length of a frame, in seconds.
    static constexpr double SIMULATION_STEP = 1.0 / 60;

    explicit Engine(Host& host);
    /// Waits for the saves that are under way.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void openWindow(std::string_view title, PixelSize size);
    void startAudio(int sampleRate, int bufferSamples);

    /// Input, completions from workers, seeks and timers, coroutines, offscreen buffers, the render
    /// table. False once the program is to end; pending saves and requests have then completed.
    /// While suspended a frame is only input and completions, and the mixer is silent.
    bool frame();
    /// Runs frames until the program is to end, and gives its exit code.
    int run();
    [[nodiscard]] int exitCode() const { return _exitCode; }

    /// Starts a task that the program cannot do without. An error that ends it goes to the error
    /// handler, and then ends the program with a failure.
    Action startVital(Task task);
    /// Gets every error that escapes from a callback or a coroutine. Without one they are printed.
    void setErrorHandler(std::function<void(const tovrick::Error&)> handler);
    void setLifecycleCallbacks(LifecycleCallbacks callbacks);

    /// Makes a node of any kind.
    template <class T, class... Args>
    [[nodiscard]] std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(scheduler(), std::forward<Args>(args)...);
    }

    [[nodiscard]] Scheduler& scheduler() { return _scheduler; }
    [[nodiscard]] Input& input() { return *_input; }
    [[nodiscard]] Mixer& mixer() { return *_mixer; }
    [[nodiscard]] HttpClient& http() { return *_http; }

    /// The layers of a frame, the lowest first, and the buffers that are rendered before them.
    [[nodiscard]] std::vector<LayerRef>& renderTable() { return _renderTable; }
    [[nodiscard]] std::vector<FrameBufferRef>& offscreenList() { return _offscreenList; }
    [[nodiscard]] RenderStats renderStats() const;
    [[nodiscard]] Image screenshot() const;

    /// Replaces a file on a worker thread. Saves land in the order they were asked for, and `onDone`
    /// runs on the game thread, in a later frame.
    void saveAsync(std::string path, std::string text,
                   std::function<void(const tovrick::WriteResult&)> onDone);
    /// Blocks until every save and request has ended, and runs their completions.
    void finishPendingWork();

    [[nodiscard]] const DeviceFacts& facts() const;
    [[nodiscard]] double deviceTime() const;
    bool openUrl(const std::string& url);
    /// Ends the process as a real fault would.
    [[noreturn]] static void crashNatively();

private:
    enum class Life { Running, Ending, Ended };

    void _runFrame();
    void _handle(const HostEvent& event);
    void _setSuspended(bool suspended);
    void _releaseInput();
    void _runCompletions(WorkerPool& workers, std::size_t count);
    void _draw();
    void _end();

    Task _failIfItThrows(Task task);
    void _fail(const tovrick::Error& error);
    void _report(const tovrick::Error& error) const;
    template <class Function>
    void _guarded(const Function& function) const;

    Host& _host;
    Life _life = Life::Running;
    bool _suspended = false;
    int _exitCode = 0;
    std::function<void(const tovrick::Error&)> _errorHandler;
    LifecycleCallbacks _lifecycle;

    // Anything further down may hold nodes and textures, and so is destroyed before these two.
    Scheduler _scheduler;
    std::unique_ptr<Renderer> _renderer;

    WorkerPool _saves;
    WorkerPool _requests;
    std::unique_ptr<Input> _input;
    std::unique_ptr<Mixer> _mixer;
    std::unique_ptr<HttpClient> _http;
    std::vector<LayerRef> _renderTable;
    std::vector<FrameBufferRef> _offscreenList;
};

}  // namespace vulo
