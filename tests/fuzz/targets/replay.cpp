#include "progress/replay.h"

#include "core/json.h"
#include "fuzz/fuzz_target.h"
#include "support/level_sketch.h"
#include "support/play_step_rig.h"
#include "support/small_catalogue.h"

namespace tovrick::fuzz {
namespace {

/// What the trail paints in different manners: level ground, a slope, a corner and a crossing way.
std::string level() {
    return test::LevelSketch()
        .ways({Hand::Right, 0}, {{0, 0}, {3, 0}})
        .intersection(6, 0, 0)
        .ways({Hand::Left, 6}, {{0, 0}, {2, 0}, {9, -3}})
        .ways({Hand::Left, 2}, {{-1, 0.5}, {1, 1}})
        .text();
}

class ReplayTarget : public FuzzTarget {
public:
    bool tryFile(std::string_view contents) override {
        auto replay = unlessRefused([&] { return Replay::fromJson(parseJsonText(contents, "replay")); });
        if (!replay) return false;
        require(Replay::fromJson(replay->toJson()).frames() == replay->frames(), "it survives a save");

        _rig.step.resetToReplay(*replay);
        // Two drawn frames to a step, and one to spare for rounding.
        for (std::size_t frame = 0; frame <= 2 * replay->frames().size(); ++frame) {
            const RunnerState drawn = _rig.step.playBack(Settings::physics::stepSize / 2, *replay).state;
            require(std::isfinite(drawn.loc3d.lenSq() + drawn.feetSpeed), "the runner is drawn somewhere");
        }
        require(!replay->hasFrame(), "a replay lasts no longer than its steps");
        _rig.step.endRun();
        _rig.frames();
        return true;
    }

private:
    test::SmallCatalogue _files{level()};
    test::PlayStepRig _rig{_files.options()};
};

}  // namespace

FuzzTargetRef replayTarget() {
    return std::make_unique<ReplayTarget>();
}

}  // namespace tovrick::fuzz
