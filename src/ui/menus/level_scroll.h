#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/input_event.h"

namespace tovrick {

/// Drags, flings and snaps a row of pages. Offsets are in pages, 0 for the first; times are device time.
class LevelScroll {
public:
    struct Callbacks {
        std::function<double()> getOffset;
        std::function<void(double offset)> setOffset;
        /// The pages have come to rest on this one, counted from 1.
        std::function<void(int index)> setScrollIndex;
    };

    explicit LevelScroll(Callbacks callbacks);

    void update(double now, int pageCount);
    /// `touchOffset` is where the press is: it grows by 1 for each screen width to the left.
    void touch(const InputEvent& event, double touchOffset, double now, int pageCount);
    /// One page on (1) or back (-1).
    void arrowScroll(int step, double now);
    /// Ends a drag whose release will never come. The pages slide to the nearest one.
    void abandonDrag(double now, int pageCount);
    /// Leaves the pages where they are. A drag goes on.
    void cancelAnimation();

private:
    struct Sample {
        double touchOffset;
        double time;
    };
    struct Drag {
        double startTouchOffset;
        double startOffset;
    };
    /// It slows down evenly, and stands still when its time is up.
    struct Animation {
        double startOffset;
        double startVelocity;
        double startTime;
        double totalMoveTime;
        double targetOffset;
    };

    void _remember(Sample sample);
    [[nodiscard]] double _dragVelocity() const;
    void _endDrag(double velocity, double now, int pageCount);
    void _slideTo(double target, double speed, double now);

    Callbacks _callbacks;
    std::optional<Drag> _drag;
    /// The latest places of the drag, oldest first.
    std::vector<Sample> _history;
    std::optional<Animation> _animation;
};

}  // namespace tovrick
