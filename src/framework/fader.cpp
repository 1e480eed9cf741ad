/*
 * Runs one animated value at a time through the executor, stopping the current fade first and
 * hiding the last-call flag from `apply`.
 */
#include "framework/fader.h"

#include "framework/executor.h"

namespace tovrick {

vulo::Action Fader::start(double from, double to, double seconds, vulo::Ease ease,
                          std::function<void(double)> apply) {
    stop();
    _fade = _executor.callWithAnimatedAction(
        [apply = std::move(apply)](double value, bool /*isLast*/) { apply(value); }, seconds, from, to, ease);
    return _fade;
}

}  // namespace tovrick
