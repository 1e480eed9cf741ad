/*
 * Tests one level by replaying its stored runs and help replay on a single Course, and collects
 * what goes wrong as lines of text. The helpers throw an Error at the first problem they meet;
 * checkLevel turns each into a fault and goes on to the next test. The tests can share the Course
 * because each one starts it afresh, through play or reset.
 */
#include "level-tool/level_check.h"

#include "core/error.h"
#include "core/json.h"
#include "level-tool/course.h"
#include "progress/progress_mgr.h"

namespace tovrick::tool {
namespace {

/// The levels before this one only teach, and may give every class for just getting through.
constexpr int FIRST_LEVEL_WITH_A_BETTER_LINE = 4;
/// Three minutes.
constexpr std::size_t IDLE_STEPS = 5400;
constexpr double REPLAY_TOLERANCE = 1e-6;

/// Throws unless the run finishes, whatever the tilt hold does, and then comes to a stop.
RunReport playStoredRun(Course& course, const std::string& path) {
    // play leaves the runner where the run ended. The state read for the message and the coasting
    // below both depend on that, so nothing may reset the course in between.
    const RunReport report = course.play(readRun(path));
    if (!report.finishTime) {
        throw Error("{} does not finish: {} after {} steps", path,
                    course.state().dead ? "the runner is lost" : "it ends", report.steps);
    }
    if (report.strayTurnStep) {
        throw Error("in {} the tilt hold could turn the runner in step {}", path, *report.strayTurnStep);
    }
    if (!course.coastsToStop()) throw Error("after {} the runner does not come to a stop", path);
    return report;
}

bool looksTheSame(const PhysicsState& a, const PhysicsState& b) {
    return a.gridLocation == b.gridLocation && a.dir == b.dir && a.finished == b.finished &&
           almostEqual(a.position, b.position, REPLAY_TOLERANCE) &&
           almostEqual(a.velocity, b.velocity, REPLAY_TOLERANCE);
}

void checkHelpReplay(Course& course, const TutorialReplay& help, const std::string& path) {
    const Replay replay = Replay::fromJson(readJson(path));
    const int count = int(replay.frames().size());
    // Frames count from 1 here, and the end defaults to the last one. With 100 frames, 1 to 100 is
    // accepted, but 100 to 100 is not, since the start must come before the end.
    const int endFrame = help.endFrame.value_or(count);
    if (help.startFrame < 1 || help.startFrame >= endFrame || endFrame > count) {
        throw Error("{} has {} frames, so it cannot show {} to {}", path, count, help.startFrame, endFrame);
    }

    course.reset();
    for (int i = 0; i < count && !course.state().dead; ++i) {
        const ReplayFrame& frame = replay.frames()[std::size_t(i)];
        // Frame 0 is the start state and is compared without a step. Each later frame holds the
        // keys that led to its state, as Course::record writes them.
        if (i > 0) course.step(frame.controlState);
        if (!looksTheSame(course.state(), frame.state)) {
            throw Error("{} no longer matches the level from frame {} on", path, i + 1);
        }
    }
}

}  // namespace

LevelCheck checkLevel(const LevelMgr& catalogue, const LevelInfo& info, int place,
                      const std::string& runFolder) {
    LevelCheck check;
    // Catches Error alone; an exception of another kind leaves checkLevel.
    const auto noteFaultOf = [&](const auto& test) {
        try {
            test();
        } catch (const Error& error) {
            check.faults.emplace_back(error.what());
        }
    };
    const LevelDetails& details = info.details;
    const bool credits = LevelMgr::isCreditLevel(info);

    std::optional<Course> course;
    noteFaultOf([&] { course.emplace(catalogue.loadLevel(info).index, details.deathZ); });
    // If the level could not be loaded or meshed, that fault is already noted and there is nothing
    // to run the other tests on.
    if (!course) return check;

    noteFaultOf([&] {
        const std::string path = fmt::format("{}/{}.fast.run", runFolder, info.id);
        const RunReport report = playStoredRun(*course, path);
        // The class is judged by the rounded time. Both figures are stored before that test, so
        // the table shows them even if it fails.
        check.fastTime = math::round(*report.finishTime, 2);
        check.topSpeed = report.topSpeed;
        if (ProgressMgr::getClass(info, *check.fastTime) != TimeClass::Class3) {
            throw Error("the fast run misses class 3");
        }
    });
    noteFaultOf([&] {
        const std::string path = fmt::format("{}/{}.safe.run", runFolder, info.id);
        check.safeTime = math::round(*playStoredRun(*course, path).finishTime, 2);
        if (place >= FIRST_LEVEL_WITH_A_BETTER_LINE && !credits &&
            ProgressMgr::getClass(info, *check.safeTime) != TimeClass::Class1) {
            throw Error("the safe run earns more than class 1");
        }
    });
    // The run consists of 5400 default ControlStates, with no key down.
    if (!credits && course->play(Run(IDLE_STEPS)).finishTime) {
        check.faults.emplace_back("it can be finished by pressing nothing");
    }
    if (const auto& help = details.tutorialReplay) {
        noteFaultOf([&] { checkHelpReplay(*course, *help, catalogue.getTutorialReplayPath(*help)); });
    }
    return check;
}

}  // namespace tovrick::tool
