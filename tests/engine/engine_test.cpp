/*
 * Runs a whole engine over a test host, frame by frame, and checks what reaches the game and in
 * what order. Errors, lifecycle callbacks and test callbacks append text to one shared list, so
 * one comparison covers both the events and their order. Posted events take effect when the next
 * frame runs. Saves are checked through the files they leave in a temporary folder.
 */
#include "engine/engine.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/host/test_host.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "engine/scene/viewport.h"
#include "support/matchers.h"
#include "support/paths.h"
#include "support/wait.h"

namespace vulo {
namespace {

using namespace tovrick::test;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using tovrick::Error;
using tovrick::readFile;
using tovrick::WriteResult;

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine.setErrorHandler([this](const Error& error) { notes.emplace_back(error.what()); });
        engine.setLifecycleCallbacks({.suspend = noting("suspend"), .resume = noting("resume")});
        engine.openWindow("test", {100, 100});
    }

    std::function<void()> noting(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    // Clears the notes before the frame, so the returned copy holds what this one frame added. The
    // frame's own result is dropped.
    std::vector<std::string> notesOfFrame(std::initializer_list<HostEvent> events = {}) {
        notes.clear();
        for (const HostEvent& event : events) host.post(event);
        engine.frame();
        return notes;
    }
    void whenDrawing(std::function<void()> callback) {
        const auto prop = engine.make<Prop>();
        prop->onDraw = std::move(callback);
        const auto viewport = std::make_shared<Viewport>(Viewport{.area = {0, 0, 100, 100}, .scale = {1, 1}});
        engine.renderTable().emplace_back(engine.make<Layer>("layer", viewport))->insertProp(prop);
    }

    // Never finishes by itself. Steps are in seconds and noted in rounded milliseconds, so a
    // sixtieth of a second gives "step 17 ms".
    Task noteSteps() {
        for (;;) {
            const double dt = co_await nextFrame();
            notes.push_back(fmt::format("step {:.0f} ms", dt * 1000));
        }
    }
    static Task failAfter(int frames) {
        for (int i = 0; i < frames; ++i) co_await nextFrame();
        throw Error("vital");
    }

    // Members are destroyed in reverse order, so the engine goes first, while the host, the notes
    // its callbacks write to and the folder its saves go to still exist.
    TempDir folder;
    CapturedLog log;
    std::vector<std::string> notes;
    TestHost host{{}};
    Engine engine{host};
};

// The key callback sets a timer of 0 during input, ahead of the same frame's timers, yet that
// timer has to wait for the next frame.
TEST_F(EngineTest, AFrameIsInputThenTimersThenCoroutinesThenDrawing) {
    whenDrawing(noting("draw"));
    engine.scheduler().start(noteSteps());
    engine.scheduler().timer(0, noting("timer"));
    engine.input().setCallbacks({.key = [&](const KeyEvent&) {
        notes.emplace_back("key");
        engine.scheduler().timer(0, noting("the key's timer"));
    }});
    host.setFrameTime(0.05);
    EXPECT_THAT(notesOfFrame({KeyEvent{'a', true}}), ElementsAre("key", "timer", "step 50 ms", "draw"));
    EXPECT_THAT(notesOfFrame(), ElementsAre("the key's timer", "step 50 ms", "draw"));
}

// Three frames of 100 s bring the device clock to 300. The resumed frame steps by only 17 ms, so
// the timer set for 1 s has not fired by the end. Doubled suspend and resume events are reported
// once.
TEST_F(EngineTest, OnlyTheDeviceClockRunsWhileSuspended) {
    whenDrawing(noting("draw"));
    engine.scheduler().start(noteSteps());
    engine.scheduler().timer(1, noting("timer"));
    host.setFrameTime(100);
    EXPECT_THAT(notesOfFrame({SuspendEvent{}, SuspendEvent{}}), ElementsAre("suspend"));
    EXPECT_THAT(notesOfFrame(), IsEmpty());
    EXPECT_THAT(notesOfFrame({ResumeEvent{}, ResumeEvent{}}), ElementsAre("resume", "step 17 ms", "draw"));
    EXPECT_EQ(engine.deviceTime(), 300);
}

// The second press of a held key goes unreported. Losing focus cancels touch 4, so its later Move
// and Up are swallowed, while a new Down with the same number starts afresh.
TEST_F(EngineTest, LosingFocusLetsGoOfKeysAndCancelsTouches) {
    using enum TouchEvent::Phase;
    std::vector<TouchEvent::Phase> phases;
    engine.input().setCallbacks({.touch = [&](const TouchEvent& event) { phases.push_back(event.phase); },
                                 .key = [&](const KeyEvent&) { notes.emplace_back("key"); }});
    EXPECT_THAT(notesOfFrame({KeyEvent{'a', true}, KeyEvent{'a', true}, TouchEvent{Down, 4}}),
                ElementsAre("key"));
    EXPECT_TRUE(engine.input().keyDown('a'));

    notesOfFrame({FocusLostEvent{}, TouchEvent{Move, 4}, TouchEvent{Up, 4}});
    EXPECT_FALSE(engine.input().keyDown('a'));
    EXPECT_THAT(engine.input().touches(), IsEmpty());
    notesOfFrame({TouchEvent{Down, 4}, TouchEvent{Up, 4}});
    EXPECT_THAT(phases, ElementsAre(Down, Cancel, Down, Up));
}

// Save 0 writes 220,000 spaces before its digit and save 11 writes none, so saves run side by side
// would tend to finish in the wrong order and leave another number in the file.
TEST_F(EngineTest, SavesLandInOrderAndCompleteOnTheGameThread) {
    std::vector<int> completed;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 12; ++i) {
        // The early ones take longest.
        engine.saveAsync(folder / "save", std::string((11 - i) * 20'000, ' ') + std::to_string(i),
                         [&, i](const WriteResult& result) {
                             if (result) completed.push_back(i);
                             threads.push_back(std::this_thread::get_id());
                         });
    }
    ASSERT_TRUE(eventually([&] { return engine.frame() && threads.size() == 12; }));
    EXPECT_THAT(completed, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(threads, Each(std::this_thread::get_id()));
    EXPECT_EQ(readFile(folder / "save"), "11");
}

// The out_of_range reaches the handler as an Error with its text kept. When the handler itself
// throws, both its error and the original one go to the log.
TEST_F(EngineTest, ErrorsInCallbacksAreHandledAndPlayGoesOn) {
    engine.saveAsync(folder / "missing/save", "", [](const WriteResult& result) {
        if (!result) throw Error("save");
    });
    engine.finishPendingWork();
    EXPECT_THAT(notes, ElementsAre("save"));

    engine.input().setCallbacks({.key = [](const KeyEvent&) { throw std::out_of_range("key"); },
                                 .back = []() -> bool { throw Error("back"); }});
    engine.scheduler().timer(0, [] { throw Error("timer"); });
    EXPECT_THAT(notesOfFrame({KeyEvent{}, BackEvent{}}), ElementsAre("key", "back", "timer"));

    engine.setErrorHandler([](const Error&) { throw Error("handler"); });
    notesOfFrame({KeyEvent{}});
    EXPECT_THAT(log.lines, testing::AllOf(HasLine("handler"), HasLine("key")));
    EXPECT_TRUE(engine.frame());
}

// The second save is queued by the completion of the first, after closing has begun, and run() may
// return only once that chain is done. The suspend shows that a suspended engine closes too.
TEST_F(EngineTest, ClosingWritesEverySaveFirst) {
    engine.setLifecycleCallbacks({.closing = [&] {
        engine.saveAsync(folder / "first", "1",
                         [&](const auto&) { engine.saveAsync(folder / "second", "2", {}); });
    }});
    host.post(SuspendEvent{});
    host.post(CloseEvent{});
    EXPECT_EQ(engine.run(), 0);
    EXPECT_EQ(readFile(folder / "second"), "2");
}

// True from the callback means that the press was used. Only the first press gets it, so the
// second makes frame() return false.
TEST_F(EngineTest, ABackPressThatTheGameDeclinesCloses) {
    int presses = 0;
    engine.input().setCallbacks({.back = [&] { return ++presses == 1; }});
    host.post(BackEvent{});
    EXPECT_TRUE(engine.frame());
    host.post(BackEvent{});
    EXPECT_FALSE(engine.frame());
}

// The report is itself an asynchronous save started by the error handler, so run() has to finish
// it before returning 1.
TEST_F(EngineTest, AVitalErrorEndsTheProgramOnceItsReportIsOut) {
    for (const int frames : {0, 2}) {
        SCOPED_TRACE(frames);
        Engine failing(host);
        const std::string report = folder / std::to_string(frames);
        failing.setErrorHandler([&](const Error& error) { failing.saveAsync(report, error.what(), {}); });
        failing.startVital(failAfter(frames));
        EXPECT_EQ(failing.run(), 1);
        EXPECT_EQ(readFile(report), "vital");
        EXPECT_THAT(log.lines, HasLine("Fatal error: vital"));
    }
}

TEST_F(EngineTest, DroppingTheEngineWritesItsSavesWithoutCallingBack) {
    // The temporary engine is destroyed at the end of this statement, so the save has to be on
    // disk by then, without a frame having run.
    Engine(host).saveAsync(folder / "save", "text", [&](const auto&) { notes.emplace_back("called"); });
    EXPECT_EQ(readFile(folder / "save"), "text");
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace vulo
