#pragma once

#include "core/json.h"
#include "engine/audio/mixer.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "support/matchers.h"
#include "support/screen_texts.h"
#include "support/small_catalogue.h"
#include "support/test_game.h"

namespace tovrick::test {

using State = PlayStateId;

/// A frame's budgets. The scene has to stay below them, since multisampling takes one call more.
inline constexpr int MENU_DRAW_CALLS = 40;
inline constexpr int PLAY_DRAW_CALLS = 100;

/// The real game on the small catalogue. An uncaught error fails the test.
class GameFixture : public testing::Test {
protected:
    ~GameFixture() override {
        app.reset();
        if (!expectsErrors) {
            EXPECT_THAT(log.lines, testing::Not(HasLine("stack traceback")));
        }
    }

    /// Ends the game that is running, if any, and starts another on the same documents.
    void start(vulo::DeviceFacts facts = desktop()) {
        app.reset();
        app.emplace(files.options(std::move(facts)));
    }

    /// Starts with that progress, and goes to the page of the level to continue.
    void startOnNextPage(int finished, int skipped = 0, vulo::DeviceFacts facts = desktop()) {
        files.setProgress(finished, skipped);
        start(std::move(facts));
        app->choose("Continue");
    }

    /// The same, and on into the level, up to the wait before the run.
    void startInNextLevel(int finished = 0, vulo::DeviceFacts facts = desktop()) {
        startOnNextPage(finished, 0, std::move(facts));
        app->choose("Play");
        app->reach(State::TouchToStart);
    }

    void startRun() {
        app->tap({});
        app->reach(State::Playing);
    }

    void win() {
        app->playRun(SmallCatalogue::winningRun());
        app->reach(State::FinishedPlaying);
    }

    void fall() {
        app->tap({});
        app->reach(State::DeadPlaying);
    }

    void choose(std::string_view text, State next) {
        tapText(*app, text);
        app->reach(next, 1);
    }

    [[nodiscard]] std::vector<std::string> texts() { return shownTexts(*app); }
    [[nodiscard]] bool shows(std::string_view text) { return test::shows(*app, text); }
    [[nodiscard]] double runTime() const { return app->game.play().step().getTotalTime(); }
    [[nodiscard]] std::size_t stackSize() const { return app->framework.director.sceneStack().size(); }

    [[nodiscard]] bool showsSettingsButton() {
        return app->engine.renderTable().back()->props().front()->worldColor().a > 0;
    }

    [[nodiscard]] Json saved(int levelId) const {
        return readJson(files.documents / "progress")["levels"][std::to_string(levelId)];
    }

    [[nodiscard]] bool isHeard(std::string_view file) {
        return std::ranges::any_of(app->engine.mixer().playing(), [&](const vulo::SoundRef& sound) {
            return sound->path().ends_with(file);
        });
    }

    CapturedLog log;
    bool expectsErrors = false;
    SmallCatalogue files;
    std::optional<TestGame> app;
};

}  // namespace tovrick::test
