/*
 * Finds the value between two keys. The constructor refuses an empty or unsorted list, which the
 * lookup relies on.
 */
#include "engine/action/curve.h"

#include <algorithm>
#include <utility>

#include "core/error.h"

namespace vulo {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty()) throw tovrick::Error("A curve needs at least one key");
    if (!std::ranges::is_sorted(_keys, {}, &Key::time)) {
        throw tovrick::Error("The keys of a curve must be in order of time");
    }
}

double Curve::valueAt(double time) const {
    // The first key later than `time`, so the divisor below is above 0 even where keys share a
    // time. Linear keys of 10 at 0 and 20 at 2 give 12.5 at 0.5.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == _keys.end()) return from.value;
    const double share = ease(from.ease, (time - from.time) / (next->time - from.time));
    return from.value + (next->value - from.value) * share;
}

}  // namespace vulo
