#include "level-tool/tidy.h"

namespace tovrick::tool {
namespace {

/// An edited run may need a few steps more to finish.
constexpr std::size_t SPARE_STEPS = 3;

enum class Keys { Tilt, Jump, Duck, All };

/// `onto`, with some of its keys as they are in `from`.
ControlState taking(ControlState onto, Keys keys, ControlState from) {
    switch (keys) {
        case Keys::Tilt: onto.tilt = from.tilt; return onto;
        case Keys::Jump: onto.jumpInput = from.jumpInput; return onto;
        case Keys::Duck: onto.duckInput = from.duckInput; return onto;
        case Keys::All: break;
    }
    return from;
}

class Tidier {
public:
    Tidier(Course& course, Run run, double keyChangeCost)
        : _course(course),
          _keyChangeCost(keyChangeCost),
          _run(std::move(run)),
          _cost(_costOf(_run).value()) {}

    /// Offers every stretch in which `keys` stay the same those of its neighbours. Whether any took them.
    bool sweep(Keys keys) {
        bool improved = false;
        for (std::size_t start = 0; start < _run.size();) {
            std::size_t end = start + 1;
            while (end < _run.size() && taking(_run[end], keys, _run[start]) == _run[end]) ++end;
            improved |= _offer(start, end, keys, start > 0 ? _run[start - 1] : ControlState{}) ||
                        (start > 0 && end < _run.size() && _offer(start, end, keys, _run[end]));
            start = end;
        }
        return improved;
    }

    [[nodiscard]] const Run& run() const { return _run; }

private:
    bool _offer(std::size_t start, std::size_t end, Keys keys, ControlState from) {
        Run edited = _run;
        for (std::size_t i = start; i < end; ++i) edited[i] = taking(edited[i], keys, from);
        if (keyChanges(edited) >= keyChanges(_run)) return false;

        const auto cost = _costOf(edited);
        if (!cost || *cost >= _cost) return false;
        _run = std::move(edited);
        _cost = *cost;
        return true;
    }

    /// None for a run that will not do. One that does is cut to end with its finish.
    std::optional<double> _costOf(Run& run) {
        run.resize(run.size() + SPARE_STEPS, ControlState(run.back()));
        const RunReport report = _course.play(run);
        if (!report.finishTime || report.strayTurnStep) return std::nullopt;
        run.resize(std::size_t(report.steps));
        return *report.finishTime + keyChanges(run) * _keyChangeCost;
    }

    Course& _course;
    double _keyChangeCost;
    Run _run;
    double _cost;
};

}  // namespace

Run tidy(Course& course, Run run, double keyChangeCost) {
    Tidier tidier(course, std::move(run), keyChangeCost);
    for (bool improved = true; improved;) {
        improved = false;
        for (const Keys keys : {Keys::Jump, Keys::Duck, Keys::Tilt, Keys::All})
            improved |= tidier.sweep(keys);
    }
    return tidier.run();
}

}  // namespace tovrick::tool
