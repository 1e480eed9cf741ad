/*
 * Converts a Replay to JSON and back. Writing builds one object per frame and one for the
 * metadata; reading walks the document with JsonField and hands each frame to Replay::record, as a
 * live recording would. An empty optional in the state is written as false, which the reader turns
 * back into none. The two directions have to stay in step: a state field added to writeFrame is
 * lost on loading unless readState takes it too. Frames are read strictly, the metadata mostly
 * leniently.
 */
#include "core/geometry.h"
#include "core/json.h"
#include "core/json_field.h"
#include "progress/replay.h"

namespace tovrick {
namespace {

/// No place, speed or time of a real run comes near this, and the mark for not-a-number lies beyond it.
constexpr double LIMIT = 1e8;

template <class T>
Json valueOrFalse(const std::optional<T>& value) {
    // The test is on the optional, not on what it holds, so a value of 0 is written as 0 and only
    // an empty one becomes false.
    return value ? toJson(*value) : Json(false);
}

Json writePlane(GridLocation plane) {
    // readPlane takes only the key; the hand and the grid index are written beside it but not read
    // back.
    return {
        {"key", plane.key()}, {"hand", toText(plane.hand)}, {"gridIndex", std::to_string(plane.gridIndex)}};
}

Json writeFrame(const ReplayFrame& frame) {
    const PhysicsState& state = frame.state;
    const ControlState& input = frame.controlState;
    // runningOn is reduced to whether there is a surface, which is all that a recorded frame keeps
    // of it. The tilt goes out as its integer value, which readControlState casts back.
    Json json = {
        {"totalTime", toJson(state.totalTime)},
        {"frameCount", state.frameCount},
        {"position", toJson(state.position)},
        {"velocity", toJson(state.velocity)},
        {"dir", toText(state.dir)},
        {"gridLocation", writePlane(state.gridLocation)},
        {"jumped", valueOrFalse(state.jumped)},
        {"doubleJumped", state.doubleJumped},
        {"runningOn", state.runningOn.has_value()},
        {"slide", state.slide},
        {"slideBoost", state.slideBoost},
        {"gravityHistoryVelocity", toJson(state.gravityHistoryVelocity)},
        {"jumpInputReleased", state.jumpInputReleased},
        {"jumpPotential", valueOrFalse(state.jumpPotential)},
        {"lastTurn", valueOrFalse(state.lastTurn)},
        {"finished", state.finished},
        {"finishTime", valueOrFalse(state.finishTime)},
        {"dead", state.dead},
        {"controlState",
         {{"tilt", int(input.tilt)}, {"jumpInput", input.jumpInput}, {"duckInput", input.duckInput}}},
    };
    // Without a collision the key is left out altogether, and readCollision takes a missing key as
    // none.
    if (const auto& collision = frame.collisionEvent) {
        json["collisionEvent"] = {{"type", "collision"},
                                  {"collisionAngle", toJson(collision->collisionAngle)},
                                  {"isLanding", collision->isLanding},
                                  {"impactStrength", toJson(collision->impactStrength)}};
    }
    return json;
}

Json writeMetadata(const ReplayMetadata& metadata) {
    Json json = {{"levelId", metadata.levelId},
                 {"levelName", metadata.levelName},
                 {"levelVersion", metadata.levelVersion}};
    if (metadata.deviceUdid) json["deviceUdid"] = *metadata.deviceUdid;
    // Both times are written or neither, depending on the total time, which finalize sets. A
    // finalised run that did not finish thus gets a finishTime of false.
    if (metadata.totalTime) {
        json["finishTime"] = valueOrFalse(metadata.finishTime);
        json["totalTime"] = toJson(*metadata.totalTime);
    }
    return json;
}

std::optional<double> numberOrNone(const JsonField& json) {
    // Only false means none; 0 stays a value.
    return json.isFalse() ? std::nullopt : std::optional(json.number(LIMIT));
}

GridLocation readPlane(const JsonField& json) {
    const JsonField key = json["key"];
    const auto plane = GridLocation::fromKey(key.text());
    // The test for no plane has to come first, as the second one reads the plane. The grid index
    // is checked by its world coordinate, so that planes keep to the same limit as positions.
    if (!plane || std::abs(Geometry::gridIndexToWorld(plane->gridIndex)) > LIMIT)
        key.reject("the key of a leg");
    return *plane;
}

PhysicsState readState(const JsonField& json) {
    const JsonField lastTurn = json["lastTurn"];
    // A true runningOn becomes an empty RunningOn, the same form that Replay::record leaves in a
    // frame.
    return {.totalTime = json["totalTime"].number(LIMIT),
            .frameCount = json["frameCount"].integer(),
            .position = json["position"].v2(LIMIT),
            .velocity = json["velocity"].v2(LIMIT),
            .dir = directionFromText(json["dir"].text()),
            .gridLocation = readPlane(json["gridLocation"]),
            .jumped = numberOrNone(json["jumped"]),
            .doubleJumped = json["doubleJumped"].boolean(),
            .runningOn = json["runningOn"].boolean() ? std::optional(RunningOn{}) : std::nullopt,
            .slide = json["slide"].boolean(),
            .slideBoost = json["slideBoost"].boolean(),
            .gravityHistoryVelocity = json["gravityHistoryVelocity"].v2(LIMIT),
            .jumpInputReleased = json["jumpInputReleased"].boolean(),
            .jumpPotential = numberOrNone(json["jumpPotential"]),
            .lastTurn = lastTurn.isFalse() ? std::nullopt : std::optional(lastTurn.v2(LIMIT)),
            .finished = json["finished"].boolean(),
            .finishTime = numberOrNone(json["finishTime"]),
            .dead = json["dead"].boolean()};
}

std::optional<CollisionEvent> readCollision(const std::optional<JsonField>& json) {
    if (!json) return std::nullopt;
    return CollisionEvent{.collisionAngle = (*json)["collisionAngle"].number(LIMIT),
                          .isLanding = (*json)["isLanding"].boolean(),
                          .impactStrength = (*json)["impactStrength"].number(LIMIT)};
}

ControlState readControlState(const JsonField& json) {
    ControlState input;
    // A missing or false tilt leaves the default. The range is checked before the cast, so that 2
    // is rejected and does not become a Tilt outside the three directions.
    if (const auto tilt = json.find("tilt"); tilt && !tilt->isFalse()) {
        if (std::abs(tilt->integer()) > 1) tilt->reject("-1, 0 or 1");
        input.tilt = Tilt(tilt->integer());
    }
    if (const auto jump = json.find("jumpInput")) input.jumpInput = jump->boolean();
    if (const auto duck = json.find("duckInput")) input.duckInput = duck->boolean();
    return input;
}

/// None unless the value is a whole number that an int holds.
std::optional<int> wholeNumber(const std::optional<JsonField>& json) {
    return json ? json->wholeNumber() : std::nullopt;
}

/// Of the metadata only the finish time is shown. The rest notes where the run came from, and a note
/// that is missing or of another kind stands at its default, so that it cannot keep a run from playing.
ReplayMetadata readMetadata(const JsonField& json) {
    ReplayMetadata metadata;
    if (const auto id = wholeNumber(json.find("levelId"))) metadata.levelId = *id;
    if (const auto name = json.find("levelName"); name && name->isText()) metadata.levelName = name->text();
    if (const auto version = wholeNumber(json.find("levelVersion"))) metadata.levelVersion = *version;
    if (const auto udid = json.find("deviceUdid"); udid && udid->isText()) metadata.deviceUdid = udid->text();
    // Goes through numberOrNone and its limit, unlike the total time below, which is ignored when
    // it is not a number.
    if (const auto time = json.find("finishTime")) metadata.finishTime = numberOrNone(*time);
    if (const auto time = json.find("totalTime"); time && time->isNumber()) {
        metadata.totalTime = time->json().get<double>();
    }
    return metadata;
}

}  // namespace

Replay Replay::fromJson(const Json& document) {
    const JsonField json(document, "replay");
    // Notes that are missing, or no record, note nothing: the run still plays.
    const auto metadata = json.find("metadata");
    Replay replay(metadata && metadata->isObject() ? readMetadata(*metadata) : ReplayMetadata{});
    for (const JsonField& frame : json["frames"].elements()) {
        replay.record(readState(frame), readCollision(frame.find("collisionEvent")),
                      readControlState(frame["controlState"]));
    }
    // Caught here, at loading, because getStartFrame would otherwise throw only once the replay is
    // played.
    if (replay._frames.empty()) json["frames"].reject("a list of at least one frame");
    return replay;
}

Json Replay::toJson() const {
    Json frames = Json::array();
    // The order in the array is the playback order, since fromJson records the elements in turn.
    for (const ReplayFrame& frame : _frames) frames.push_back(writeFrame(frame));
    // The array is moved in, as it may hold thousands of frames.
    return {{"frames", std::move(frames)}, {"metadata", writeMetadata(_metadata)}};
}

std::string Replay::toJsonString() const {
    return jsonText(toJson());
}

}  // namespace tovrick
