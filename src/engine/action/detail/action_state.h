#pragma once

#include <cstdint>
#include <functional>

#include "core/error.h"

namespace vulo::detail {

/// What a scheduler shares with its actions.
struct ActionContext {
    std::function<void(const tovrick::Error&)> onError;
    std::uint64_t frame = 0;
    double dt = 0;

    template <class Function>
    void guarded(Function&& function) const {
        try {
            function();
        } catch (...) {
            onError(tovrick::Error::current());
        }
    }
};

/// The life of one action. Once it has ended it holds nothing of its caller's and never touches its
/// context again, so handles may keep it for as long as they like.
class ActionState {
public:
    explicit ActionState(const ActionContext& context) : _context(context) {}
    virtual ~ActionState() = default;
    ActionState(const ActionState&) = delete;
    ActionState& operator=(const ActionState&) = delete;

    [[nodiscard]] bool isActive() const { return _active; }
    void setOnStop(std::function<void()> callback);
    void stop() { _end({}); }
    void cancel();

    /// Lets the action do what is due, if anything is. Says whether it did.
    bool advance();

protected:
    [[nodiscard]] const ActionContext& context() const { return _context; }
    /// Ends the action with a last callback of its own, which runs before the stop callback.
    void _end(const std::function<void()>& lastCall);

private:
    [[nodiscard]] virtual bool _isDue() const = 0;
    /// An error that it throws ends the action.
    virtual void _run() = 0;
    /// Drops the caller's functions and values. Never called while `_run` is still using them.
    virtual void _release() = 0;

    const ActionContext& _context;
    std::function<void()> _onStop;
    bool _active = true;
    bool _running = false;
};

}  // namespace vulo::detail
