/*
 * Works out where two crossing legs meet and which ways leave from there. Each leg has its own 2D
 * plane, so places and nodes are looked up by hand.
 */
#include "level/intersection.h"

#include "core/error.h"
#include "core/geometry.h"
#include "level/leg.h"
#include "level/node.h"
#include "level/way.h"

namespace tovrick {

Hand Intersection::getHandForNode(const Node& node) const {
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        if (getNodeForHand(hand) == &node) return hand;
    }
    throw Error("could not determine hand for node");
}

V2 Intersection::getLoc(Hand hand) const {
    // Along one leg, the crossing lies at the grid index of the other.
    return {Geometry::gridIndexToWorld(getLeg(Geometry::otherHand(hand)).gridLocation.gridIndex), z};
}

V3 Intersection::getLoc3d() const {
    return Geometry::loc2dTo3d(getLoc(Hand::Left), getLeg(Hand::Left).gridLocation);
}

bool Intersection::hasWayForDir(Direction dir) const {
    const Node* node = getNodeForHand(Geometry::handForDir(dir));
    // The sign turns the difference in x into progress along dir: from 2 to 5 gives 3 for sign 1,
    // but -3, and so no way, for sign -1.
    return node && std::any_of(node->ways.begin(), node->ways.end(), [&](const Way* way) {
               return (way->otherNode(*node).getLoc().x - node->getLoc().x) * Geometry::getWeatherSign(dir) >
                      0;
           });
}

}  // namespace tovrick
