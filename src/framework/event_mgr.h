#pragma once

#include <deque>
#include <functional>

#include "engine/types.h"

namespace tovrick {

/// Calls its listeners in the order they came. They stay for good.
template <class... Values>
class Event {
public:
    void listen(std::function<void(Values...)> listener) { _listeners.push_back(std::move(listener)); }

    void trigger(Values... values) const {
        // By index, since a listener may add another.
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) _listeners[i](values...);
    }

private:
    std::deque<std::function<void(Values...)>> _listeners;
};

/// The few things that happen to the whole application.
class EventMgr {
public:
    explicit EventMgr(vulo::Engine& engine);
    ~EventMgr();
    EventMgr(const EventMgr&) = delete;
    EventMgr& operator=(const EventMgr&) = delete;

    Event<bool> lowGraphicsOnSet;
    Event<bool> soundOnSet;
    Event<bool> musicOnSet;
    Event<> gameSuspend;
    Event<> gameResume;
    /// The last chance to start a save.
    Event<> gameClosing;

private:
    vulo::Engine& _engine;
};

}  // namespace tovrick
