/*
 * Stores the legs in an ordered map for walking and points at them from a hash table for lookups
 * by plane, which holds because map entries keep their address.
 */
#include "level/level_index.h"

#include <limits>

namespace tovrick {

V3 getLoc3d(const FinishItem& item) {
    return std::visit([](const auto* place) { return place->getLoc3d(); }, item);
}

Leg& LevelIndex::addLeg(GridLocation location) {
    // A location that is already there gives back its leg unchanged, with its ways.
    Leg& leg = _legs.try_emplace(location, location).first->second;
    _legsByPlane[location] = &leg;
    return leg;
}

Leg* LevelIndex::findLeg(GridLocation location) {
    return const_cast<Leg*>(std::as_const(*this).findLeg(location));
}

const Leg* LevelIndex::findLeg(GridLocation location) const {
    const auto found = _legsByPlane.find(location);
    return found == _legsByPlane.end() ? nullptr : found->second;
}

void LevelIndex::clearJumpTurns() {
    for (auto& [location, leg] : _legs) leg.clearJumpTurns();
}

double LevelIndex::lowestHeight(std::optional<double> deathZ) const {
    if (deathZ) return *deathZ;
    // Without nodes the result stays infinity.
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& [id, node] : nodes) lowest = std::min(lowest, node.getLoc().y);
    return lowest;
}

}  // namespace tovrick
