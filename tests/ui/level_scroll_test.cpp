/*
 * Feeds hand-made touches and a hand-turned clock to a LevelScroll of ten pages and checks where
 * it comes to rest and how long that takes. Scroller keeps the offset, the time and the rest
 * index, which the scroll reaches through its hooks. A test picks a start offset, drags or steps,
 * then calls settle, which runs updates until a rest index arrives. Offsets count pages from 0 and
 * rest indices from 1.
 */
#include "ui/menus/level_scroll.h"

#include <gtest/gtest.h>

namespace tovrick::test {
namespace {

using enum InputEvent::Type;

constexpr int PAGES = 10;

struct Scroller {
    explicit Scroller(double start) : offset(start) {}

    void touch(InputEvent::Type type, double touchOffset, int finger = 0) {
        scroll.touch({.eventType = type, .idx = finger}, touchOffset, now, PAGES);
    }

    /// Lets go at the present offset, moving at this many pages a second.
    void release(double velocity) {
        // The offset first goes back by the length of the drag, so that the finger lifts where the
        // test asked: from 0.9 at speed 4 the drag runs 0.82, 0.86, 0.90.
        constexpr double STEP = 0.01;
        offset -= 2 * STEP * velocity;
        touch(Down, 0);
        for (const int step : {1, 2}) {
            now += STEP;
            touch(Move, step * STEP * velocity);
        }
        touch(Up, 2 * STEP * velocity);
    }

    /// Gives the time that it took.
    double settle() {
        const double start = now;
        // An index of 0 means not yet at rest. A scroll that never rests stops here after 10 s and
        // fails the check on the time.
        for (; restIndex == 0 && now < start + 10; now += 0.001) scroll.update(now, PAGES);
        return now - start;
    }

    double offset;
    double now = 100;
    int restIndex = 0;
    LevelScroll scroll{{.getOffset = [this] { return offset; },
                        .setOffset = [this](double shown) { offset = shown; },
                        .setScrollIndex = [this](int index) { restIndex = index; }}};
};

TEST(LevelScroll, AReleaseSnapsOrFlingsToAWholePage) {
    // Snaps take 2 s a page, so 0.3 of a page takes 0.6 s. A fling slows evenly, so d pages from
    // speed v take 2d / v: 5.1 pages at 4 take 2.55 s. The last case aims 3.25 pages back but
    // meets the end after 1.25 of them, at about 0.47 s.
    const struct {
        const char* what;
        double offset, velocity;
        int restIndex;
        double seconds;
    } cases[] = {
        {"a tap", 2, 0, 3, 0},
        {"too slow to fling", 2.3, 0.4, 3, 0.6},
        {"halves snap up", 2.5, 0, 4, 1},
        {"a slow fling reaches the next page", 2.2, 0.6, 4, 2 * 0.8 / 0.6},
        {"also backward", 2.8, -0.6, 3, 2 * 0.8 / 0.6},
        {"a fast one coasts", 0.9, 4, 7, 2 * 5.1 / 4},
        {"the speed is capped at 5", 0.5, 9, 10, 2 * 8.5 / 5},
        {"it runs into the end at its own pace", 1.25, -3, 1,
         (1 - std::sqrt(1 - 1.25 / 3.25)) * 2 * 3.25 / 3},
    };
    for (const auto& [what, offset, velocity, restIndex, seconds] : cases) {
        SCOPED_TRACE(what);
        Scroller scroller(offset);
        scroller.release(velocity);
        EXPECT_NEAR(scroller.settle(), seconds, 0.01);
        EXPECT_EQ(scroller.restIndex, restIndex);
        EXPECT_EQ(scroller.offset, restIndex - 1);
    }
}

// An arrow takes the pages one page on from wherever they are, and they rest on the page nearest to that.
TEST(LevelScroll, AnArrowStepGoesOneWholePageFromWhereThePagesAre) {
    // The pages stay at their fraction while the index rounds, a half going up: 1.5 back to 0.5
    // rests on index 2.
    const struct {
        double offset;
        int step;
        double shown;
        int restIndex;
    } cases[] = {
        {2, 1, 3, 4}, {2.3, 1, 3.3, 4}, {2.6, 1, 3.6, 5}, {2.6, -1, 1.6, 3}, {1.5, -1, 0.5, 2},
    };
    for (const auto& [offset, step, shown, restIndex] : cases) {
        SCOPED_TRACE(offset + step);
        Scroller scroller(offset);
        scroller.scroll.arrowScroll(step, scroller.now);
        EXPECT_NEAR(scroller.settle(), 1, 0.01);
        EXPECT_DOUBLE_EQ(scroller.offset, shown);
        EXPECT_EQ(scroller.restIndex, restIndex);
    }
}

TEST(LevelScroll, TheEndsAreRubberAndCannotBeFlungFrom) {
    for (const auto& [end, outward] : {std::pair{0, -1}, {PAGES - 1, 1}}) {
        Scroller scroller(end);
        scroller.touch(Down, 0);
        scroller.touch(Move, outward);
        // A whole page of drag past the end shows as a quarter, which takes 0.5 s to spring back.
        EXPECT_EQ(scroller.offset, end + 0.25 * outward);
        scroller.touch(Up, outward);
        EXPECT_NEAR(scroller.settle(), 0.5, 0.01);
        EXPECT_EQ(scroller.offset, end);
    }
}

TEST(LevelScroll, OnlyTheLastPlacesOfADragGiveItsSpeed) {
    Scroller scroller(0);
    scroller.touch(Down, 0);
    // One jump to 0.4, then three moves on the spot. Averaged over the whole drag that would be a
    // fling at 10 pages a second, but the finger ends still, so 0.4 snaps back to 0.
    for (int i = 0; i < 4; ++i) {
        scroller.now += 0.01;
        scroller.touch(Move, 0.4);
    }
    scroller.touch(Up, 0.4);
    scroller.settle();
    EXPECT_EQ(scroller.restIndex, 1);
}

TEST(LevelScroll, APressDuringADragStartsNothingNewWhicheverFingerItIs) {
    for (const int finger : {0, 1}) {
        SCOPED_TRACE(finger);
        Scroller scroller(3);
        scroller.touch(Down, 0);
        scroller.touch(Move, 0.2);
        scroller.touch(Down, 0.5, finger);
        scroller.touch(Move, 0.6, finger);
        // The drag still counts from the first press at 0. A new start at 0.5 would give 3.3.
        EXPECT_NEAR(scroller.offset, 3.6, 1e-9);
    }
}

}  // namespace
}  // namespace tovrick::test
