#pragma once

namespace vulo {

/// Decides when frames start. It leaves that to vsync where there is one, and otherwise holds 60
/// frames a second. Drivers claim a vsync that they do not have, so it goes by what frames really take.
/// Times are seconds on any steady clock.
class FramePacer {
public:
    /// Gives vsync at this rate a new chance; 0 says that there is none.
    void expectVsync(int refreshRate);

    /// When the next frame may start. It may lie in the past.
    [[nodiscard]] double due() const { return _due; }
    /// Gives the time since the last frame started.
    double startFrame(double now);

private:
    static constexpr double CAPPED_FRAME = 1.0 / 60;

    void _checkVsync(double dt);

    int _refreshRate = 0;
    int _hastyFrames = 0;
    bool _started = false;
    double _lastStart = 0;
    double _due = 0;
};

}  // namespace vulo
