/*
 * Fills the folders that a game under test reads: linked art and sound, a generated level index
 * and one recorded replay. The constructor writes the resources, setProgress the documents, and
 * options hands both paths to the app. The index and the progress file both take their order from
 * levelIds, so they agree on which levels come first.
 */
#include "support/small_catalogue.h"

#include <filesystem>

#include "core/json.h"
#include "level-tool/course.h"
#include "level/level_mgr.h"
#include "support/level_sketch.h"

namespace tovrick::test {
namespace {

/// In the order of play.
std::vector<int> levelIds() {
    std::vector<int> ids;
    int chapter = 0;
    for (const int count : {5, 5, 10, 10, 1}) {
        ++chapter;
        // The ids run from 101 to 105, 201 to 205, 301 to 310 and 401 to 410, then 501.
        for (int number = 1; number <= count; ++number) ids.push_back(chapter * 100 + number);
    }
    ids.push_back(LevelMgr::CREDITS_LEVEL_ID);
    return ids;
}

std::string wayWithAGap() {
    constexpr GridLocation leg{Hand::Right, 0};
    return LevelSketch()
        .ways(leg, {{0, 0}, {5, 0}})
        .ways(leg, {{6.5, 0}, {10, 0}, {20, 0}})
        .finish(leg, {10, 0})
        .text();
}

}  // namespace

SmallCatalogue::SmallCatalogue(const std::string& level) {
    for (const char* folder : {"animation", "fonts", "images", "shaders", "sound"}) {
        std::filesystem::create_directory_symlink(sourcePath("resources/") + folder, resources / folder);
    }

    const std::string document = level.empty() ? wayWithAGap() : level;
    Json catalogue = Json::array();
    for (const int id : levelIds()) {
        catalogue.push_back(
            {{"id", id},
             {"name", fmt::format("L{}", id)},
             {"chapter", id == LevelMgr::CREDITS_LEVEL_ID ? 5 : id / 100},
             {"version", 1},
             {"json", document},
             {"skySettings", {{"lightAngle", id}}},
             {"details", {{"class2time", 5}, {"class3time", 3}, {"tutorialReplay", {{"name", "help"}}}}}});
    }
    resources.write("levels/index.json", jsonText(catalogue));

    // The replay is recorded on the same document that the catalogue's levels carry. A given level
    // gets the same presses, whether or not they win it.
    auto course = tool::Course::fromFile(resources.write("levels/way.json", document));
    resources.write("tutorial-replays/help.json", course.record(winningRun()).toJsonString());
}

std::vector<ControlState> SmallCatalogue::winningRun() {
    std::vector<ControlState> run(100);
    for (int step = 63; step < 68; ++step) run[step].jumpInput = true;
    return run;
}

void SmallCatalogue::setProgress(int finished, int skipped) const {
    const std::vector<int> ids = levelIds();
    Json levels = Json::object();
    // With 2 finished and 1 skipped, 101 and 102 are finished and 103 is skipped. The sum may be
    // at most 32, the number of ids, as the index is not checked.
    for (int i = 0; i < finished + skipped; ++i) {
        levels[std::to_string(ids[i])] = i < finished ? Json{{"bestTime", 9.5}} : Json{{"skipped", true}};
    }
    documents.write("progress", jsonText({{"levels", levels}, {"latestPlayedLevelId", ids[0]}}));
}

AppOptions SmallCatalogue::options(vulo::DeviceFacts facts) const {
    facts.resourceDirectory = resources.path();
    facts.documentDirectory = documents.path();
    return {.facts = std::move(facts)};
}

}  // namespace tovrick::test
