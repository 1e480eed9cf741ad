/*
 * Turns places into the JSON of a level. The drawing calls just collect strokes, crossings and
 * finishes; text() then builds everything afresh, so it can be called again. A node's id is its
 * leg and coordinates as text, which is how separate strokes, crossings and finishes come to share
 * a node.
 */
#include "support/level_sketch.h"

#include <set>

#include <fmt/core.h>

#include "core/geometry.h"
#include "core/json.h"

namespace tovrick::test {
namespace {

std::string nodeId(GridLocation leg, V2 place) {
    // Adding 0.0 turns -0.0 into 0.0; otherwise "-0" and "0" would name two nodes for one place.
    return fmt::format("{} {} {}", leg.key(), place.x + 0.0, place.y + 0.0);
}

}  // namespace

LevelSketch& LevelSketch::ways(GridLocation leg, std::initializer_list<V2> points, int color) {
    if (_start.empty()) _start = nodeId(leg, *points.begin());
    // Three points give two strokes. A single point gives none, but can still set the start.
    for (const V2* to = points.begin() + 1; to != points.end(); ++to)
        _legs[leg].push_back({to[-1], *to, color});
    return *this;
}

LevelSketch& LevelSketch::intersection(int left, int right, double z, int color) {
    // Enters both legs even if no way is drawn on them, and leaves existing strokes alone.
    _legs.try_emplace({Hand::Left, left});
    _legs.try_emplace({Hand::Right, right});
    _crossings.push_back({left, right, z, color});
    return *this;
}

LevelSketch& LevelSketch::finish(GridLocation leg, V2 place) {
    _finishes.push_back(nodeId(leg, place));
    return *this;
}

std::string LevelSketch::text() const {
    Json level = {{"start", _start}, {"intersections", Json::array()}, {"finish", Json::array()}};
    std::map<std::string, std::size_t> bindings;
    for (const auto& [left, right, z, color] : _crossings) {
        const std::size_t id = level["intersections"].size();
        level["intersections"].push_back(
            {{"id", id}, {"left", left}, {"right", right}, {"z", z}, {"color", color}});
        // Each leg meets the crossing where the other leg lies, so the indexes swap.
        bindings[nodeId({Hand::Left, left}, {Geometry::gridIndexToWorld(right), z})] = id;
        bindings[nodeId({Hand::Right, right}, {Geometry::gridIndexToWorld(left), z})] = id;
    }
    int wayCount = 0;
    std::set<std::string> written;
    for (const auto& [leg, strokes] : _legs) {
        Json nodes = Json::array();
        Json ways = Json::array();
        const auto node = [&, plane = leg](V2 place) {
            const std::string id = nodeId(plane, place);
            // Only the first use of a place writes its node; later ones just refer to it.
            if (written.insert(id).second) {
                nodes.push_back(bindings.contains(id) ? Json{{"id", id}, {"intersection", bindings[id]}}
                                                      : Json{{"id", id}, {"loc", toJson(place)}});
            }
            return id;
        };
        for (const auto& [from, to, color] : strokes) {
            ways.push_back({{"id", ++wayCount}, {"n1", node(from)}, {"n2", node(to)}, {"color", color}});
        }
        level["legs"][leg.key()] = {{"nodes", nodes}, {"ways", ways}};
    }
    // The node itself is written only if a way ends there.
    for (const std::string& id : _finishes) level["finish"].push_back({{"nodeId", id}});
    return jsonText(level);
}

}  // namespace tovrick::test
