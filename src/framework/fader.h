#pragma once

#include <functional>

#include "engine/action/action.h"
#include "engine/action/ease.h"

namespace tovrick {

class Executor;

/// Moves one value over time. A new fade takes over from one that is still running, and none outlives this.
class Fader {
public:
    explicit Fader(Executor& executor) : _executor(executor) {}
    ~Fader() { _fade.cancel(); }
    Fader(const Fader&) = delete;
    Fader& operator=(const Fader&) = delete;

    /// Calls `apply` at once with `from`, then in every frame, and at last with exactly `to`.
    vulo::Action start(double from, double to, double seconds, vulo::Ease ease,
                       std::function<void(double value)> apply);
    /// Leaves the value where it is.
    void stop() const { _fade.stop(); }

private:
    Executor& _executor;
    vulo::Action _fade;
};

}  // namespace tovrick
