/*
 * Turns one bone's key frames into a direction and an offset for a given time. The constructor
 * checks that the keys start at 0 and strictly rise, and apply() relies on both.
 */
#include "runner/bone_line.h"

#include <algorithm>

#include "core/error.h"
#include "core/text.h"

namespace tovrick {

BoneLine::BoneLine(const JsonField& line) : _name(line["name"].text()) {
    for (const JsonField& key : line["keys"].elements()) {
        const double time = key["time"].number();
        if (_keys.empty() && time != 0) key["time"].reject("0");
        if (!_keys.empty() && time <= _keys.back().time) key["time"].reject("later than the key before");

        _keys.push_back({.time = time, .vector = readBoneVector(key["vector"])});
        if (const auto offset = key.find("offset")) _keys.back().offset = readBoneVector(*offset);
    }
    if (_keys.size() < 2) line["keys"].reject("at least two keys");
}

void BoneLine::apply(Bone& bone, double time) const {
    // The search leaves out the last key, so `next` always points at a key. With keys at 0, 1 and
    // 2, time 2.5 gives the pair 1 and 2 and a share of 1.5.
    const auto next = std::upper_bound(_keys.begin(), _keys.end() - 1, time,
                                       [](double t, const Key& key) { return t < key.time; });
    // The first key is at 0, so only a negative time gets here.
    if (next == _keys.begin()) throw Error("No key for specified time: {}", numberText(time));

    const Key& from = *(next - 1);
    const Key& to = *next;
    const double share = (time - from.time) / (to.time - from.time);
    bone.dir = math::mix(from.vector, to.vector, share);
    // An offset needs both keys; if either lacks one, the bone starts right at its parent's end.
    bone.animOffset = from.offset && to.offset ? math::mix(*from.offset, *to.offset, share) : V3{};
}

V3 readBoneVector(const JsonField& field) {
    const auto numbers = field.elements();
    if (numbers.size() != 3) field.reject("three numbers");
    return {numbers[0].number(), numbers[1].number(), numbers[2].number()};
}

}  // namespace tovrick
