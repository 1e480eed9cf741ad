#pragma once

#include <map>

#include "engine/action/task.h"
#include "game/play_state.h"

namespace tovrick {

struct Framework;

/// Switches between the play states: the old state's items fade out, the new state is entered, and its
/// items fade in. A switch that is asked for meanwhile is refused, not queued.
class PlayStateMachine {
public:
    using States = std::map<PlayStateId, std::unique_ptr<PlayState>>;

    PlayStateMachine(Framework& framework, PlayFade& fade, States states);

    void start(PlayStateId first, const Handover& handover);
    bool switchStateTransitioned(PlayStateId next, const FadeList& fadeOut, const Handover& handover);
    /// Ends any switch and refuses all further ones. The current state runs on while the scene fades.
    void beginLeaving();
    /// Exits the current state. There is then none until the next `start`.
    void stop();

    /// A call that falls due during a switch waits for its end, and is dropped if the state ends first.
    void callLaterInState(double seconds, std::function<void()> function);

    [[nodiscard]] std::optional<PlayStateId> currentId() const { return _current; }
    /// Null when there is none.
    [[nodiscard]] PlayState* current() const { return _current ? _states.at(*_current).get() : nullptr; }
    [[nodiscard]] bool isLeaving() const { return _leaving; }
    /// Whether a switch would be refused.
    [[nodiscard]] bool isBusy() const { return _transitioning || _leaving || !_current; }

private:
    vulo::Task _switch(PlayStateId next, FadeList fadeOut, Handover handover);
    vulo::Task _enterNewState(PlayStateId next, Handover handover);
    vulo::Task _waitForFadeOut(vulo::Action fade) const;
    vulo::Task _callBetweenSwitches(double seconds, std::function<void()> function) const;
    void _run(vulo::Task task);
    void _exitCurrent();

    Framework& _framework;
    PlayFade& _fade;
    States _states;
    std::optional<PlayStateId> _current;
    bool _transitioning = false;
    bool _leaving = false;
    /// Of the switch or start that set `_transitioning` last.
    int _switchNumber = 0;
    vulo::ActionScope _switching;
    vulo::ActionScope _stateTimers;
};

}  // namespace tovrick
