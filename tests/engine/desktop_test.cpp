/*
 * Tests what a desktop start depends on: the command line, the default window size, the documents
 * folder and the pacing of frames. Options and folders are tried against the real file system and
 * changed environment variables. The pacer is given simulated times instead of a clock, so ten
 * seconds of frames pass at once and give the same result on each run.
 */
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/host/desktop_facts.h"
#include "engine/host/frame_pacer.h"
#include "support/matchers.h"
#include "support/process.h"

namespace vulo {
namespace {

using namespace tovrick::test;

const AppIdentity APP{.name = "app"};

DesktopOptions optionsFrom(std::vector<const char*> arguments) {
    // The first argument is the program's name, as in main. std::get throws if reading the command
    // line produced anything but options.
    arguments.insert(arguments.begin(), "app");
    return std::get<DesktopOptions>(readCommandLine(APP, arguments));
}

TEST(DesktopOptions, AreReadWithFoldersMadeAbsolute) {
    const DesktopOptions options = optionsFrom(
        {"--size", "800x600", "--fullscreen", "--dpi=141.5", "--documents", "saves", "--resources", "/"});
    EXPECT_EQ(options.size, (PixelSize{800, 600}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.dpi, 141.5);
    // A relative folder is resolved against the current directory, so a later change of directory
    // cannot move it.
    EXPECT_EQ(options.documents, (std::filesystem::current_path() / "saves").string());
    EXPECT_EQ(options.resources, "/");
}

TEST(DesktopOptions, ABadOneIsNamed) {
    const std::vector<const char*> cases[] = {
        {"--size"},
        {"--size", "800"},
        {"--size", "800x"},
        {"--size", "800x600x2"},
        {"--size", "0x600"},
        {"--size", "9999999999x600"},
        {"--dpi", "0"},
        {"--dpi", "nan"},
        {"--resources", "/no/such/folder"},
        {"--documents", "/dev/null"},
        {"stray"},
    };
    for (const auto& arguments : cases) {
        // The message has to contain the option, or the stray word itself, and not merely say that
        // something was wrong.
        EXPECT_THAT([&] { optionsFrom(arguments); }, Fails(arguments.front())) << arguments.back();
    }
}

TEST(DesktopFacts, TheDefaultWindowIsSixteenByNineAndFits) {
    const struct {
        PixelSize desktop, window;
    } cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1366, 768}, {1280, 720}},   {{2560, 1440}, {1280, 720}},
        {{1024, 768}, {1024, 576}},  {{3840, 2160}, {1920, 1080}}, {{1280, 720}, {1184, 666}},
    };
    for (const auto& [desktop, window] : cases)
        EXPECT_EQ(defaultWindowSize(desktop), window) << desktop.width;
}

TEST(DesktopFacts, DocumentsLiveAmongTheUsersData) {
    const TempDir home;
    const CapturedLog log;
    const struct {
        std::optional<std::string> dataHome, documents;
    } cases[] = {
        {{}, home / ".local/share/app"},
        {"relative", home / ".local/share/app"},
        {home / "data", home / "data/app"},
        {home.write("a file", ""), {}},
    };
    for (const auto& [dataHome, documents] : cases) {
        const ScopedEnvironment environment({{"HOME", home.path()}, {"XDG_DATA_HOME", dataHome}});
        EXPECT_EQ(systemFacts(APP, {}).documentDirectory, documents);
        EXPECT_TRUE(!documents || std::filesystem::is_directory(*documents));
    }
    EXPECT_THAT(log.lines, HasLine("Nothing will be saved"));
}

TEST(FramePacer, FollowsARealVsyncAndHoldsSixtyWithoutOne) {
    constexpr double WORK = 0.001, OVERSLEEP = 0.002, SECONDS = 10;
    const struct {
        int claimedRate, realRate, framesPerSecond;
    } cases[] = {{0, 0, 60}, {60, 0, 60}, {144, 0, 60}, {60, 60, 60}, {144, 144, 144}, {50, 50, 50}};
    for (const auto& [claimedRate, realRate, framesPerSecond] : cases) {
        FramePacer pacer;
        pacer.expectVsync(claimedRate);
        int frames = 0;
        for (double now = 0; now < SECONDS; ++frames) {
            // Imitates a sleep that ends late. If each delay were added to the next due time, a
            // frame would take about 18.7 ms and the rate would fall to 54.
            if (pacer.due() > now) now = pacer.due() + OVERSLEEP;
            pacer.startFrame(now);
            now += WORK;
            // Imitates a swap that blocks until the next refresh. With a real rate of zero it
            // returns at once whatever rate was claimed, and the pacer has to notice and hold 60
            // itself.
            if (realRate > 0) now = std::ceil(now * realRate) / realRate;
        }
        EXPECT_NEAR(frames / SECONDS, framesPerSecond, 1)
            << claimedRate << " claimed, " << realRate << " real";
    }
}

TEST(FramePacer, DoesNotRushAfterAHitch) {
    FramePacer pacer;
    pacer.startFrame(0);
    EXPECT_EQ(pacer.startFrame(2), 2);
    // The next frame is due one step after the late one, so the frames missed in those two seconds
    // are not made up for.
    EXPECT_DOUBLE_EQ(pacer.due(), 2 + 1.0 / 60);
}

}  // namespace
}  // namespace vulo
