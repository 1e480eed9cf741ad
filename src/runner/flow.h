#pragma once

namespace tovrick {

/// Follows the runner's speed and decides whether the music should be heard.
/// Flow starts above one speed and ends below a lower one, so a stumble does not cut the track.
class Flow {
public:
    void update(double dt, double feetSpeed);
    /// Ends the flow. The music is wanted a moment longer, as after any loss of flow.
    void end();
    /// The music's next start takes a longer spell of flow.
    void died() { _hasDied = true; }

    [[nodiscard]] bool wantsMusic() const { return _musicPlaying; }

private:
    bool _flow = false;
    double _timeSinceFlowChange = 0;
    bool _musicPlaying = false;
    bool _hasDied = false;
};

}  // namespace tovrick
