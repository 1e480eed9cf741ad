/*
 * Runs the built program as a separate process and judges it from outside: by its exit code, its
 * output, its windows and the files it leaves. The fixture gives each test a home folder and
 * builds the command and environment, if need be under another user or inside a wrapper command.
 * Tests that need a screen start a virtual display first and pass its environment to the launch.
 * Most of the waiting is polling, since the game runs at its own pace.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files.h"
#include "framework/tovrick_info.h"
#include "support/virtual_display.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
namespace fs = std::filesystem;

/// Who plays where the tests run as root: `nobody`, whom the folders of others keep out.
constexpr uid_t PLAYER = 65534;
/// In kB. Far more than the game holds, also under the sanitizers.
constexpr long MEMORY_LIMIT = 1536 * 1024;

/// The most memory that the process has held at once, in kB.
long peakMemoryOf(const Process& process) {
    // Linux keeps this high-water mark itself, so a peak between two looks is not missed.
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    for (std::string line; std::getline(status, line);) {
        // What follows the colon is padding, a number and a unit; stol skips the padding and stops
        // at the unit.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find(':') + 1));
    }
    // A process that has ended has no such line, and so never counts as overgrown.
    return 0;
}

int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // Going on one character after each match counts overlapping ones too: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The start of the refusal. More text may follow the folder's name, so callers match it as a
// prefix.
std::string alreadyRunning(const std::string& documents) {
    return "tovrick: Tovrick is already running on the folder " + documents;
}

/// The program that players get, with a home of its own.
class Executable : public testing::Test {
protected:
    /// Without a display, unless `environment` names one. The wrapper is a command that runs it.
    Process launch(std::vector<std::string> arguments, Environment environment = {},
                   std::vector<std::string> wrapper = {}) {
        // insert leaves keys that are already there alone, so a caller's DISPLAY or
        // SDL_VIDEODRIVER wins over the blanks here. The blanks keep the desktop of whoever runs
        // the tests out of the game.
        environment.insert({{"HOME", home.path()},
                            {"XDG_DATA_HOME", {}},
                            {"XDG_RUNTIME_DIR", home.path()},
                            {"DISPLAY", {}},
                            {"WAYLAND_DISPLAY", {}},
                            {"SDL_VIDEODRIVER", {}}});
        arguments.insert(arguments.begin(), program);
        // The wrapper goes in front of the program, which makes the game's whole command line the
        // wrapper's last arguments.
        arguments.insert(arguments.begin(), wrapper.begin(), wrapper.end());
        return Process(std::move(arguments), environment);
    }

    /// As the player, who may not do all that root can.
    Process launchAsPlayer(std::vector<std::string> arguments, Environment environment = {}) {
        // Anyone but root is already subject to file permissions, so no change of user is needed.
        if (::geteuid() != 0) return launch(std::move(arguments), std::move(environment));
        // The other user has to pass through the home to reach the folders in it. Only reading and
        // entering are added, so the home itself does not become writable for that user.
        fs::permissions(
            home.path(),
            fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
            fs::perm_options::add);
        const std::string id = std::to_string(PLAYER);
        // The groups are cleared because root's supplementary groups would otherwise stay with the
        // process and could open what the player must not.
        return launch(std::move(arguments), std::move(environment),
                      {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    }

    /// A folder of the player's own, in the home.
    [[nodiscard]] std::string playersFolder(const std::string& name) const {
        const std::string folder = home / name;
        fs::create_directories(folder);
        // A folder made by root belongs to root, and the player could not write there. A failure
        // is recorded, but the path is still returned, so the test goes on.
        if (::geteuid() == 0 && ::chown(folder.c_str(), PLAYER, PLAYER) != 0) ADD_FAILURE() << folder;
        return folder;
    }

    /// How many game windows the display shows.
    static int windowsOn(const VirtualDisplay& display) {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Tovrick$"}, display.environment());
        // The search prints one window number a line, so the lines are the count. It fails when it
        // finds none, which is read as zero.
        return search.wait() == 0 ? int(std::ranges::count(search.output(), '\n')) : 0;
    }

    /// Clicks the middle of a game of 320x180, which leads on from every menu and starts the run,
    /// until `done` holds. False when the game ends first, or holds more memory than a game needs:
    /// then it is ended at once.
    static bool playUntil(Process& game, const VirtualDisplay& display, const std::function<bool()>& done) {
        bool overgrown = false;
        // Returning true only stops the waiting. It happens for a game that has ended or grown too
        // big as well as for success, and the return statement at the end tells these apart.
        const bool ended = eventually([&] {
            overgrown = peakMemoryOf(game) > MEMORY_LIMIT;
            if (overgrown || !game.isRunning()) return true;
            // Without a window there is nothing to click yet.
            if (windowsOn(display) == 1) {
                // The sleep is part of the same xdotool command and spaces the clicks out, so that
                // a screen can change between two of them.
                display.xdotool({"mousemove", "160", "95", "click", "1", "sleep", "0.2"});
            }
            return done();
        });
        // Killed outright, since a game that keeps allocating may not get round to a polite
        // signal.
        if (overgrown) game.signal(SIGKILL);
        // If time runs out, `ended` is false. The last check catches a game that stopped just
        // after `done` held.
        return ended && !overgrown && game.isRunning();
    }

    TempDir home;
    // A test may point this at a copy; launch() reads it anew each time.
    std::string program = buildPath("tovrick");
};

TEST_F(Executable, AnswersHelpAndVersionWithoutADisplay) {
    Process help = launch({"--help"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), AllOf(HasSubstr("--size WxH"), HasSubstr("--documents DIR")));

    Process version = launch({"--version"});
    EXPECT_EQ(version.wait(), 0);
    EXPECT_EQ(version.output(), "Tovrick " + TovrickInfo::ofThisBuild().version + "\n");
}

// An error message of exactly one line, on the error stream alone, and exit code 1.
TEST_F(Executable, ABadOptionGetsOneLine) {
    Process game = launch({"--colour"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), AllOf(StartsWith("tovrick: "), HasSubstr("--colour")));
    EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1);
    EXPECT_THAT(game.output(), IsEmpty());
}

TEST_F(Executable, SaysSoWithoutADisplay) {
    // On a machine with graphics devices SDL can draw without any display server, so the game
    // might start after all.
    if (fileExists("/dev/dri")) GTEST_SKIP() << "SDL could take over this machine's console";
    Process game = launch({});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), HasSubstr("no display"));
}

TEST_F(Executable, SaysSoWithoutOpenGl) {
    // SDL's dummy driver stands for a display that has no OpenGL, which gets the start past the
    // check for a display.
    Process game = launch({}, {{"SDL_VIDEODRIVER", "dummy"}});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), HasSubstr("OpenGL ES 3"));
}

TEST_F(Executable, WhenInstalledItReadsTheResourcesBesideItAndNamesABrokenOne) {
    // Laid out like an installation, with bin and share side by side. The icon is the only
    // resource there, and it is broken, so an error that names this path proves that the game
    // looked here.
    const std::string icon = home.write("share/tovrick/resources/images/icon.png", "not a picture");
    std::filesystem::create_directory(home / "bin");
    std::filesystem::copy_file(program, home / "bin/tovrick");
    // From here on launch() runs the copy, whose own place decides where the resources are looked
    // for.
    program = home / "bin/tovrick";

    Process game = launch({}, {{"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), HasSubstr(icon));
}

TEST_F(Executable, InstallsWithAValidDesktopEntryItsIconAndItsNotices) {
    // Installs from the build folder into the home, so nothing outside the test's own folder is
    // touched.
    Process install({"cmake", "--install", buildPath(""), "--prefix", home.path()});
    ASSERT_EQ(install.wait(), 0) << install.errors();
    Process validate({"desktop-file-validate", home / "share/applications/tovrick.desktop"});
    EXPECT_EQ(validate.wait(), 0);
    // Exit code 0 is not enough: the validator may still print warnings, and these count as
    // failures here.
    EXPECT_THAT(validate.output(), IsEmpty());
    for (const char* file :
         {"bin/tovrick", "share/tovrick/resources/levels/index.json",
          "share/icons/hicolor/scalable/apps/tovrick.svg", "share/doc/tovrick/notices/roboto.txt",
          "share/doc/tovrick/notices/libraries.txt"}) {
        EXPECT_TRUE(fileExists(home / file)) << file;
    }
}

TEST_F(Executable, OpensItsWindowWithoutASoundDeviceAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const VirtualDisplay display({1920, 1080});
        Environment environment = display.environment();
        // An unknown driver name makes SDL's sound fail to start, as on a machine without a sound
        // device.
        environment["SDL_AUDIODRIVER"] = "no-such-driver";
        Process game = launch({}, environment);

        // Waiting for the window ensures that the game is up before the signal comes.
        const std::string window = display.waitForWindow("Tovrick");
        EXPECT_THAT(display.xdotool({"getwindowgeometry", window}), HasSubstr("1280x720"));
        game.signal(signal);
        // An unhandled signal would show as a negative number, as SIGKILL does further down; 0
        // means that the game shut down by itself.
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_THAT(game.errors(), HasSubstr("without sound"));
        // With XDG_DATA_HOME blank the saves go to the usual place below HOME.
        EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/tovrick"));
    }
}

TEST_F(Executable, OneDocumentsFolderTakesOneCopyAtATime) {
    const VirtualDisplay display({1920, 1080});
    const std::string documents = home / "saves";
    Process first = launch({"--documents", documents}, display.environment());
    // The first copy must hold the folder before the second one starts, or either of them could be
    // the one refused.
    static_cast<void>(display.waitForWindow("Tovrick"));

    Process second = launch({"--documents", documents}, display.environment());
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.errors(), AllOf(StartsWith(alreadyRunning(documents)), HasSubstr("--documents")));
    EXPECT_TRUE(first.isRunning());

    // Another folder is no conflict, so this copy runs next to the first. Its window stays open
    // and is part of the counts below.
    Process beside = launch({"--documents", home / "elsewhere"}, display.environment());
    EXPECT_TRUE(eventually([&] { return windowsOn(display) == 2; }));

    // However it ended, the folder is free again.
    first.signal(SIGKILL);
    EXPECT_EQ(first.wait(), -SIGKILL);
    // The dead copy's window must be gone first. Otherwise the wait for two windows below could be
    // met by the old one.
    ASSERT_TRUE(eventually([&] { return windowsOn(display) == 1; }));
    Process next = launch({"--documents", documents}, display.environment());
    EXPECT_TRUE(eventually([&] { return windowsOn(display) == 2; })) << next.errors();
    EXPECT_TRUE(next.isRunning());
}

TEST_F(Executable, ALockFileOfAnotherUserStillKeepsOneCopyAtATime) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two users";
    const VirtualDisplay display({1920, 1080});
    const std::string documents = playersFolder("saves");
    // As a copy that root ran there left it.
    fs::permissions(home.write("saves/lock", ""), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read | fs::perms::others_read);
    {
        Process roots = launch({"--documents", documents}, display.environment());
        static_cast<void>(display.waitForWindow("Tovrick"));
        // Here root holds the folder and the player is refused; after the block the roles are
        // swapped.
        Process players = launchAsPlayer({"--documents", documents}, display.environment());
        EXPECT_EQ(players.wait(), 1);
        EXPECT_THAT(players.errors(), StartsWith(alreadyRunning(documents)));
    }
    // The block has ended root's copy. Its window must vanish too, since the next wait counts
    // windows.
    ASSERT_TRUE(eventually([&] { return windowsOn(display) == 0; }));

    Process player = launchAsPlayer({"--documents", documents}, display.environment());
    // Also stops when the game has ended, so a refusal shows up at once with its errors instead of
    // after the full wait.
    EXPECT_TRUE(eventually([&] { return windowsOn(display) == 1 || !player.isRunning(); }));
    ASSERT_TRUE(player.isRunning()) << player.errors();
    Process second = launchAsPlayer({"--documents", documents}, display.environment());
    Process roots = launch({"--documents", documents}, display.environment());
    // While the player holds the folder, neither another copy of the player's nor one of root's
    // gets in, though root could write to the file.
    for (Process* refused : {&second, &roots}) {
        EXPECT_EQ(refused->wait(), 1);
        EXPECT_THAT(refused->errors(), StartsWith(alreadyRunning(documents)));
    }
    EXPECT_TRUE(player.isRunning());
}

TEST_F(Executable, ALockFileThatThePlayerCannotReadIsNoReasonToStop) {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can play as two users";
    const VirtualDisplay display;
    const std::string documents = playersFolder("saves");
    // Mode 0600 and owned by root: the player cannot even open it. The game is then expected to
    // warn and play on without the lock.
    fs::permissions(home.write("saves/lock", ""), fs::perms::owner_read | fs::perms::owner_write);

    Process player = launchAsPlayer({"--documents", documents}, display.environment());
    EXPECT_TRUE(eventually([&] { return windowsOn(display) == 1 || !player.isRunning(); }));
    EXPECT_TRUE(player.isRunning()) << player.errors();
    EXPECT_THAT(player.errors(), HasSubstr(documents + "/lock cannot be opened: Permission denied. Removing "
                                                       "it lets the lock work again"));
}

TEST_F(Executable, PlaysWithoutSavingInAFolderThatItCannotWrite) {
    const VirtualDisplay display({320, 180});
    const std::string documents = playersFolder("saves");
    const std::string settings = R"({"lowGraphicsOn":false,"musicOn":false,"soundOn":true})";
    // Written while the folder can still be changed. The test compares the text at the end to see
    // that it was left alone.
    home.write("saves/user-settings", settings);
    // This replaces the mode with 0555: files can be listed and read, but none can be made,
    // renamed or removed.
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    Process game = launchAsPlayer({"--size", "320x180", "--documents", documents}, display.environment());
    // Starting a run leads to a save, so clicking on until this warning appears proves both that
    // the game plays and that saving was tried.
    EXPECT_TRUE(playUntil(game, display, [&] {
        return game.errors().find("WARNING: Failed to save progress: ") != std::string::npos;
    })) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    const std::string why = fmt::format(
        "WARNING: Other copies of Tovrick are not kept off the folder {0}: {0}/lock cannot be made: "
        "Permission denied\n",
        documents);
    // However many saves are tried, the warning about the lock comes just once.
    EXPECT_EQ(occurrences(game.errors(), why), 1) << game.errors();

    // Writable again, so that the folder can be emptied when the test is over.
    fs::permissions(documents, fs::perms::owner_all);
    // Only the settings file is left: no lock, no progress and no half-written file.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents), fs::directory_iterator()), 1);
    EXPECT_EQ(readFile(documents + "/user-settings"), settings);
}

TEST_F(Executable, PlaysWithoutSavingOnADiskWithNoFreeInodes) {
    const std::string documents = home / "full";
    fs::create_directory(documents);
    // Mounted for the game alone, and gone with it.
    const std::string mountThenRun = R"(mount -t tmpfs -o size=1m,nr_inodes=1 tovrick "$0" && exec "$@")";
    const std::vector<std::string> onAFullDisk = {"unshare", "--mount", "sh", "-c", mountThenRun, documents};
    std::vector<std::string> tryMounting = onAFullDisk;
    // Tries the same mount with a command that does nothing, so a failure here is the machine's
    // and not the game's.
    tryMounting.emplace_back("true");
    if (Process mount(tryMounting); mount.wait() != 0) {
        GTEST_SKIP() << "This machine lets the tests mount no disk: " << mount.errors();
    }

    const VirtualDisplay display({320, 180});
    Process game =
        launch({"--size", "320x180", "--documents", documents}, display.environment(), onAFullDisk);
    EXPECT_TRUE(playUntil(game, display, [&] {
        return game.errors().find("WARNING: Failed to save progress: ") != std::string::npos;
    })) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr(documents + "/lock cannot be made: No space left on device"));
}

TEST_F(Executable, NoFileThatNeverEndsAtTheNameOfASaveHoldsUpTheGame) {
    const VirtualDisplay display({320, 180});
    const struct {
        const char* save;
        fs::file_type planted;
        const char* warning;
    } cases[] = {
        {"progress", fs::file_type::fifo, "WARNING: Starting without the saved progress: "},
        {"progress", fs::file_type::symlink, "WARNING: Starting without the saved progress: "},
        {"user-settings", fs::file_type::fifo, "WARNING: Using the default settings: "},
        {"user-settings", fs::file_type::symlink, "WARNING: Using the default settings: "},
    };
    // A pipe blocks whoever opens it for reading until a writer comes, and /dev/zero can be read
    // for ever. Either would hang a game that simply reads its saves, or fill its memory, which
    // playUntil watches.
    for (const auto& [save, planted, warning] : cases) {
        // Each case gets a folder of its own, named after the save and the number of the file
        // type, so no lock or save carries over.
        const std::string documents = home / fmt::format("{}-{}", save, int(planted));
        SCOPED_TRACE(documents);
        fs::create_directory(documents);
        const std::string path = documents + "/" + save;
        if (planted == fs::file_type::fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            fs::create_symlink("/dev/zero", path);
        }

        Process game = launch({"--size", "320x180", "--documents", documents}, display.environment());
        // A run that starts is saved, so the game has passed its title.
        EXPECT_TRUE(playUntil(game, display, [&] {
            // symlink_status looks at the name itself and does not follow a link, so only a real
            // file written by the game counts, not what was planted.
            return fs::is_regular_file(fs::symlink_status(documents + "/progress"));
        })) << game.errors();
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        // The inner brackets make a std::string first; two plain character pointers could not be
        // added.
        EXPECT_THAT(game.errors(),
                    HasSubstr(warning + ("Could not open file: " + path) + " (not a plain file)"));
        // What was planted is moved aside as it was, neither followed nor turned into something
        // else.
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), planted);
    }
}

TEST_F(Executable, RefusesAFolderThatItCannotLockAndFollowsNoLinkThere) {
    const VirtualDisplay display;
    const std::string documents = home / "saves";
    std::filesystem::create_directories(documents);
    // The link's target does not exist. Opening the lock through the link would create it, which
    // the last check would notice.
    std::filesystem::create_symlink(home / "planted", documents + "/lock");

    Process game = launch({"--documents", documents}, display.environment());
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(),
                AllOf(StartsWith("tovrick: Tovrick cannot lock the folder " + documents),
                      HasSubstr(documents + "/lock is a link, not a plain file. Move it away or remove it")));
    EXPECT_FALSE(fileExists(home / "planted"));
}

}  // namespace
}  // namespace tovrick::test
