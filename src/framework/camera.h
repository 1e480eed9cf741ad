#pragma once

#include "engine/scene/camera.h"

namespace tovrick {

class InputMgr;

/// Follows a point from a fixed angle and distance. Holding I, J, K or L looks around it.
class Camera : public vulo::Camera {
public:
    Camera(vulo::Scheduler& scheduler, const InputMgr& input);

    void updateWithLoc3d(V3 loc3d);
    void resetToPosition(V3 position) { updateWithLoc3d(position); }
    /// Takes the keys in without moving on.
    void update();

private:
    const InputMgr& _input;
};

}  // namespace tovrick
