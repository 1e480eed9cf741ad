/*
 * Keeps the running actions in two lists and advances them frame by frame. Starting one adds its
 * state to a list and returns a handle that shares it. An update opens the frame if need be,
 * advances the timers once, then goes over the coroutines until none has anything left to do.
 * States that have ended leave their list after a pass.
 */
#include "engine/action/scheduler.h"

#include "engine/action/detail/coroutine.h"
#include "engine/action/detail/timer.h"

namespace vulo {
namespace {

using detail::ActionState;
using detail::Loop;
using detail::Timer;

/// Says whether any of them had something to do.
bool advanceAll(std::vector<std::shared_ptr<ActionState>>& states) {
    bool advanced = false;
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows as actions start others.
    for (std::size_t i = 0; i < states.size(); ++i) advanced |= states[i]->advance();
    // Left until after the loop, since erasing within it would shift the indices.
    std::erase_if(states, [](const auto& state) { return !state->isActive(); });
    return advanced;
}

}  // namespace

Scheduler::Scheduler(ErrorHandler onError) : _context(std::make_unique<detail::ActionContext>()) {
    _context->onError = std::move(onError);
}

Scheduler::~Scheduler() {
    // The states refer to the context, so they have to end while it still exists.
    cancelAll();
}

Action Scheduler::start(Task task) {
    const auto coroutine = std::make_shared<detail::Coroutine>(*_context, std::move(task));
    _coroutines.push_back(coroutine);
    // Listed before it runs, so that a `cancelAll` from inside the task reaches it too.
    coroutine->advance();
    return Action(coroutine);
}

Action Scheduler::timer(double seconds, std::function<void()> onEnd) {
    _timers.push_back(std::make_shared<Timer>(*_context, seconds, Timer::Callbacks{.end = std::move(onEnd)}));
    return Action(_timers.back());
}

Action Scheduler::tween(double seconds, std::function<void(double share)> apply) {
    if (seconds <= 0) {
        apply(1);
        return {};
    }
    _timers.push_back(
        std::make_shared<Timer>(*_context, seconds, Timer::Callbacks{.progress = std::move(apply)}));
    return Action(_timers.back());
}

Action Scheduler::loop(double span, std::function<void(double time)> onTime) {
    // Put as a negation so that not-a-number is refused as well.
    if (!(span > 0)) throw tovrick::Error("A loop needs a span of more than 0");
    _timers.push_back(std::make_shared<Loop>(*_context, span, std::move(onTime)));
    return Action(_timers.back());
}

void Scheduler::beginFrame() {
    // Only the first call since the last update counts a new frame.
    if (!std::exchange(_frameIsOpen, true)) ++_context->frame;
}

void Scheduler::update(double dt) {
    beginFrame();
    _context->dt = dt;
    // Timers go first, so that a coroutine waiting for one can go on in this frame.
    advanceAll(_timers);
    // A coroutine may end what an earlier one is waiting for.
    while (advanceAll(_coroutines)) {
    }
    // Closed last, so that a `beginFrame` from inside an action does not count another frame.
    _frameIsOpen = false;
}

// Both sizes are read anew at each step, so what gets added on the way is cancelled too. The ended
// states stay listed until the next update.
void Scheduler::cancelAll() {
    // The destructors that this runs may start more.
    for (std::size_t timer = 0, coroutine = 0; timer < _timers.size() || coroutine < _coroutines.size();) {
        (coroutine < _coroutines.size() ? _coroutines[coroutine++] : _timers[timer++])->cancel();
    }
}

}  // namespace vulo
