/*
 * Sets up what the UI tests run on: a made-up level catalogue in a temporary folder, an app
 * started on that folder, and menus whose callbacks only write down that they were called. The
 * catalogue has to be written before the level manager is built from the folder, which the order
 * of the members ensures. Tests then add progress, show a scene, send input and take the noted
 * calls.
 */
#include "ui_rig.h"

#include <utility>

#include <fmt/format.h>

namespace tovrick::test {
namespace {

constexpr std::array LEVEL_COUNTS = {5, 5, 10, 10, 3};

// Ids are 100 times the chapter plus the number, so level 3.10 gets 310. Only the last level of
// chapter 5 differs, bearing the id of the credits.
std::string catalogue() {
    std::vector<std::string> entries;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        for (int number = 1; number <= LEVEL_COUNTS[chapter - 1]; ++number) {
            const bool isCredits = chapter == 5 && number == LEVEL_COUNTS.back();
            const std::string name = chapter == 2 && number == 5
                                         ? std::string(LONG_LEVEL_NAME)
                                         : fmt::format("Level {}.{}", chapter, number);
            entries.push_back(fmt::format(
                R"({{"id": {0}, "name": "{1}", "chapter": {2}, "skySettings": {{"lightAngle": {3}}},
                    "details": {{"class2time": 20, "class3time": 10}}}})",
                isCredits ? LevelMgr::CREDITS_LEVEL_ID : 100 * chapter + number, name, chapter,
                10 * chapter + number));
        }
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

// Runs while the app member is being initialised, so the folder must be declared before the app,
// and the level manager after it.
AppOptions inFolder(AppOptions options, const TempDir& folder) {
    folder.write("levels/index.json", catalogue());
    options.facts.documentDirectory = folder.path();
    return options;
}

}  // namespace

UiRig::UiRig(AppOptions options) : app(inFolder(std::move(options), folder)) {
    const UiItem settingsButton = items.createSettingsButton();
    settingsButton.setClick(note("settings"));
    settingsButton.insertProps(*settingsButtonLayer);

    sky.setSkySettings({});
    sky.recreateClouds(/*fade=*/false);
    // Permanent layers stay when scenes are replaced: the sky behind them and the settings button
    // in front.
    director.setPermanentBottomLayers({sky.getBackgroundLayer(), sky.getCloudLayer()});
    director.setPermanentTopLayers({settingsButtonLayer});
    director.start();
}

// Both numbers count from 1, and the chapter must have a level of that number.
const LevelInfo& UiRig::level(int chapter, int number) const {
    return levels.getLevelInfoListForChapter(chapter)[number - 1];
}

void UiRig::finishThrough(int chapter, int number, double seconds) {
    levels.withEveryLevelInfo([&](const LevelInfo& info) {
        // Pairs compare by chapter first, so through 2.3 takes in 1.5 but not 2.4.
        if (std::pair(info.chapter, info.number) <= std::pair(chapter, number))
            progress.updateBestTime(info, seconds);
    });
    progress.incrementTries(level(chapter, number));
}

void UiRig::storeReplay(const LevelInfo& level) const {
    // An empty object under the name made from the level's id, such as best-101.json for level
    // 1.1.
    folder.write(fmt::format("replays/best-{}.json", level.id), "{}");
}

MenuContext UiRig::_context() {
    return {framework, items, levels, progress, replays, sky, settingsButtonLayer};
}

MainMenu UiRig::mainMenu() {
    return {_context(), {.goToChapterMenu = note("chapters"), .goToContinueLevel = note("continue")}};
}

ChapterMenu UiRig::chapterMenu() {
    return {_context(),
            {.goToChapter = [this](int index) { note(fmt::format("chapter:{}", index))(); },
             .backToMainMenu = note("up")}};
}

LevelMenu UiRig::levelMenu(int chapter) {
    // The text depends on the level clicked, so the note is made and called at once inside the
    // callback, giving "play:101" for level 1.1.
    const auto noteLevel = [this](const char* call) {
        return [this, call](const LevelInfo& info) { note(fmt::format("{}:{}", call, info.id))(); };
    };
    return {_context(),
            Settings::chapters[chapter - 1],
            {.playLevel = noteLevel("play"),
             .skipLevel = noteLevel("skip"),
             .playBestReplay = noteLevel("replay"),
             .backToChapterMenu = note("up")}};
}

void UiRig::show(Scene& scene) {
    director.replaceAll(scene);
    app.frames();
}

std::function<void()> UiRig::note(std::string call) {
    // Callbacks keep a pointer to the rig, so it must outlive the menus that hold them.
    return [this, call = std::move(call)] { _calls += (_calls.empty() ? "" : " ") + call; };
}

std::string UiRig::takeCalls() {
    return std::exchange(_calls, {});
}

}  // namespace tovrick::test
