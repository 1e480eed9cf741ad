#include "core/json.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;

AppOptions savingTo(const std::string& folder) {
    AppOptions options;
    options.facts.documentDirectory = folder;
    return options;
}

TEST(Executor, AJoinedCallReplacesThePendingOne) {
    TestApp app;
    std::vector<int> calls;
    app.framework.executor.callLaterTimeJoined(1, &app, [&] { calls.push_back(1); });
    app.framework.executor.callLaterTimeJoined(1, &calls, [&] { calls.push_back(2); });
    app.wait(0.4);
    app.framework.executor.callLaterTimeJoined(1, &app, [&] { calls.push_back(3); });
    app.wait(0.9);
    EXPECT_THAT(calls, ElementsAre(2));
    app.wait(0.1);
    EXPECT_THAT(calls, ElementsAre(2, 3));
}

TEST(Executor, AnAnimatedCallStartsAtOnceAndEndsExactly) {
    using Call = std::pair<double, bool>;
    const auto callsOver = [](double seconds) {
        TestApp app;
        app.host.setFrameTime(0.125);
        std::vector<Call> calls;
        app.framework.executor.callWithAnimatedAction(
            [&](double v, bool last) { calls.emplace_back(v, last); }, seconds, 2, 4);
        app.frames(6);
        return calls;
    };
    EXPECT_THAT(callsOver(0.25), ElementsAre(Call{2, false}, Call{3, false}, Call{4, false}, Call{4, true}));
    EXPECT_THAT(callsOver(0), ElementsAre(Call{4, true}));
}

TEST(UserSettings, OnlyAMissingOrDamagedFileGivesTheDefaults) {
    const struct {
        const char* file;
        bool sound, music;
    } cases[] = {{nullptr, true, true},
                 {"{", true, true},
                 {"[1]", true, true},
                 {"7", true, true},
                 {R"({"musicOn": true})", false, true}};
    const CapturedLog log;
    for (const auto& [file, sound, music] : cases) {
        SCOPED_TRACE(file ? file : "no file");
        const TempDir documents;
        if (file) documents.write("user-settings", file);
        const TestApp app(savingTo(documents.path()));
        EXPECT_EQ(app.framework.userSettings.get(UserSetting::SoundOn), sound);
        EXPECT_EQ(app.framework.userSettings.get(UserSetting::MusicOn), music);
        EXPECT_FALSE(app.framework.userSettings.get(UserSetting::LowGraphicsOn));
    }
}

TEST(UserSettings, TheLastOfManyQuickChangesIsOnDiskAtExit) {
    const TempDir documents;
    {
        TestApp app(savingTo(documents.path()));
        for (int i = 0; i <= 10; ++i) app.framework.userSettings.set(UserSetting::MusicOn, i % 2 == 1);
    }
    EXPECT_EQ(jsonText(readJson(documents / "user-settings")),
              R"({"lowGraphicsOn":false,"musicOn":false,"soundOn":true})");
}

TEST(UserSettings, AFailedSaveIsRaisedAndTheValueKept) {
    const TempDir documents;
    const std::string notAFolder = documents.write("file", "");
    const CapturedLog log;
    TestApp app(savingTo(notAFolder));
    app.framework.userSettings.set(UserSetting::SoundOn, false);
    app.engine.finishPendingWork();
    EXPECT_THAT(log.lines, HasLine("Failed to save to path: " + notAFolder + "/user-settings"));
    EXPECT_FALSE(app.framework.userSettings.get(UserSetting::SoundOn));
    EXPECT_TRUE(app.engine.frame());
}

}  // namespace
}  // namespace tovrick::test
