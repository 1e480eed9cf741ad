/*
 * Runs apps on time that the tests hand them, and follows delayed calls through the executor and
 * user settings through their file in the document directory. Settings read the file when they are
 * made, and a change may still be waiting to be saved when `set` returns. So the tests finish the
 * engine's pending work, or end the app, before they look at the disk.
 */
#include <filesystem>

#include <sys/fsuid.h>
#include <unistd.h>

#include "core/files.h"
#include "core/json.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

AppOptions savingTo(const std::string& folder) {
    AppOptions options;
    options.facts.documentDirectory = folder;
    return options;
}

/// Makes this thread meet the permissions of files as a player does, even when the tests run as root.
class AsAPlayer {
public:
    AsAPlayer() {
        if (::geteuid() != 0) return;
        ::setfsgid(NOBODY);
        ::setfsuid(NOBODY);
    }
    ~AsAPlayer() {
        // Only the file system ids were changed, so the effective id still tells whether there is
        // anything to restore.
        if (::geteuid() != 0) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    // A copy would give root its rights back when it ends, while the first is still in use.
    AsAPlayer(const AsAPlayer&) = delete;
    AsAPlayer& operator=(const AsAPlayer&) = delete;

private:
    static constexpr uid_t NOBODY = 65534;
};

TEST(Executor, AJoinedCallReplacesThePendingOne) {
    TestApp app;
    std::vector<int> calls;
    app.framework.executor.callLaterTimeJoined(1, &app, [&] { calls.push_back(1); });
    app.framework.executor.callLaterTimeJoined(1, &calls, [&] { calls.push_back(2); });
    app.wait(0.4);
    // Shares the key &app with call 1, so it takes that call's place and counts its second anew:
    // it is due at 1.4, while call 2 under its own key is due at 1.0.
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
    // Half way through, 2 + (4 - 2) / 2 = 3. The end value comes twice, and the flag is set only
    // on the second; with no duration only that one is left.
    EXPECT_THAT(callsOver(0.25), ElementsAre(Call{2, false}, Call{3, false}, Call{4, false}, Call{4, true}));
    EXPECT_THAT(callsOver(0), ElementsAre(Call{4, true}));
}

TEST(UserSettings, OnlyAMissingOrDamagedFileGivesTheDefaults) {
    // A valid object is not filled up with defaults: without 'soundOn' the sound is off, though it
    // is on when the file is missing.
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

TEST(UserSettings, ADamagedOrUnreadableFileIsSetAsideAndNeverOverwritten) {
    namespace fs = std::filesystem;
    constexpr auto readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    const struct {
        const char* file;
        fs::perms permissions;
        const char* reason;
    } cases[] = {
        {R"({"musicOn": false, "soundOn)", readable, "Failed to parse json"},
        {R"([{"musicOn": false}])", readable, "holds no object"},
        {R"({"musicOn": false})", fs::perms::none, "Could not open file"},
    };
    const CapturedLog log;
    for (const auto& [file, permissions, reason] : cases) {
        SCOPED_TRACE(reason);
        const TempDir documents;
        // Started while the folder is empty, so that the app's own settings do not move the file
        // before the ones under test.
        TestApp app(savingTo(documents.path()));
        // One that an earlier start set aside keeps its name.
        documents.write("user-settings.damaged", "older");
        const std::string path = documents.write("user-settings", file);
        fs::permissions(path, permissions);
        // Moving a file takes write permission on its folder, not on the file, so even the
        // unreadable one can be set aside.
        fs::permissions(documents.path(), fs::perms::all);

        // Only the loading runs as the player; the lambda ends that before anything is saved.
        const auto settings = [&] {
            const AsAPlayer player;
            return std::make_unique<UserSettings>(app.engine);
        }();
        EXPECT_TRUE(settings->get(UserSetting::MusicOn));
        settings->set(UserSetting::SoundOn, false);
        app.engine.finishPendingWork();

        const std::string aside = documents / "user-settings.damaged-2";
        std::error_code missing;
        // A moved file keeps its permissions, so the third case has to be made readable again.
        // With the error code a missing file does not throw here but fails the comparison below.
        fs::permissions(aside, fs::perms::owner_read, missing);
        EXPECT_EQ(fileExists(aside) ? readFile(aside) : "", file);
        EXPECT_EQ(readFile(documents / "user-settings.damaged"), "older");
        EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr("WARNING: Using the default settings: "),
                                              HasSubstr(path), HasSubstr(reason))));
        EXPECT_EQ(jsonText(readJson(path)), R"({"lowGraphicsOn":false,"musicOn":true,"soundOn":false})");
        EXPECT_THAT(log.lines, HasLine("WARNING: The damaged settings are kept in " + aside));
    }
}

TEST(UserSettings, ADamagedFileThatCannotBeMovedIsNotSavedOver) {
    const TempDir documents;
    TestApp app(savingTo(documents.path()));
    const std::string path = documents.write("user-settings", "{");
    namespace fs = std::filesystem;
    // Without write permission on the folder the file can be neither renamed nor removed.
    fs::permissions(documents.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const CapturedLog log;
    {
        const AsAPlayer player;
        UserSettings settings(app.engine);
        settings.set(UserSetting::MusicOn, false);
        EXPECT_FALSE(settings.get(UserSetting::MusicOn));
    }
    app.frames(2);
    app.engine.finishPendingWork();
    fs::permissions(documents.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(path), "{");
    EXPECT_THAT(log.lines, HasLine("WARNING: Could not set the damaged settings aside: "));
    EXPECT_THAT(log.lines, HasLine("Failed to save to path: " + path));
}

TEST(UserSettings, TheLastOfManyQuickChangesIsOnDiskAtExit) {
    const TempDir documents;
    {
        TestApp app(savingTo(documents.path()));
        // The last turn has i = 10 and stores false, which is not the default, so the file shows
        // that this change was written.
        for (int i = 0; i <= 10; ++i) app.framework.userSettings.set(UserSetting::MusicOn, i % 2 == 1);
    }
    EXPECT_EQ(jsonText(readJson(documents / "user-settings")),
              R"({"lowGraphicsOn":false,"musicOn":false,"soundOn":true})");
}

TEST(UserSettings, AFailedSaveIsRaisedAndTheValueKept) {
    const TempDir documents;
    // A path below a plain file cannot be created, whatever the rights of the user.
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
