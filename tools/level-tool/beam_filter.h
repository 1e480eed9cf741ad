#pragma once

#include <limits>
#include <span>
#include <vector>

#include "level-tool/cell_table.h"
#include "level-tool/course.h"

namespace tovrick::tool {

/// One way of playing the level up to some step.
struct Attempt {
    StateStack run;
    TiltHold hold;
    ControlState keys;  ///< Those held in the latest steps.
    int keyChanges = 0;
    int trail = -1;  ///< Where the search has noted the keys that came before.
};

/// Picks, of the attempts at one moment, those worth going on with. It knows nothing of where the finish
/// is. Attempts compete only with those that have been at the same place, and mostly with those that moved
/// alike there, so every route and every speed keeps its best: the slow one may be the only one to get
/// through.
class BeamFilter {
public:
    /// An attempt must gain `keyChangeCost` seconds to be worth one more key change.
    BeamFilter(std::size_t width, double keyChangeCost) : _width(width), _keyChangeCost(keyChangeCost) {}

    /// The indexes of at most `width` attempts. Every call must be for a later moment than the one before.
    [[nodiscard]] std::span<const int> select(std::span<const Attempt> attempts);

    /// Whether a wider beam would have kept more.
    [[nodiscard]] bool overflowed() const { return _overflowed; }
    /// The last ground that was new when an attempt stood on it.
    [[nodiscard]] const std::optional<PhysicsState>& latestNewGround() const { return _latestNewGround; }

private:
    struct Ranked {
        float score;
        int index;

        bool operator<(const Ranked& other) const {
            return score < other.score || (score == other.score && index < other.index);
        }
    };

    struct Record {
        float bestCost = std::numeric_limits<float>::infinity();
        int moment = -1;   ///< Of the latest visitors,
        int visitors = 0;  ///< and how many they were.
    };

    void _rankDistinct(std::span<const Attempt> attempts);
    /// Lower is better; none for an attempt too far behind to matter.
    [[nodiscard]] std::optional<float> _priority(const PhysicsState& state, float cost);

    std::size_t _width;
    double _keyChangeCost;
    int _moment = 0;
    bool _overflowed = false;
    std::optional<PhysicsState> _latestNewGround;

    CellTable<int> _twins;
    CellTable<Record> _places;
    CellTable<Record> _motions;
    std::vector<Ranked> _ranked;
    std::vector<int> _selected;
};

}  // namespace tovrick::tool
