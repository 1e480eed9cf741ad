/*
 * Turns a level document into a graph of legs, intersections, nodes and ways that point at each
 * other. GraphReader works in passes: legs come first, then the intersections that join two of
 * them, then nodes and ways, and the ends of the ways once the nodes of all legs are known. Ways
 * are kept with their JSON between passes, and old colours wait in lists of their own until the
 * graph is linked. Start and finish are looked up after that. The parts live in std::map, so
 * pointers to them stay good while more are added.
 */
#include "level/level_json.h"

#include "core/error.h"
#include "core/geometry.h"
#include "core/json.h"
#include "core/json_field.h"
#include "level/level_size.h"
#include "sky/sky_settings_json.h"

namespace tovrick::LevelJson {
namespace {

constexpr const char* INVALID_DOCUMENT =
    "Invalid level json - try validating it in a json validator. Make sure it is wrapped in {}";

/// None for a value that no id of the file can equal: ids are numbers or texts.
std::optional<GraphId> idOf(const JsonField& field) {
    if (field.isText()) return field.text();
    if (field.isNumber()) return field.number();
    return std::nullopt;
}

// For an item's own id, where a wrong type is an error. References go through findNamed, where it
// merely finds nothing.
GraphId readId(const JsonField& field) {
    const auto id = idOf(field);
    if (!id) field.reject("a number or a text");
    return *id;
}

/// As a message shows it.
std::string valueText(const JsonField& field) {
    if (const auto id = idOf(field)) return toText(*id);
    return jsonText(field.json());
}

GraphId readOwnId(const JsonField& object, std::string_view kind) {
    const auto id = object.find("id");
    if (!id) throw Error("Missing id for {}", kind);
    return readId(*id);
}

/// Meshing refuses a colour that names no colour of the palette. One that is no whole number cannot even be
/// kept until then, so it gets the same refusal here.
std::optional<int> readColorNumber(const JsonField& object,
                                   const std::optional<GraphId>& wayId = std::nullopt) {
    const auto color = object.find("color");
    if (!color) return std::nullopt;
    if (const auto number = color->wholeNumber()) return number;
    const std::string text = valueText(*color);
    if (!wayId) throw Error("Could not find color for color number: {}", text);
    throw Error("Could not find color for color number: {} (way '{}')", text, toText(*wayId));
}

/// Null when the field is missing or names nothing.
template <class Item>
Item* findNamed(std::map<GraphId, Item>& items, const std::optional<JsonField>& field) {
    // A value of the wrong type, such as true, counts as naming nothing. Whether that is an error
    // is up to the caller: a way's end throws, a finish is passed over.
    const auto id = field ? idOf(*field) : std::nullopt;
    const auto found = id ? items.find(*id) : items.end();
    return found == items.end() ? nullptr : &found->second;
}

/// Builds the graph in passes, so that anything may name what stands later in the file.
class GraphReader {
public:
    LevelIndex read(const JsonField& document) && {
        for (const char* key : {"legs", "intersections", "start"}) {
            if (!document.isObject() || !document.find(key)) throw Error("Json must have '{}' element", key);
        }
        // The legs must all be read first: intersections look them up, and one leg with a colour
        // switches the colour system for what follows.
        for (const auto& [key, json] : document["legs"].members()) _readLeg(key, json);
        for (const JsonField& json : document["intersections"].elements()) _readIntersection(json);
        for (const auto& [leg, json] : _legs) {
            for (const JsonField& node : json["nodes"].elements()) _readNode(node, leg->gridLocation.hand);
            // The way's JSON is moved on into _ways, since n1 may name a node of a leg that is not
            // read yet.
            for (JsonField& way : json["ways"].elements()) _readWay(std::move(way), *leg, json);
        }
        for (const auto& [way, json] : _ways) _linkWay(*way, json);
        _convertOldColors();
        _readStart(document["start"]);
        if (const auto finish = document.find("finish")) _readFinish(*finish);
        return std::move(_index);
    }

private:
    /// Parts of the graph, each with the object that it was read from.
    template <class Item>
    using Sources = std::vector<std::pair<Item*, JsonField>>;

    void _readLeg(const std::string& key, const JsonField& json) {
        for (const char* member : {"nodes", "ways"}) {
            if (!json.find(member)) throw Error("Leg must have '{}' element", member);
        }
        const auto location = GridLocation::fromKey(key);
        if (!location) throw Error("Leg key '{}' must be like left#3 or right#-2", key);
        // Checked on the world position and not the index, as the plane is a coordinate like the
        // others. Exactly the limit still passes.
        if (std::abs(Geometry::gridIndexToWorld(location->gridIndex)) > COORDINATE_LIMIT) {
            throw Error("Leg '{}' lies too far from the origin", key);
        }
        _legs.emplace_back(&_index.addLeg(*location), json);
        // One such leg is enough for the whole document, and nothing sets the flag back.
        if (json.find("color")) _oldColorSystem = true;
    }

    Leg* _findLeg(Hand hand, const JsonField& gridIndex) {
        // Index 3 for the left hand becomes left#3 and goes through the same parser as the legs'
        // own keys. Text that does not parse gives null, just like a plane without a leg.
        const auto key = fmt::format("{}#{}", toText(hand), valueText(gridIndex));
        const auto location = GridLocation::fromKey(key);
        return location ? _index.findLeg(*location) : nullptr;
    }

    void _readIntersection(const JsonField& json) {
        const GraphId id = readOwnId(json, "intersection");
        const auto leftIndex = json.find("left");
        const auto rightIndex = json.find("right");
        const auto z = json.find("z");
        if (!leftIndex || !rightIndex) throw Error("Missing right or left for intersection '{}'", toText(id));
        if (!z) throw Error("Missing z for intersection '{}'", toText(id));
        Leg* left = _findLeg(Hand::Left, *leftIndex);
        Leg* right = _findLeg(Hand::Right, *rightIndex);
        if (!left || !right) throw Error("Intersection id '{}' is missing legs", toText(id));

        // try_emplace keeps the first entry when the id is taken, and isNew then tells the
        // duplicate. Two intersections of the same pair of legs are accepted if their ids differ.
        const auto [entry, isNew] =
            _index.intersections.try_emplace(id, id, z->number(COORDINATE_LIMIT), *left, *right);
        if (!isNew) throw Error("Two intersections have the id '{}'", toText(id));
        Intersection& intersection = entry->second;
        left->addIntersection(intersection);
        right->addIntersection(intersection);
        // In an old document the colour is a text, converted by _convertOldColors. The JSON is
        // kept until then.
        if (_oldColorSystem) {
            _oldColorIntersections.emplace_back(&intersection, json);
        } else {
            intersection.colorNumber = readColorNumber(json);
        }
    }

    void _readNode(const JsonField& json, Hand hand) {
        const GraphId id = readOwnId(json, "node");
        const auto loc = json.find("loc");
        const auto bound = json.find("intersection");
        if (!loc && !bound) throw Error("Missing loc or intersection for node '{}'", toText(id));
        Intersection* intersection = findNamed(_index.intersections, bound);
        if (bound && !intersection) throw Error("No intersection found for node '{}'", toText(id));

        // Unlike ways and intersections, a repeated node id is allowed and the later entry wins.
        // It takes over the same map slot, and no way is lost, because ways are linked after the
        // last node.
        Node& node = _index.nodes[id];
        // Must come before the assignment, which overwrites the binding that _unbind reads. For a
        // new node it does nothing.
        _unbind(node);
        node = {.id = id, .intersection = intersection};
        if (loc) node.loc = loc->v2(COORDINATE_LIMIT);
        if (intersection) intersection->setNode(hand, &node);
    }

    /// A node that a later one of the same id replaces must leave its intersection.
    void _unbind(const Node& node) {
        if (!node.intersection) return;
        Intersection& intersection = _index.intersections.at(node.intersection->id);
        // Both hands, as the earlier node may have stood in a leg of the other hand. A slot that
        // another node has since taken is left alone.
        for (const Hand hand : {Hand::Left, Hand::Right}) {
            if (intersection.getNodeForHand(hand) == &node) intersection.setNode(hand, nullptr);
        }
    }

    void _readWay(JsonField json, Leg& leg, const JsonField& legJson) {
        const GraphId id = readOwnId(json, "way");
        // Catches a way with neither end. One that lacks a single end is refused in _linkWay,
        // which names that end.
        if (!json.find("n1") && !json.find("n2")) throw Error("Missing n1 or n2 for way '{}'", toText(id));
        const auto [entry, isNew] = _index.ways.try_emplace(id, Way{.id = id, .leg = &leg});
        if (!isNew) throw Error("Two ways have the id '{}'", toText(id));
        Way& way = entry->second;
        // An old leg's colour holds for all its ways. In the same document a leg without one still
        // lets its ways give their own numbers.
        if (_oldColorSystem && legJson.find("color")) {
            _oldColorWays.emplace_back(&way, legJson);
        } else {
            way.colorNumber = readColorNumber(json, id);
        }
        leg.ways.push_back(&way);
        _ways.emplace_back(&way, std::move(json));
    }

    void _linkWay(Way& way, const JsonField& json) {
        const auto link = [&](const char* end) {
            Node* node = findNamed(_index.nodes, json.find(end));
            if (!node) throw Error("No {} found for way '{}'", end, toText(way.id));
            node->ways.push_back(&way);
            return node;
        };
        way.n1 = link("n1");
        way.n2 = link("n2");
    }

    void _convertOldColors() {
        const auto convert = [](const auto& sources) {
            for (const auto& [item, json] : sources) {
                // A text is required here: an intersection with colour 3 is refused if some leg of
                // the document has a colour.
                const JsonField color = json["color"];
                if (!color.isText()) throw Error("Could not parse rgba string: {}", valueText(color));
                item->colorNumber = Color::colorNumberFromOldColorSystem(color.text());
            }
        };
        convert(_oldColorWays);
        convert(_oldColorIntersections);
    }

    /// The runner asks each step for the plane of every finish node. A node that has none would throw
    /// from inside the physics step, so the level is refused now, and not in mid-run.
    static const Node* _placedFinish(const Node* node) {
        if (!node->hasIntersection() && node->ways.empty()) {
            throw Error("The finish node '{}' is on no way", toText(node->id));
        }
        // Throws for a node that lost its intersection to a later one.
        static_cast<void>(node->getLeg());
        return node;
    }

    /// The start node's plane is asked for when the runner is placed, which is part of loading.
    void _readStart(const JsonField& json) {
        const Node* node = findNamed(_index.nodes, json);
        if (!node) throw Error("The start '{}' names no node", valueText(json));
        _index.startNode = node;
    }

    void _addFinishNode(const JsonField& id) {
        // An id that names no node is passed over, while an unknown start is an error.
        if (const Node* node = findNamed(_index.nodes, id)) {
            _index.finishItems.emplace_back(_placedFinish(node));
        }
    }

    void _addFinishItem(const JsonField& json) {
        // nodeId goes first: where it is present, even with an unknown id, intersectionId is not
        // looked at.
        if (const auto nodeId = json.find("nodeId")) {
            _addFinishNode(*nodeId);
        } else if (const auto* intersection = findNamed(_index.intersections, json.find("intersectionId"))) {
            _index.finishItems.emplace_back(intersection);
        }
    }

    // A text is a node's id. A bare number is rejected, so a node with a number for its id needs
    // the object form with nodeId.
    void _readFinish(const JsonField& json) {
        if (json.isText()) {
            _addFinishNode(json);
        } else if (json.isObject()) {
            _addFinishItem(json);
        } else if (json.isArray()) {
            for (const JsonField& item : json.elements()) _addFinishItem(item);
        } else {
            json.reject("a text, an object or an array");
        }
    }

    LevelIndex _index;
    Sources<Leg> _legs;
    Sources<Way> _ways;
    bool _oldColorSystem = false;
    Sources<Way> _oldColorWays;  ///< With their leg's object, which holds their colour.
    Sources<Intersection> _oldColorIntersections;
};

}  // namespace

ParsedLevel parseJson(const Json& document, const std::optional<SkySettings>& preParsedSkySettings) {
    if (document.is_null()) throw Error(INVALID_DOCUMENT);
    const JsonField json(document, "level");
    ParsedLevel level{.index = GraphReader().read(json)};
    checkLevelSize(level.index);
    // Given settings take the place of the document's, which are then not parsed, so a fault in
    // them raises no error.
    if (preParsedSkySettings) {
        level.skySettings = *preParsedSkySettings;
    } else if (const auto sky = json.find("skySettings")) {
        level.skySettings = SkySettingsJson::parseJson(*sky);
    }
    return level;
}

ParsedLevel parseText(std::string_view text, const std::optional<SkySettings>& preParsedSkySettings) {
    Json document;
    try {
        document = parseJsonText(text, "level");
    } catch (const Error&) {
        // The parser's own message is replaced. parseJson stands outside the try, so that errors
        // about the level's content keep their texts.
        throw Error(INVALID_DOCUMENT);
    }
    return parseJson(document, preParsedSkySettings);
}

}  // namespace tovrick::LevelJson
