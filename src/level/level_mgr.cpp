/*
 * Reads the catalogue once, sorts its entries into chapters and then answers lookups from memory.
 * A level's graph is parsed afresh on each load, from the text kept in its record or else from a
 * file named after its id. Chapter and level numbers both count from 1 and double as positions in
 * the arrays, so the lookups depend on the numbering that the constructor gives out.
 */
#include "level/level_mgr.h"

#include "core/error.h"
#include "core/json.h"
#include "core/json_field.h"
#include "sky/sky_settings_json.h"

namespace tovrick {
namespace {

/// None for anything but a number or a text that spells one.
std::optional<double> looseNumber(const std::optional<JsonField>& field) {
    if (field && field->isNumber()) return field->number();
    if (field && field->isText()) return parseNumber(field->text());
    return std::nullopt;
}

/// None for an entry that is in no chapter of the game.
std::optional<int> readChapter(const JsonField& entry) {
    // The chapter may be a number or text, so 2 and "2" both find chapter 2. A fraction such as
    // 2.5 equals no index, and neither does an absent number.
    const auto number = looseNumber(entry.find("chapter"));
    for (const Chapter& chapter : Settings::chapters) {
        if (number == chapter.index) return chapter.index;
    }
    return std::nullopt;
}

// The name is read without asking whether it is there, while an absent frame leaves the record's
// default in place.
TutorialReplay readTutorialReplay(const JsonField& json) {
    TutorialReplay replay{.name = json["name"].text()};
    if (const auto frame = json.find("startFrame")) replay.startFrame = frame->integer();
    if (const auto frame = json.find("endFrame")) replay.endFrame = frame->integer();
    return replay;
}

LevelDetails readDetails(const JsonField& json) {
    LevelDetails details{.deathZ = looseNumber(json.find("deathZ"))};
    if (const auto time = json.find("class2time")) details.class2time = time->number();
    if (const auto time = json.find("class3time")) details.class3time = time->number();
    // An empty explanation counts as none, so a reader of the record need not test for empty text.
    if (const auto text = json.find("explanation"); text && !text->text().empty()) {
        details.explanation = text->text();
    }
    if (const auto replay = json.find("tutorialReplay")) details.tutorialReplay = readTutorialReplay(*replay);
    return details;
}

LevelInfo readLevelInfo(const JsonField& entry, int chapter, int number) {
    LevelInfo info{.id = entry["id"].integer(), .chapter = chapter, .number = number};
    if (const auto name = entry.find("name")) info.name = name->text();
    if (const auto version = entry.find("version")) info.version = version->integer();
    if (const auto version = entry.find("majorVersion")) info.majorVersion = version->integer();
    if (const auto sky = entry.find("skySettings")) info.skySettings = SkySettingsJson::parseJson(*sky);
    if (const auto details = entry.find("details")) info.details = readDetails(*details);
    // The document may be stored as text or as nested JSON. The nested form is turned back into
    // text, so that loadLevel has one form to parse.
    if (const auto json = entry.find("json"))
        info.json = json->isText() ? json->text() : jsonText(json->json());
    return info;
}

}  // namespace

// Records are added here and nowhere else. Adding one later could move a chapter's vector and
// break the addresses that callers hold.
LevelMgr::LevelMgr(const std::string& resourceFolder) : _resourceFolder(affirmEndSlash(resourceFolder)) {
    const Json catalogue = readJson(_resourceFolder + "levels/index.json");
    for (const JsonField& entry : JsonField(catalogue, "catalogue").elements()) {
        if (const auto chapter = readChapter(entry)) {
            auto& levels = _chapters[*chapter - 1];
            // The number is the count so far plus one, so a chapter's first record gets 1. Entries
            // skipped for their chapter use up no number, which keeps a record's number one above
            // its position.
            levels.push_back(readLevelInfo(entry, *chapter, int(levels.size()) + 1));
        }
    }
}

std::span<const LevelInfo> LevelMgr::getLevelInfoListForChapter(int chapterIndex) const {
    // Checked at both ends because getPreviousLevelInfo asks for chapter 0 when it is given the
    // first level of chapter 1.
    if (chapterIndex < 1 || chapterIndex > int(_chapters.size())) return {};
    return _chapters[chapterIndex - 1];
}

const LevelInfo* LevelMgr::getLevelInfoById(int levelId) const {
    return findLevelInfo([&](const LevelInfo& info) { return info.id == levelId; });
}

const LevelInfo* LevelMgr::getPreviousLevelInfo(const LevelInfo& info) const {
    // Level 3 sits at position 2, so the one before it is at position 1, which is the number less
    // two.
    if (info.number > 1) return &_chapters.at(info.chapter - 1).at(info.number - 2);
    const auto before = getLevelInfoListForChapter(info.chapter - 1);
    // An empty chapter before this one also gives null; the search goes no further back.
    return before.empty() ? nullptr : &before.back();
}

Json LevelMgr::getJsonForLevel(int levelId) const {
    try {
        return readJson(fmt::format("{}levels/{}.json", _resourceFolder, levelId));
    } catch (const Error&) {
        return nullptr;
    }
}

ParsedLevel LevelMgr::loadLevel(const LevelInfo& info) const {
    // The record's own document wins, and then the level's file is not read at all.
    if (info.json) return LevelJson::parseText(*info.json, info.skySettings);
    return LevelJson::parseJson(getJsonForLevel(info.id), info.skySettings);
}

std::string LevelMgr::getTutorialReplayPath(const TutorialReplay& replay) const {
    return fmt::format("{}tutorial-replays/{}.json", _resourceFolder, replay.name);
}

}  // namespace tovrick
