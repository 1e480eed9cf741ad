/*
 * Stores an attempt as a list of frames and plays it back through a cursor. A recording calls
 * record for each step and finalize at the end; playback calls nextFrame before it reads a frame.
 * Off the frames, states throw but inputs read as unpressed.
 */
#include "progress/replay.h"

#include "core/error.h"

namespace tovrick {
namespace {

/// Two minutes, so that recording an ordinary attempt never allocates.
constexpr std::size_t RESERVED_FRAMES = 3600;

}  // namespace

Replay::Replay(ReplayMetadata metadata) : _metadata(std::move(metadata)) {
    _frames.reserve(RESERVED_FRAMES);
}

void Replay::record(const PhysicsState& physicsState, const std::optional<CollisionEvent>& collisionEvent,
                    ControlState controlState) {
    _frames.push_back({physicsState, collisionEvent, controlState});
    // Keeps whether there was a surface, but not which one.
    if (auto& surface = _frames.back().state.runningOn) surface = RunningOn{};
}

void Replay::finalize() {
    if (_frames.empty()) throw Error("The replay has no frames");
    _metadata.finishTime = _frames.back().state.finishTime;
    _metadata.totalTime = _frames.back().state.totalTime;
}

PhysicsState Replay::getStartFrame() const {
    if (_frames.empty()) throw Error("The replay has no frames");
    PhysicsState start = _frames.front().state;
    // A first time of 0.03 becomes 0, while a negative one stays.
    start.totalTime = std::min(start.totalTime, 0.0);
    return start;
}

bool Replay::nextFrame() {
    // With 3 frames, repeated calls stop the cursor at 4, one past the end, where it is on no
    // frame.
    if (_cursor <= int(_frames.size())) ++_cursor;
    return _isOnFrame();
}

ButtonState Replay::getButtonState() const {
    const ControlState input = _controlState();
    return {.left = input.tilt == Tilt::Left,
            .right = input.tilt == Tilt::Right,
            .up = input.jumpInput,
            .down = input.duckInput};
}

const ReplayFrame& Replay::_currentFrame() const {
    if (!_isOnFrame()) throw Error("The replay has no frame {}", _cursor);
    return _frames[std::size_t(_cursor - 1)];
}

ControlState Replay::_controlState() const {
    return _isOnFrame() ? _currentFrame().controlState : ControlState{};
}

}  // namespace tovrick
