/*
 * Gathers what the operating system, the environment and the command line say about the machine,
 * and picks a window size for a desktop. Folders named in the options win over those derived from
 * the environment or from the executable's place. A fact that cannot be found keeps its default or
 * stays empty, and nothing here stops the start.
 */
#include "engine/host/desktop_facts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/utsname.h>

#include "core/files.h"
#include "core/log.h"

namespace vulo {
namespace {

namespace fs = std::filesystem;

// Window sizes go in steps of 32x18 pixels, which keeps them 16:9 with even sides.
constexpr PixelSize SIZE_STEP{32, 18};
constexpr int ORDINARY_STEPS = 40;
/// For a desktop on which the ordinary window would be less than half as wide and high.
constexpr int LARGE_STEPS = 60;
constexpr int TITLE_BAR_HEIGHT = 40;

/// The convention for these variables is that a relative path counts as unset.
std::optional<fs::path> pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value && fs::path(value).is_absolute()) return value;
    return std::nullopt;
}

// The variable names a base folder of its own, while HOME needs `belowHome` added. With neither
// set there is no folder.
std::optional<std::string> userFolder(const char* variable, const char* belowHome, const std::string& name) {
    if (const auto base = pathFromEnvironment(variable)) return *base / name;
    if (const auto home = pathFromEnvironment("HOME")) return *home / belowHome / name;
    return std::nullopt;
}

std::optional<std::string> makeDocumentFolder(const AppIdentity& app, const DesktopOptions& options) {
    auto folder =
        options.documents ? options.documents : userFolder("XDG_DATA_HOME", ".local/share", app.name);
    // A missing folder becomes a failed result, so both kinds of failure share the warning below.
    const auto made = folder ? tovrick::makeDirectories(*folder) : tovrick::WriteResult{"HOME is not set"};
    if (made) return folder;
    tovrick::print("WARNING: Nothing will be saved: " + made.error);
    return std::nullopt;
}

std::string resourceFolder(const AppIdentity& app) {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // An executable at /usr/bin/game looks in /usr/share/NAME/resources, where NAME is the app's
    // name.
    const fs::path installed = executable.parent_path().parent_path() / "share" / app.name / "resources";
    // The link's error is tested first, because is_directory then overwrites it.
    return !error && fs::is_directory(installed, error) ? installed.string() : app.uninstalledResources;
}

}  // namespace

PixelSize defaultWindowSize(PixelSize desktop) {
    const int room =
        std::min(desktop.width / SIZE_STEP.width, (desktop.height - TITLE_BAR_HEIGHT) / SIZE_STEP.height);
    // A desktop of 1920x1080 has room for min(60, 57) = 57 steps and gets 40, which is 1280x720.
    // One of 3840x2160 has room for 117, more than 80, and gets 60, which is 1920x1080. One of
    // 1024x600 gets the 31 that fit, 992x558. At least one step is kept even when there is no
    // room.
    const int steps = room > 2 * ORDINARY_STEPS ? LARGE_STEPS : std::clamp(room, 1, ORDINARY_STEPS);
    return {steps * SIZE_STEP.width, steps * SIZE_STEP.height};
}

DeviceFacts systemFacts(const AppIdentity& app, const DesktopOptions& options) {
    DeviceFacts facts{
        .resourceDirectory = options.resources ? *options.resources : resourceFolder(app),
        .documentDirectory = makeDocumentFolder(app, options),
        .cacheDirectory = userFolder("XDG_CACHE_HOME", ".cache", app.name).value_or(""),
        .appDisplayName = app.displayName,
        .appID = app.id,
        .appVersion = app.version,
    };
    if (utsname system{}; ::uname(&system) == 0) {
        facts.osBrand = system.sysname;
        facts.osVersion = system.release;
        facts.cpuabi = system.machine;
    }
    // The standard library answers 0 when it cannot tell, and then the default stays.
    if (const unsigned count = std::thread::hardware_concurrency()) facts.numProcessors = count;
    return facts;
}

}  // namespace vulo
