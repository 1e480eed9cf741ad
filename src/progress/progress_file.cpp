/*
 * Turns the player's progress into JSON and back, and keeps the loaded document in between. A save
 * writes the known fields over that document, so keys and levels that the data does not hold
 * survive. For this, `load` has to come before the first `save`. A single bad value is skipped
 * with a warning, while a file that fails as a whole is set aside before a new one is written in
 * its place.
 */
#include "progress/progress_file.h"

#include "core/error.h"
#include "core/json.h"
#include "core/json_field.h"
#include "core/log.h"

namespace tovrick {
namespace {

constexpr const char* LEVELS = "levels";
constexpr const char* LATEST_PLAYED = "latestPlayedLevelId";
/// No count or time comes near this, and counting on from it cannot overflow.
constexpr double NUMBER_LIMIT = 1e9;

// Reading and writing share this list, so a key cannot differ between them. The record is const
// when writing.
template <class Record, class Visitor>
void forEachField(Record& record, Visitor visit) {
    visit("tries", record.tries);
    visit("triesToComplete", record.triesToComplete);
    visit("triesToReachClass2", record.triesToReachClass2);
    visit("triesToReachClass3", record.triesToReachClass3);
    visit("bestTime", record.bestTime);
    visit("completes", record.completes);
    visit("levelVersion", record.levelVersion);
    visit("skipped", record.skipped);
    visit("everSkipped", record.everSkipped);
}

template <class Value>
Value valueOf(const JsonField& field) {
    if constexpr (std::is_same_v<Value, bool>) {
        return field.boolean();
    } else {
        const double number = field.number(NUMBER_LIMIT);
        if (number < 0) field.reject("zero or more");
        // A double never asks for the integer, so a time of 12.5 passes.
        return std::is_same_v<Value, int> ? Value(field.integer()) : Value(number);
    }
}

void warnOfBadValue(std::string_view reason) {
    print(fmt::format("WARNING: Ignoring a bad value: {}", reason));
}

template <class Value>
void read(const JsonField& object, const char* key, std::optional<Value>& value) {
    try {
        // A missing key leaves the value empty without a warning. A bad one leaves it empty too,
        // and the other fields are still read.
        if (const auto field = object.find(key)) value = valueOf<Value>(*field);
    } catch (const Error& error) {
        warnOfBadValue(error.what());
    }
}

template <class Value>
void write(Json& object, const char* key, const std::optional<Value>& value) {
    if (value) {
        object[key] = *value;
    } else {
        // Without this, a value that was loaded and has since been cleared would come back at the
        // next load.
        object.erase(key);
    }
}

/// Throws unless the document is an object with an object of levels.
ProgressData decode(const JsonField& document) {
    ProgressData data;
    for (const auto& [id, json] : document[LEVELS].members()) {
        // Created before the check, so a level with a bad entry still gets a record, an empty one.
        LevelProgress& record = data.levels[id];
        if (json.isObject()) {
            forEachField(record,
                         [&object = json](const char* key, auto& value) { read(object, key, value); });
        } else {
            warnOfBadValue(fmt::format("the progress of level {} must be an object", id));
        }
    }
    read(document, LATEST_PLAYED, data.latestPlayedLevelId);
    return data;
}

void encodeOver(Json& document, const ProgressData& data) {
    for (const auto& [id, record] : data.levels) {
        Json& object = document[LEVELS][id];
        // An entry that is new or was bad becomes an empty object. One that is an object already
        // keeps its unknown keys.
        if (!object.is_object()) object = Json::object();
        forEachField(record, [&](const char* key, const auto& value) { write(object, key, value); });
    }
    write(document, LATEST_PLAYED, data.latestPlayedLevelId);
}

}  // namespace

// The empty object of levels lets `decode` accept a file that was saved before any level had a
// record.
ProgressFile::ProgressFile(std::string path) : _path(std::move(path)), _document(std::make_unique<Json>()) {
    (*_document)[LEVELS] = Json::object();
}

ProgressFile::~ProgressFile() = default;

ProgressData ProgressFile::load() {
    if (!fileExists(_path)) return {};
    try {
        Json document = readSavedJson(_path);
        // Decoding comes before the move, so a document that fails never replaces the kept one.
        ProgressData data = decode(JsonField(document, "progress"));
        *_document = std::move(document);
        return data;
    } catch (const Error& error) {
        print(fmt::format("WARNING: Starting without the saved progress: {}", error.what()));
        _holdsDamagedFile = true;
        // Should this fail, every save tries again first, and reports it.
        static_cast<void>(_setDamagedFileAside());
        return {};
    }
}

WriteResult ProgressFile::save(const ProgressData& data) {
    if (_holdsDamagedFile) {
        // A damaged file that cannot be set aside stops the save, since writing would destroy it.
        if (WriteResult result = _setDamagedFileAside(); !result) return result;
    }
    encodeOver(*_document, data);
    return writeStringToFile(_path, jsonText(*_document));
}

WriteResult ProgressFile::_setDamagedFileAside() {
    SetAsideResult result = setDamagedFileAside(_path);
    if (result) _holdsDamagedFile = false;
    return {std::move(result.error)};
}

}  // namespace tovrick
