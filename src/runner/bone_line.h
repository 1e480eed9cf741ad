#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_field.h"
#include "runner/bone.h"

namespace tovrick {

/// The key frames of one bone in one animation.
class BoneLine {
public:
    /// Throws unless there are two keys or more, rising in time from 0.
    explicit BoneLine(const JsonField& line);

    /// Blends straight between the two keys around `time`, and runs on beyond the last.
    void apply(Bone& bone, double time) const;

    [[nodiscard]] const std::string& name() const { return _name; }

private:
    struct Key {
        double time = 0;
        V3 vector;
        std::optional<V3> offset;
    };

    std::string _name;
    std::vector<Key> _keys;
};

/// Reads [x, y, z], as the skeleton and its animations write vectors.
[[nodiscard]] V3 readBoneVector(const JsonField& field);

}  // namespace tovrick
