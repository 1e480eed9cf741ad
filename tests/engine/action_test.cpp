/*
 * Tests the scheduler that runs timers, tweens, loops and coroutine tasks frame by frame, and the
 * curve that interpolates between keys. The fixture drives its scheduler with fixed steps, while
 * callbacks and coroutines append to notes and uncaught errors go to errors. The order of those
 * entries is what most tests check: which callback runs, in which frame, and before which other.
 * Shared pointers passed into tasks show through their use count when a task's frame is destroyed.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/action/curve.h"
#include "engine/action/loop_timer.h"
#include "engine/action/scheduler.h"

namespace vulo {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double STEP = 1.0 / 60;

class Actions : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) scheduler.update(STEP);
    }
    std::function<void()> noting(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Never ends by itself. The first note is made before the first wait, so it shows when the
    // task was started and not only when it was resumed.
    Task noteEveryFrame(std::string text) {
        for (;;) {
            notes.push_back(text);
            co_await nextFrame();
        }
    }
    // Takes a pointer because the tests assign the awaited handle after starting this task. The
    // initial wait for a frame gives them time to do so before the handle is read.
    Task noteAfter(const Action* action, std::string text) {
        co_await nextFrame();
        co_await *action;
        notes.push_back(text);
    }
    // With a count of zero it ends without suspending at all, which awaitEmptyTasks makes use of.
    static Task waitFrames(int count) {
        for (int i = 0; i < count; ++i) co_await nextFrame();
    }
    static Task callNextFrame(std::function<void()> function) {
        co_await nextFrame();
        function();
    }
    // The unnamed pointer is never read; as a parameter it lives in the coroutine's frame and is
    // released with it.
    Task noteAfterTask(Task task, std::shared_ptr<int> /*held*/ = {}) {
        co_await std::move(task);
        notes.emplace_back("went on");
    }
    Task noteErrorOf(Task task) {
        try {
            co_await std::move(task);
        } catch (const tovrick::Error& error) {
            notes.emplace_back(error.what());
        }
    }
    static Task awaitEmptyTasks(int count) {
        for (int i = 0; i < count; ++i) co_await waitFrames(0);
        co_await Task();
        co_await Action();
    }

    std::vector<std::string> notes;
    std::vector<std::string> errors;
    // Declared last so that it is destroyed first: its callbacks write to the two vectors above.
    Scheduler scheduler{[this](const tovrick::Error& error) { errors.emplace_back(error.what()); }};
};

TEST_F(Actions, TimersEndInTheFrameInWhichTheirTimeIsUp) {
    const struct {
        double seconds;
        int frames;
    } cases[] = {{0, 1}, {0.001, 1}, {0.1, 6}, {0.101, 7}, {0.4, 24}, {1, 60}, {1800, 108'000}};
    for (const auto& [seconds, count] : cases) {
        SCOPED_TRACE(seconds);
        notes.clear();
        scheduler.timer(seconds, noting("end")).onStop(noting("stop"));
        frames(count - 1);
        EXPECT_THAT(notes, IsEmpty());
        frames(1);
        EXPECT_THAT(notes, ElementsAre("end", "stop"));
    }
}

TEST_F(Actions, TweensEndOnExactlyOne) {
    std::vector<double> shares;
    const auto keep = [&](double share) { shares.push_back(share); };
    // A tween without duration reports 1 within the call itself and is over on return.
    EXPECT_FALSE(scheduler.tween(0, keep).isActive());
    scheduler.tween(2.5 * STEP, keep);
    frames(5);
    // The steps are 1 / 2.5 = 0.4 and 0.8; the third would be 1.2 and is held to 1. The two
    // further frames add nothing.
    EXPECT_THAT(shares, ElementsAre(1, DoubleEq(0.4), DoubleEq(0.8), 1));
}

TEST_F(Actions, StopRunsOnlyTheStopCallbackAndCancelRunsNone) {
    const Action stopped = scheduler.timer(0, noting("end"));
    const Action cancelled = scheduler.timer(0, noting("end"));
    // An action keeps a single stop callback, so the second one replaces this one.
    stopped.onStop(noting("replaced"));
    stopped.onStop(noting("stopped"));
    cancelled.onStop(noting("cancelled"));
    stopped.stop();
    // Stopping twice has to run the callback only once.
    stopped.stop();
    cancelled.cancel();
    frames(2);
    // The action is over by now, so the callback is run at once instead of being kept for an end
    // that has passed.
    stopped.onStop(noting("late"));
    EXPECT_THAT(notes, ElementsAre("stopped", "late"));
}

TEST_F(Actions, CoroutinesStartAtOnceAndThenFollowTheTimers) {
    scheduler.start(noteEveryFrame("a"));
    scheduler.start(noteEveryFrame("b"));
    scheduler.timer(0, noting("timer"));
    frames(1);
    // Within a frame the timers come before the coroutines, although this timer was created last.
    EXPECT_THAT(notes, ElementsAre("a", "b", "timer", "a", "b"));
}

TEST_F(Actions, WhatStartsDuringAFrameWaitsForTheNext) {
    scheduler.timer(0, [&] { scheduler.start(noteEveryFrame("from timer")); });
    // Marks the start of the frame ahead of update, so whatever is started from here on, as by
    // input, already belongs to this frame and first advances in the next one.
    scheduler.beginFrame();
    scheduler.start(noteEveryFrame("from input"));
    scheduler.timer(0, noting("timer"));
    scheduler.update(STEP);
    EXPECT_THAT(notes, ElementsAre("from input", "from timer"));
    notes.clear();
    frames(1);
    EXPECT_THAT(notes, ElementsAre("timer", "from input", "from timer"));
}

TEST_F(Actions, WaitersGoOnInTheFrameInWhichTheirActionEnds) {
    // The handles are still empty when the tasks that wait for them are started. The chain is also
    // built against its order of completion, so the scheduler cannot succeed with a single pass in
    // order of creation.
    Action second, third, timer;
    scheduler.start(noteAfter(&second, "first"));
    second = scheduler.start(noteAfter(&third, "second"));
    third = scheduler.start(noteAfter(&timer, "third"));
    timer = scheduler.timer(3 * STEP);
    frames(2);
    EXPECT_THAT(notes, IsEmpty());
    frames(1);
    EXPECT_THAT(notes, ElementsAre("third", "second", "first"));
}

TEST_F(Actions, NestedTasksThatDoNotWaitCostNeitherFramesNorStack) {
    // Everything here completes without suspending, so start returns a finished action. The large
    // count would overflow the stack if each finished inner task resumed its caller by a nested
    // call.
    EXPECT_FALSE(scheduler.start(awaitEmptyTasks(200'000)).isActive());
    EXPECT_FALSE(scheduler.start(Task()).isActive());
}

TEST_F(Actions, StoppingATaskDropsAllThatItHoldsAtOnce) {
    auto held = std::make_shared<int>();
    const Action action = scheduler.start(noteAfterTask(noteAfterTask(waitFrames(1), held), held));
    action.stop();
    // Both nested tasks held a copy. Only the local one is left directly after stop, without
    // waiting for a frame.
    EXPECT_EQ(held.use_count(), 1);
    frames(2);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Actions, ATaskThatDestroysItsOwnerGoesNoFurther) {
    auto held = std::make_shared<int>();
    auto owner = std::make_unique<ActionScope>();
    // Resetting the owner ends the very task that is running the reset. The task may neither go on
    // to its note nor report a stop, and its frame must still be freed.
    owner->add(scheduler.start(noteAfterTask(callNextFrame([&] { owner.reset(); }), held)))
        .onStop(noting("stop"));
    frames(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Actions, CallbacksMayStopTheirOwnActionAndDropItsHandle) {
    auto tween = std::make_unique<Action>();
    *tween = scheduler.tween(1, [&, text = std::string(40, 'x')](double) {
        tween->stop();
        notes.push_back(text.substr(0, 1));
    });
    tween->onStop([&] { tween.reset(); });

    Action victim;
    scheduler.timer(0, [&] {
        victim.cancel();
        // The many new timers can make the scheduler's storage grow while it is going through its
        // timers. The victim, due in the same frame, must still not run.
        for (int i = 0; i < 100; ++i) scheduler.timer(1);
    });
    victim = scheduler.timer(0, noting("victim"));
    frames(3);
    EXPECT_THAT(notes, ElementsAre("x"));
}

TEST_F(Actions, AnErrorEndsOnlyItsOwnAction) {
    // The variadic lambda fits callbacks without an argument as well as those that receive a
    // share.
    const auto failing = [](const char* text) { return [text](auto...) { throw tovrick::Error(text); }; };
    scheduler.timer(0, failing("timer")).onStop(failing("stop"));
    scheduler.tween(1, failing("tween"));
    const Action task = scheduler.start(noteAfterTask(callNextFrame(failing("task"))));
    scheduler.start(noteErrorOf(callNextFrame(failing("caught"))));
    scheduler.start(noteAfter(&task, "waiter"));
    frames(3);
    // The stop callback still runs after the end callback has thrown, so one timer reports two
    // errors. The "caught" error is absent because the awaiting task handled it.
    EXPECT_THAT(errors, ElementsAre("timer", "stop", "tween", "task"));
    // A failed task counts as ended, so the waiter goes on. There is no "went on", because the
    // error passed through the task awaiting it.
    EXPECT_THAT(notes, ElementsAre("caught", "waiter"));
}

TEST_F(Actions, HandlesOutliveTheirScheduler) {
    auto held = std::make_shared<int>();
    std::optional<Scheduler> brief(std::in_place, [](const tovrick::Error&) {});
    ActionScope scope;
    const Action task = scope.add(brief->start(noteAfterTask(waitFrames(1), held)));
    const Action timer = brief->timer(1, [held] {});
    timer.onStop(noting("stop"));
    // Destroying the scheduler runs no stop callback, and the later calls of stop through the
    // surviving handles do not run it either.
    brief.reset();
    task.stop();
    timer.stop();
    EXPECT_FALSE(task.isActive() || timer.isActive());
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Actions, LoopTimersGoRoundTheirSpanFromTheStartUntilTheyStop) {
    std::vector<double> times;
    {
        LoopTimer timer(scheduler, 1);
        timer.onTime([&](double time) { times.push_back(time); });
        scheduler.update(0.25);
        timer.start();
        for (int i = 0; i < 5; ++i) scheduler.update(0.25);
        timer.start();
        // A step longer than the span wraps around: 2.5 in a span of 1 gives 0.5.
        scheduler.update(2.5);
        timer.stop();
        scheduler.update(0.25);
        EXPECT_FALSE(timer.isRunning());
        timer.start();
        EXPECT_TRUE(timer.isRunning());
    }
    // Comes after the timer's destruction. A loop that was still registered would add another time
    // to the list.
    scheduler.update(0.25);
    EXPECT_THAT(times, ElementsAre(0, 0.25, 0.5, 0.75, 0, 0.25, 0, 0.5, 0, 0));
    // A loop needs a span above zero, or there would be nothing to go round.
    EXPECT_THROW(scheduler.loop(0, {}), tovrick::Error);
}

TEST(Curve, EasesFromKeyToKeyAndHoldsBeyondThem) {
    // A key's ease governs the stretch that begins at it. Linear gives 12.5 at 1.25, Flat holds 20
    // until just before 3, and Smooth at 3.5 has a share of 0.25, eased to 0.15625, which times 8
    // is 1.25. Of two keys at time 5 the later one counts from there on.
    const Curve curve({{1, 10, Ease::Linear}, {2, 20, Ease::Flat}, {3, 0, Ease::Smooth}, {5, 8}, {5, 9}});
    const struct {
        double time, value;
    } cases[] = {{0, 10}, {1.25, 12.5}, {2, 20}, {2.99, 20}, {3, 0}, {3.5, 1.25}, {4, 4}, {5, 9}, {6, 9}};
    for (const auto& [time, value] : cases) EXPECT_DOUBLE_EQ(curve.valueAt(time), value) << time;
    EXPECT_THROW(Curve({{2, 0}, {1, 0}}), tovrick::Error);
}

}  // namespace
}  // namespace vulo
