#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_fwd.h"
#include "core/run_input.h"
#include "physics/physics_state.h"

namespace tovrick {

struct ReplayMetadata {
    int levelId = 0;
    std::string levelName;
    int levelVersion = 1;
    std::optional<std::string> deviceUdid;
    /// Both are set by `Replay::finalize`; the finish time, not rounded, only for a run that finished.
    std::optional<double> finishTime;
    std::optional<double> totalTime;

    friend bool operator==(const ReplayMetadata&, const ReplayMetadata&) = default;
};

/// One physics step: what was pressed for it, and what came of it.
struct ReplayFrame {
    /// Its `runningOn` points at nothing, so a replay may outlive its level.
    PhysicsState state;
    std::optional<CollisionEvent> collisionEvent;  ///< The step's strongest.
    ControlState controlState;

    friend bool operator==(const ReplayFrame&, const ReplayFrame&) = default;
};

/// A recorded attempt. It is played back from its states, never simulated again, so it looks the same
/// whatever has changed since. Frames are counted from 1.
class Replay : public RunInputSource {
public:
    explicit Replay(ReplayMetadata metadata);

    /// Throws an error that says what is wrong with the document, and where. It holds at least one frame.
    [[nodiscard]] static Replay fromJson(const Json& document);
    [[nodiscard]] Json toJson() const;
    /// Every number reads back bit for bit.
    [[nodiscard]] std::string toJsonString() const;

    void record(const PhysicsState& physicsState, const std::optional<CollisionEvent>& collisionEvent,
                ControlState controlState);
    /// Notes the last frame's times in the metadata.
    void finalize();

    [[nodiscard]] const ReplayMetadata& metadata() const { return _metadata; }
    [[nodiscard]] const std::vector<ReplayFrame>& frames() const { return _frames; }
    /// The first state, at time 0. Throws when there is none.
    [[nodiscard]] PhysicsState getStartFrame() const;

    /// Puts the cursor before the first frame.
    void reset() { _cursor = 0; }
    void resetToFrame(int index) { _cursor = index; }
    /// Moves on, and tells whether there is a frame.
    bool nextFrame();
    /// Whether a frame follows the current one.
    [[nodiscard]] bool hasFrame() const { return _cursor >= 0 && _cursor < int(_frames.size()); }
    /// 0 before the first frame.
    [[nodiscard]] int currentFrameIndex() const { return _cursor; }

    /// These two throw while the cursor is on no frame.
    [[nodiscard]] const PhysicsState& getPhysicsState() const { return _currentFrame().state; }
    [[nodiscard]] const std::optional<CollisionEvent>& getCollisionEvent() const {
        return _currentFrame().collisionEvent;
    }

    /// The current frame's input. Nothing is pressed while the cursor is on no frame.
    [[nodiscard]] Tilt getTilt() override { return _controlState().tilt; }
    [[nodiscard]] bool hasJumpInput() const override { return _controlState().jumpInput; }
    [[nodiscard]] bool hasDuckInput() const override { return _controlState().duckInput; }
    [[nodiscard]] ButtonState getButtonState() const;

private:
    [[nodiscard]] bool _isOnFrame() const { return _cursor >= 1 && _cursor <= int(_frames.size()); }
    [[nodiscard]] const ReplayFrame& _currentFrame() const;
    [[nodiscard]] ControlState _controlState() const;

    ReplayMetadata _metadata;
    std::vector<ReplayFrame> _frames;
    int _cursor = 0;
};

}  // namespace tovrick
