/*
 * Places the camera at a followed point plus a fixed offset, and derives its rotation afresh from
 * the default and the held keys at each update, so releasing a key brings the default angle back.
 */
#include "framework/camera.h"

#include "framework/input_mgr.h"

namespace tovrick {
namespace {

constexpr double FIELD_OF_VIEW = 55;
constexpr V3 DEFAULT_ROT = {55, 0, -45};
/// It aims above the point that it follows, and turns about where it aims.
constexpr V3 OFFSET = {0, 0, 1};
constexpr V3 PIVOT = {0, 0, -6};

constexpr double LOOK_ASIDE = 45;
constexpr double LOOK_FROM_ABOVE = -55;
constexpr double LOOK_LEVEL = 35;

}  // namespace

Camera::Camera(vulo::Scheduler& scheduler, const InputMgr& input) : vulo::Camera(scheduler), _input(input) {
    setFieldOfView(FIELD_OF_VIEW);
    setPiv(PIVOT);
    setRot(DEFAULT_ROT);
}

void Camera::updateWithLoc3d(V3 loc3d) {
    setLoc(loc3d + OFFSET);
    update();
}

void Camera::update() {
    const auto held = [this](Key first, double firstAngle, Key second, double secondAngle) {
        if (_input.keyDown(first)) return firstAngle;
        return _input.keyDown(second) ? secondAngle : 0;
    };
    setRot(DEFAULT_ROT + V3{held(Key::I, LOOK_FROM_ABOVE, Key::K, LOOK_LEVEL), 0,
                            held(Key::J, -LOOK_ASIDE, Key::L, LOOK_ASIDE)});
}

}  // namespace tovrick
