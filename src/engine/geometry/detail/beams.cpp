#include "engine/geometry/detail/beams.h"

#include <map>

namespace vulo::geometry {
namespace {

constexpr double PI = std::numbers::pi;
/// The outside of a sharper bend is squared off: its mitre would be over twice a beam's half width.
constexpr double WIDEST_MITRED_GAP = PI * 5 / 3;
constexpr double PLUG_HALF_WIDTH = 0.01;

/// Where a beam's edge ends at a joint, and where it meets the next beam round that joint.
struct Shoulder {
    V2 corner;
    V2 seam;
};

/// A beam as seen from one of its ends.
struct Arm {
    V2 dir;
    double length = 0;
    double angle = 0;
    Shoulder left;
    Shoulder right;
};

struct Joint {
    V2 point;
    std::vector<Arm*> arms;
};

/// Closes the gap that opens anticlockwise from `a` to `b`. False when the two just overlap.
bool closeGap(V2 joint, Arm& a, Arm& b, double gap, double delta) {
    const V2 edgeOfA = joint + a.dir.perpendicular() * delta;
    const V2 edgeOfB = joint + b.dir.rotated90Clockwise() * delta;
    if (gap > WIDEST_MITRED_GAP) {
        const double overhang = delta * std::tan((gap - PI) / 4);
        const V2 seam = joint - (a.dir + b.dir).normalized() * delta;
        a.left = {edgeOfA - a.dir * overhang, seam};
        b.right = {edgeOfB - b.dir * overhang, seam};
        return true;
    }
    const double setback = delta / std::tan(gap / 2);
    // Further in, the mitre could run past the one at a beam's other end.
    if (setback > std::min(a.length, b.length) / 2) {
        a.left = {edgeOfA, edgeOfA};
        b.right = {edgeOfB, edgeOfB};
        return false;
    }
    const V2 mitre = edgeOfA + a.dir * setback;
    a.left = b.right = {mitre, mitre};
    return true;
}

/// A thin kite over a seam. Shapes that merely touch can come out of a union with a crack between them.
Ring plugOver(V2 joint, V2 seam) {
    const V2 along = (seam - joint).normalized() * PLUG_HALF_WIDTH;
    return {seam, joint + along.perpendicular(), joint - along, joint - along.perpendicular()};
}

void shapeJoint(Joint& joint, double delta, Rings& plugs) {
    auto& arms = joint.arms;
    std::stable_sort(arms.begin(), arms.end(),
                     [](const Arm* a, const Arm* b) { return a->angle < b->angle; });
    for (std::size_t i = 0; i < arms.size(); ++i) {
        const bool isLast = i + 1 == arms.size();
        Arm& a = *arms[i];
        Arm& b = *arms[isLast ? 0 : i + 1];
        const double gap = b.angle - a.angle + (isLast ? 2 * PI : 0);
        if (closeGap(joint.point, a, b, gap, delta) && &a != &b)
            plugs.push_back(plugOver(joint.point, a.left.seam));
    }
}

/// Appends one end of a beam's outline.
void traceEnd(Ring& outline, const Joint& joint, const Arm& arm) {
    outline.push_back(arm.left.corner);
    if (joint.arms.size() > 1) {
        if (arm.left.seam != arm.left.corner) outline.push_back(arm.left.seam);
        outline.push_back(joint.point);
        if (arm.right.seam != arm.right.corner) outline.push_back(arm.right.seam);
    }
    outline.push_back(arm.right.corner);
}

int paintOf(std::vector<Color>& paints, const Color& color) {
    const auto index = std::size_t(std::find(paints.begin(), paints.end(), color) - paints.begin());
    if (index == paints.size()) paints.push_back(color);
    return int(index);
}

/// The lines, tied together where they share an end.
class Skeleton {
public:
    struct Bone {
        std::array<Joint*, 2> joints;
        std::array<Arm, 2> arms;
    };

    explicit Skeleton(const LegInput& input) : _cellSize(input.physicsRoundingLimit) {
        bones.reserve(input.lines.size());
        for (const auto& line : input.lines) {
            Bone& bone = bones.emplace_back(Bone{.joints = {&_jointAt(line.from), &_jointAt(line.to)}});
            if (bone.joints[0] == bone.joints[1]) continue;
            for (const int end : {0, 1}) {
                const V2 span = bone.joints[1 - end]->point - bone.joints[end]->point;
                bone.arms[end] = {.dir = span.normalized(), .length = span.len(), .angle = span.angle()};
                bone.joints[end]->arms.push_back(&bone.arms[end]);
            }
        }
    }
    Skeleton(const Skeleton&) = delete;

    std::map<std::pair<long long, long long>, Joint> joints;
    std::vector<Bone> bones;  ///< One for each line.

private:
    Joint& _jointAt(V2 point) {
        const std::pair cell(std::llround(point.x / _cellSize), std::llround(point.y / _cellSize));
        return joints.try_emplace(cell, Joint{.point = point}).first->second;
    }

    double _cellSize;
};

}  // namespace

Ring boxAround(V2 from, V2 to, double halfWidth, double overhang) {
    const V2 dir = from == to ? V2{1, 0} : (to - from).normalized();
    const V2 side = dir.perpendicular() * halfWidth;
    const V2 back = from - dir * overhang;
    const V2 front = to + dir * overhang;
    return {back + side, back - side, front - side, front + side};
}

Beams thicken(const LegInput& input) {
    const auto squareAt = [&](V2 centre) { return boxAround(centre, centre, input.delta, input.delta); };
    Skeleton skeleton(input);
    Rings parts;
    for (auto& [cell, joint] : skeleton.joints) shapeJoint(joint, input.delta, parts);

    Beams beams;
    for (std::size_t i = 0; i < input.lines.size(); ++i) {
        const auto& [joints, arms] = skeleton.bones[i];
        Ring outline;
        if (joints[0] != joints[1]) {
            for (const int end : {0, 1}) traceEnd(outline, *joints[end], arms[end]);
        } else if (joints[0]->arms.empty()) {
            outline = squareAt(joints[0]->point);
        } else {
            continue;
        }
        parts.push_back(outline);
        const int paint = paintOf(beams.paints, input.lines[i].color);
        beams.list.push_back({joints[0]->point, joints[1]->point, paint, std::move(outline)});
    }
    beams.solid = unite(parts);
    for (const V2 centre : input.intersectionPoints) beams.cubes.push_back(squareAt(centre));
    return beams;
}

}  // namespace vulo::geometry
