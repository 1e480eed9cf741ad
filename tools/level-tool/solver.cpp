/*
 * Finds a finishing run by trying keys in layers, one grain of steps at a time. Each attempt
 * carries a physics snapshot, so a single Course can serve them all by restoring before each
 * trial. Trials fill _next, the filter picks from it, and the picked attempts branch into the next
 * layer. The keys are not stored in the attempts but in a shared trail, from which the winner's
 * run is rebuilt.
 */
#include "level-tool/solver.h"

#include "core/settings.h"
#include "level-tool/beam_filter.h"
#include "level-tool/terrain.h"
#include "level-tool/tidy.h"

namespace tovrick::tool {
namespace {

using Settings::physics::stepSize;

/// Three minutes.
constexpr int MAX_SEARCH_STEPS = 5400;
// With the default beam of 800, the second try keeps up to 6400 attempts.
constexpr int SECOND_TRY_WIDENING = 8;

/// A beam search through time: every attempt tries every choice of keys for one grain, and a filter
/// keeps the most promising. The first moment at which any attempt finishes ends it.
class Search {
public:
    Search(Course& course, const SolveOptions& options)
        : _course(course),
          _options(options),
          _terrain(course.level(), course.physics().segmentHolder()),
          _filter(std::size_t(options.beamWidth), options.keyChangeCost) {}

    std::optional<Run> run() {
        _course.reset();
        // Seeds the search by waiting out the phase with no key down. With phase 0 this takes no
        // step and just keeps the start state.
        _try({.run = _course.physics().snapshot()}, {}, _options.phase);
        // The winner is tested between layers, so attempts that finish within the same layer still
        // compete on cost.
        for (int step = _options.phase; !_winner && !_next.empty() && step < MAX_SEARCH_STEPS;
             step += _options.grain) {
            _current.swap(_next);
            _next.clear();
            for (const int index : _filter.select(_current)) _branch(_current[std::size_t(index)]);
        }
        return _winner ? std::optional(_keysOf(*_winner)) : std::nullopt;
    }

    [[nodiscard]] const BeamFilter& filter() const { return _filter; }

private:
    // A link in a chain of earlier keys: these were held until endStep, and before is the index of
    // the previous mark, or negative at the start. Indices stay valid when the vector grows.
    struct TrailMark {
        int before;
        int endStep;
        ControlState keys;
    };

    /// What came of holding some keys for a grain.
    struct Trial {
        bool flew = false;
        bool couldJump = false;
    };

    /// Tries the choices that can make a difference: there is no ducking on foot, no jump in a flight that
    /// has spent both, and no gain in keeping the jump key down.
    void _branch(Attempt& attempt) {
        const PhysicsState& state = attempt.run.current();
        // One mark per branching attempt is enough, since its children all copy the same trail
        // index.
        _trail.push_back({attempt.trail, state.frameCount, attempt.keys});
        attempt.trail = int(_trail.size()) - 1;

        const bool mayTurn = _terrain.mayTurnWithin(state, _options.grain * stepSize);
        for (const Tilt tilt : {Tilt::Middle, Tilt::Left, Tilt::Right}) {
            // Middle comes first, so this break skips both tilts when no crossing is within reach.
            if (tilt != Tilt::Middle && !mayTurn) break;
            const Trial plain = _tryStances(attempt, {.tilt = tilt});
            if (plain.couldJump && state.jumpInputReleased)
                _tryStances(attempt, {.tilt = tilt, .jumpInput = true});
        }
    }

    Trial _tryStances(const Attempt& attempt, ControlState keys) {
        Trial trial = _try(attempt, keys, _options.grain);
        // The trial without ducking shows whether the runner leaves the ground in this grain;
        // ducking is tried if so, or if a slide is already under way.
        if (_options.mayDuck && (trial.flew || attempt.run.current().slide)) {
            keys.duckInput = true;
            trial.couldJump |= _try(attempt, keys, _options.grain).couldJump;
        }
        return trial;
    }

    Trial _try(const Attempt& from, ControlState keys, int steps) {
        _course.physics().restore(from.run);
        const PhysicsState& state = _course.state();
        TiltHold hold = from.hold;
        Trial trial;
        for (int i = 0; i < steps && !state.finished; ++i) {
            trial.flew |= !state.runningOn;
            trial.couldJump |= !state.doubleJumped || !state.jumped;
            // Drops the attempt if the runner dies or a released tilt could turn it, which keeps
            // the finished run independent of the hold.
            if (!_course.stepWithHold(keys, hold) || state.dead) return trial;
        }
        trial.flew |= !state.runningOn;

        // A tilt that brought no turn, or a jump press that did not register, only adds key
        // changes to what the trial without it already covers.
        const bool idleKey = (keys.tilt != Tilt::Middle && !turned(from.run.current(), state)) ||
                             (keys.jumpInput && state.jumpInputReleased);
        if (!idleKey) {
            _keep({_course.physics().snapshot(), hold, keys, from.keyChanges + keyChanges(from.keys, keys),
                   from.trail});
        }
        return trial;
    }

    void _keep(const Attempt& attempt) {
        if (attempt.run.current().finished) {
            if (!_winner || _finalCost(attempt) < _finalCost(*_winner)) _winner = attempt;
        } else if (!_terrain.isLost(attempt.run)) {
            _next.push_back(attempt);
        }
    }

    [[nodiscard]] double _finalCost(const Attempt& attempt) const {
        // At 0.008 s per change, 20.00 s with 10 changes costs 20.08, and loses to 20.05 s with 3
        // changes, which costs 20.074.
        return *attempt.run.current().finishTime + attempt.keyChanges * _options.keyChangeCost;
    }

    [[nodiscard]] Run _keysOf(const Attempt& attempt) const {
        // Fills the run with the last keys, then walks back and overwrites ever shorter
        // beginnings. If R was held to step 3 and J until the finish at step 5, JJJJJ becomes
        // RRRJJ.
        Run run(std::size_t(attempt.run.current().frameCount), attempt.keys);
        for (int at = attempt.trail; at >= 0; at = _trail[std::size_t(at)].before) {
            std::fill_n(run.begin(), _trail[std::size_t(at)].endStep, _trail[std::size_t(at)].keys);
        }
        return run;
    }

    Course& _course;
    SolveOptions _options;
    Terrain _terrain;
    BeamFilter _filter;

    std::vector<Attempt> _current;
    std::vector<Attempt> _next;
    std::vector<TrailMark> _trail;
    std::optional<Attempt> _winner;
};

}  // namespace

Solution solve(Course& course, const SolveOptions& options) {
    Solution solution;
    for (const int widening : {1, SECOND_TRY_WIDENING}) {
        SolveOptions widened = options;
        widened.beamWidth *= widening;
        Search search(course, widened);
        // Braces evaluate from left to right, so the search has run before its filter is asked for
        // the latest ground.
        solution = {search.run(), search.filter().latestNewGround()};
        // A wider beam can help only where the narrow one had to drop attempts.
        if (solution.run || !search.filter().overflowed()) break;
    }
    if (solution.run) solution.run = tidy(course, std::move(*solution.run), options.keyChangeCost);
    return solution;
}

}  // namespace tovrick::tool
