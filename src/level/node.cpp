/*
 * Answers where a node lies, by its own place and first way if it is free, or through its
 * intersection if it is bound.
 */
#include "level/node.h"

#include "core/error.h"
#include "core/geometry.h"
#include "level/intersection.h"
#include "level/leg.h"
#include "level/way.h"

namespace tovrick {

V2 Node::getLoc() const {
    return loc ? *loc : intersection->getLocForNode(*this);
}

const Leg& Node::getLeg() const {
    if (intersection) return intersection->getLegForNode(*this);
    // Without this check, front() on an empty vector would be undefined behaviour.
    if (ways.empty()) throw Error("Node '{}' is on no way", toText(id));
    return *ways.front()->leg;
}

Hand Node::getHand() const {
    return getLeg().gridLocation.hand;
}

V3 Node::getLoc3d() const {
    return intersection ? intersection->getLoc3d() : Geometry::loc2dTo3d(*loc, getLeg().gridLocation);
}

}  // namespace tovrick
