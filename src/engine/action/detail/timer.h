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

/// Goes round a span of time until it is stopped, from the frame after the one that it was started in.
class Loop final : public ActionState {
public:
    /// `span` is more than 0. `onTime` gets each new time, from 0 up to but not including `span`.
    Loop(const ActionContext& context, double span, std::function<void(double time)> onTime);

private:
    [[nodiscard]] bool _isDue() const override { return context().frame > _startFrame; }
    void _run() override;
    void _release() override;

    std::uint64_t _startFrame;
    double _span;
    double _time = 0;
    std::function<void(double time)> _onTime;
};

}  // namespace vulo::detail
