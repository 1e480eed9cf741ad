#pragma once

#include <vector>

#include "engine/action/ease.h"

namespace vulo {

/// A value over time. Before its first key and after its last it holds still.
class Curve {
public:
    struct Key {
        double time = 0;
        double value = 0;
        Ease ease = Ease::Linear;  ///< On the way to the next key.
    };

    /// At least one key, in order of time.
    explicit Curve(std::vector<Key> keys);

    [[nodiscard]] double valueAt(double time) const;
    [[nodiscard]] double length() const { return _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace vulo
