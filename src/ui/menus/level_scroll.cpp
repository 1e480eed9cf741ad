#include "ui/menus/level_scroll.h"

#include "core/settings.h"

namespace tovrick {
namespace {

namespace drag = Settings::menu::drag;
using Type = InputEvent::Type;

/// The speed of a drag is measured over this many of its latest places, and needs at least the other.
constexpr std::size_t SPEED_SAMPLES = 5;
constexpr std::size_t MIN_SPEED_SAMPLES = 3;

/// Beyond an end the pages follow less and less, and never by half a page.
double rubberBanded(double offset, int pageCount) {
    const double inside = math::clamp(offset, 0, pageCount - 1);
    const double beyond = offset - inside;
    return inside + beyond / (2 * (1 + std::abs(beyond)));
}

/// The next page in the direction of motion, or the one that the pages would coast to if that is further.
double flingTarget(double offset, double velocity) {
    const double coasted = math::round(offset - velocity * std::abs(velocity) / (2 * drag::friction));
    return velocity > 0 ? std::max(std::ceil(offset), coasted) : std::min(std::floor(offset), coasted);
}

}  // namespace

LevelScroll::LevelScroll(Callbacks callbacks) : _callbacks(std::move(callbacks)) {
    _history.reserve(SPEED_SAMPLES);
}

void LevelScroll::update(double now, int pageCount) {
    if (!_animation) return;
    const auto [startOffset, velocity, startTime, totalMoveTime, targetOffset] = *_animation;

    if (const double t = now - startTime; t < totalMoveTime) {
        const double offset = startOffset + velocity * t * (1 - t / (2 * totalMoveTime));
        const bool ranOffTheEnd = velocity < 0 ? offset < 0 : offset > pageCount - 1;
        if (!ranOffTheEnd) return _callbacks.setOffset(offset);
    }
    _animation.reset();
    _callbacks.setOffset(targetOffset);
    _callbacks.setScrollIndex(int(math::round(targetOffset + 1)));
}

void LevelScroll::touch(const InputEvent& event, double touchOffset, double now, int pageCount) {
    if (event.cancelled) return abandonDrag(now, pageCount);

    // Every finger feeds the one drag, and the release of any of them ends it.
    if (!_drag) {
        cancelAnimation();
        _drag = {.startTouchOffset = touchOffset, .startOffset = _callbacks.getOffset()};
        _history.clear();
        _remember({touchOffset, now});
    } else if (event.eventType == Type::Move) {
        _remember({touchOffset, now});
        _callbacks.setOffset(
            rubberBanded(_drag->startOffset + touchOffset - _drag->startTouchOffset, pageCount));
    }
    if (event.eventType == Type::Up) {
        _remember({touchOffset, now});
        _endDrag(_dragVelocity(), now, pageCount);
    }
}

void LevelScroll::arrowScroll(int step, double now) {
    _slideTo(_callbacks.getOffset() + step, drag::arrowScrollSpeed, now);
}

void LevelScroll::abandonDrag(double now, int pageCount) {
    if (_drag) _endDrag(0, now, pageCount);
}

void LevelScroll::cancelAnimation() {
    _animation.reset();
}

void LevelScroll::_remember(Sample sample) {
    if (_history.size() == SPEED_SAMPLES) _history.erase(_history.begin());
    _history.push_back(sample);
}

double LevelScroll::_dragVelocity() const {
    if (_history.size() < MIN_SPEED_SAMPLES) return 0;
    const double distance = _history.back().touchOffset - _history.front().touchOffset;
    const double time = _history.back().time - _history.front().time;
    if (distance == 0) return 0;
    if (std::abs(distance) >= drag::maxSpeed * time) return math::sign(distance) * drag::maxSpeed;
    return distance / time;
}

void LevelScroll::_endDrag(double velocity, double now, int pageCount) {
    _drag.reset();
    const double offset = _callbacks.getOffset();
    if (std::abs(velocity) > drag::minSpeed && math::between(offset, 0, pageCount - 1)) {
        // Towards an end the pages keep the pace of the whole fling, and stop when they get there.
        _slideTo(flingTarget(offset, velocity), std::abs(velocity), now);
        _animation->targetOffset = math::clamp(_animation->targetOffset, 0, pageCount - 1);
    } else {
        _slideTo(math::clamp(math::round(offset), 0, pageCount - 1), drag::returnSpeed, now);
    }
}

void LevelScroll::_slideTo(double target, double speed, double now) {
    const double offset = _callbacks.getOffset();
    _animation = {.startOffset = offset,
                  .startVelocity = math::sign(target - offset) * speed,
                  .startTime = now,
                  .totalMoveTime = 2 * std::abs(target - offset) / speed,
                  .targetOffset = target};
}

}  // namespace tovrick
