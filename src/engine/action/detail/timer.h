#pragma once

#include "engine/action/detail/action_state.h"

namespace vulo::detail {

/// Counts the steps of the frames after the one that it was started in.
class Timer final : public ActionState {
public:
    struct Callbacks {
        std::function<void(double share)> progress;
        std::function<void()> end;
    };

    Timer(const ActionContext& context, double seconds, Callbacks callbacks);

private:
    [[nodiscard]] bool _isDue() const override { return context().frame > _startFrame; }
    void _run() override;
    void _release() override;

    std::uint64_t _startFrame;
    double _seconds;
    double _elapsed = 0;
    Callbacks _callbacks;
};

}  // namespace vulo::detail
