/*
 * Reads small levels from JSON and checks the linked graph that comes out, or the message when the
 * level is refused. Nearly all the tests start from corner(), a valid level, and use cornerWith()
 * to change a single value, so that a result can be put down to that change. Ways refer to nodes
 * by id, and nodes may refer to intersections, whose two leg numbers fix their place in the world.
 * What is refused while reading is kept apart from what fails only when it is asked for.
 */
#include "level/level_json.h"

#include "core/json.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A way north into an intersection, from which one way leads on to the right and one straight up.
Json corner() {
    // The ids 3 and "3" are two different nodes, one on the intersection and one not. The
    // intersection's right leg is given as the text "5", which has to find the leg "right#5" just
    // as a number would.
    return Json::parse(R"({
        "legs": {
            "left#2": {"nodes": [{"id": "a", "loc": {"x": -1, "y": 2}}, {"id": "b", "intersection": 1}],
                       "ways": [{"id": "ab", "n1": "a", "n2": "b", "color": 1}]},
            "right#5": {"nodes": [{"id": 3, "intersection": 1}, {"id": "3", "loc": {"x": 4, "y": 3}},
                                  {"id": "up", "loc": {"x": 1, "y": 9}}],
                        "ways": [{"id": "on", "n1": 3, "n2": "3", "color": 2},
                                 {"id": "mast", "n1": 3, "n2": "up", "color": 2}]}},
        "intersections": [{"id": 1, "left": 2, "right": "5", "z": 1.5, "color": 3}],
        "start": "a", "finish": "3"})");
}

/// Sets the value at a JSON pointer. Null counts as missing.
Json cornerWith(const char* pointer, Json value) {
    Json json = corner();
    // The empty pointer replaces the whole document, and an index one past the end of an array
    // appends to it.
    json[Json::json_pointer(pointer)] = std::move(value);
    return json;
}

TEST(LevelJson, BuildsALinkedGraph) {
    const LevelIndex index = LevelJson::parseText(corner().dump()).index;
    const Intersection& crossing = index.intersections.at(1.0);
    // Leg n lies n / 2 from the origin, so an intersection's place along one leg comes from the
    // number of the other: 5 / 2 = 2.5 along the left leg, 2 / 2 = 1 along the right.
    EXPECT_EQ(crossing.getLoc(Hand::Left), (V2{2.5, 1.5}));
    EXPECT_EQ(crossing.getLoc(Hand::Right), (V2{1, 1.5}));
    EXPECT_EQ(index.nodes.at(3.0).getLoc3d(), (V3{1, 2.5, 1.5}));
    EXPECT_EQ(index.nodes.at("3").getLoc3d(), (V3{4, 2.5, 3}));
    // A left leg fixes the first coordinate and runs along the second. A place of x = -1, y = 2 on
    // left#2 is therefore (1, -1, 2).
    EXPECT_EQ(index.startNode->getLoc3d(), (V3{1, -1, 2}));

    // The way "ab" comes in from -1 to 2.5, so seen from the intersection it leads back SE. The
    // one to x = 4 leads NE.
    EXPECT_TRUE(crossing.hasWayForDir(Direction::SE));
    EXPECT_TRUE(crossing.hasWayForDir(Direction::NE));
    EXPECT_FALSE(crossing.hasWayForDir(Direction::NW));
    // The mast goes straight up from x = 1 and must not count as a way SW.
    EXPECT_FALSE(crossing.hasWayForDir(Direction::SW));

    const Leg& left = *index.findLeg({Hand::Left, 2});
    // Within a leg, intersections are found by the number of the leg that crosses it, here 5, and
    // not by the leg's own number 2.
    EXPECT_THAT(left.getIntersectionsForIndex(5), ElementsAre(&crossing));
    EXPECT_THAT(left.getIntersectionsForIndex(2), IsEmpty());
    EXPECT_EQ(index.findLeg({Hand::Right, 2}), nullptr);
    EXPECT_EQ(index.lowestHeight(), 1.5);
    // The argument comes back although the lowest node is at 1.5.
    EXPECT_EQ(index.lowestHeight(7), 7);
}

TEST(LevelJson, ALaterNodeOfTheSameIdReplacesTheEarlier) {
    // Index 2 appends a second "b" after the one on the intersection. The way "ab" then ends at
    // (8, 0), and the intersection loses its only way SE.
    const Json json = cornerWith("/legs/left#2/nodes/2", {{"id", "b"}, {"loc", {{"x", 8}, {"y", 0}}}});
    const LevelIndex index = LevelJson::parseJson(json).index;
    EXPECT_EQ(index.ways.at("ab").n2->getLoc(), (V2{8, 0}));
    EXPECT_FALSE(index.intersections.at(1.0).hasWayForDir(Direction::SE));
}

TEST(LevelJson, ReadsEveryFormOfFinish) {
    const V3 node{4, 2.5, 3};
    const V3 crossing{1, 2.5, 1.5};
    // A node id wins over an intersection id in the same object. In a list, ids that name nothing
    // are passed over, among them the text "1" for the intersection whose id is the number 1, and
    // the rest keep their order.
    const struct {
        const char* finish;
        std::vector<V3> places;
    } cases[] = {
        {"null", {}},
        {R"("3")", {node}},
        {R"({"nodeId": "3", "intersectionId": 1})", {node}},
        {R"([{"intersectionId": 1}, {"nodeId": "nobody"}, {"nodeId": true}, {"intersectionId": "1"},
             {"nodeId": "3"}])",
         {crossing, node}},
    };
    for (const auto& [finish, places] : cases) {
        const LevelIndex index = LevelJson::parseJson(cornerWith("/finish", Json::parse(finish))).index;
        std::vector<V3> found;
        for (const FinishItem& item : index.finishItems) found.push_back(getLoc3d(item));
        EXPECT_EQ(found, places) << finish;
    }
}

TEST(LevelJson, OneColouredLegMarksTheOldColourSystem) {
    Json json = cornerWith("/legs/left#2/color", "rgba(135,43,139,1)");
    json["intersections"][0]["color"] = "rgba(47,148,191,1)";
    const LevelIndex index = LevelJson::parseJson(json).index;
    // The leg's colour replaces the 1 that "ab" has of its own. The way "on", whose leg has no
    // colour, keeps its 2, and the intersection's text is read as 4.
    EXPECT_EQ(index.ways.at("ab").colorNumber, 5);
    EXPECT_EQ(index.ways.at("on").colorNumber, 2);
    EXPECT_EQ(index.intersections.at(1.0).colorNumber, 4);
}

TEST(LevelJson, TheCataloguesSkyComesBeforeTheFiles) {
    const Json json = cornerWith("/skySettings", {{"lightAngle", 10}});
    EXPECT_EQ(LevelJson::parseJson(json).skySettings.lightAngle, 10);
    EXPECT_EQ(LevelJson::parseJson(json, SkySettings{.lightAngle = 20}).skySettings.lightAngle, 20);
}

TEST(LevelJson, SaysWhatIsWrong) {
    const Json emptyLeg = {{"nodes", Json::array()}, {"ways", Json::array()}};
    // Leading zeros are refused both in a leg's key and in a reference to it, and the text "1"
    // does not find the intersection 1. Way ids must differ across the whole level: "on" belongs
    // to the other leg.
    const struct {
        const char* pointer;
        Json value;
        const char* message;
    } cases[] = {
        {"", nullptr, "Invalid level json - try validating it"},
        {"", Json::array(), "Json must have 'legs' element"},
        {"/legs", nullptr, "Json must have 'legs' element"},
        {"/start", nullptr, "Json must have 'start' element"},
        {"/legs/left#2/ways", nullptr, "Leg must have 'ways' element"},
        {"/legs/left#03", emptyLeg, "Leg key 'left#03'"},
        {"/legs/left#999999999", emptyLeg, "too far from the origin"},
        {"/intersections/0/id", nullptr, "Missing id for intersection"},
        {"/intersections/0/left", nullptr, "Missing right or left for intersection '1'"},
        {"/intersections/0/z", nullptr, "Missing z for intersection '1'"},
        {"/intersections/0/right", "05", "Intersection id '1' is missing legs"},
        {"/intersections/0/left", Json::array(), "Intersection id '1' is missing legs"},
        {"/intersections/1", corner()["intersections"][0], "Two intersections have the id '1'"},
        {"/legs/left#2/nodes/0/loc", nullptr, "Missing loc or intersection for node 'a'"},
        {"/legs/left#2/nodes/1/intersection", "1", "No intersection found for node 'b'"},
        {"/legs/left#2/nodes/1/intersection", true, "No intersection found for node 'b'"},
        {"/legs/left#2/nodes/2", {{"id", "c"}, {"intersection", 1}}, "could not determine hand for node"},
        {"/legs/left#2/ways/0", {{"id", 7}}, "Missing n1 or n2 for way '7'"},
        {"/legs/left#2/ways/0/n2", nullptr, "No n2 found for way 'ab'"},
        {"/legs/left#2/ways/0/n1", true, "No n1 found for way 'ab'"},
        {"/legs/left#2/ways/0/id", "on", "Two ways have the id 'on'"},
        {"/legs/left#2/ways/0/id", true, "ways[0].id must be a number or a text"},
        {"/legs/left#2/nodes/0/loc/x", "1", "nodes[0].loc.x must be a number"},
        {"/legs/left#2/nodes/0/loc/x", 1e30, "loc.x must be a number between"},
        {"/intersections/0/z", std::nan(""), "z must be a number between"},
        {"/legs/left#2/color", "green", "Could not parse rgba string: green"},
        {"/legs/left#2/color", 5, "Could not parse rgba string: 5"},
        {"/legs/left#2/ways/0/color", 1.5, "Could not find color for color number: 1.5 (way 'ab')"},
        {"/intersections/0/color", "3", "Could not find color for color number: 3"},
        {"/start", "nobody", "The start 'nobody' names no node"},
        {"/start", true, "The start 'true' names no node"},
        {"/finish", 3, "level.finish must be"},
        {"/finish", Json::array({"3"}), "level.finish[0] must be an object"},
    };
    for (const auto& c : cases) {
        // The tree is handed over as it is. Dumped to text first, the NaN would turn into null and
        // be reported as missing.
        EXPECT_THAT([&] { (void)LevelJson::parseJson(cornerWith(c.pointer, c.value)); }, Fails(c.message))
            << c.pointer;
    }
    EXPECT_THAT([] { (void)LevelJson::parseText("{"); }, Fails("Make sure it is wrapped in {}"));
}

/// The start's plane is asked for when the runner is placed, as the level loads. A finish node's is asked
/// for in every step, and must be known to be there before the first.
TEST(LevelJson, OnlyAFinishNodeMustStandOnAPlaneWhenRead) {
    // Index 3 appends a node that no way uses. As the start it does not stop the reading, and the
    // failure comes from getLeg().
    Json json = cornerWith("/legs/right#5/nodes/3", {{"id", "alone"}, {"loc", {{"x", 0}, {"y", 0}}}});
    json["start"] = "alone";
    const LevelIndex index = LevelJson::parseJson(json).index;
    EXPECT_THAT([&] { (void)index.startNode->getLeg(); }, Fails("Node 'alone' is on no way"));

    json["finish"] = "alone";
    EXPECT_THAT([&] { (void)LevelJson::parseJson(json); }, Fails("The finish node 'alone' is on no way"));
    json["finish"] = "outbid";
    auto& nodes = json["legs"]["left#2"]["nodes"];
    // The node goes in before "b", which is on the same intersection. Put after "b", such a node
    // stops the reading even when it is not the finish, as the node "c" does in the table above.
    nodes.insert(nodes.begin(), Json{{"id", "outbid"}, {"intersection", 1}});
    EXPECT_THAT([&] { (void)LevelJson::parseJson(json); }, Fails("could not determine hand for node"));
}

TEST(LevelJson, RefusesLengthsThatWouldExhaustMemory) {
    // Each value is within its range, and only the sum is too large: "ab" and the 30 ways added
    // are each about 90,000 long, some 2.8 million together.
    Json json = cornerWith("/legs/left#2/nodes/0/loc/x", -9e4);
    for (int id = 0; id < 30; ++id)
        json["legs"]["left#2"]["ways"].push_back({{"id", id}, {"n1", "a"}, {"n2", "b"}});
    EXPECT_THAT([&] { (void)LevelJson::parseJson(json); }, Fails("ways are too long"));
}

}  // namespace
}  // namespace tovrick::test
