/*
 * Turns the command line into DesktopOptions, or into a text to print when help or the version is
 * asked for. CLI11 splits the arguments and calls back for each option given, and the helpers
 * check the value and throw an error that names the option. Options that are not given stay unset,
 * so that later code can tell them from chosen values.
 */
#include "engine/host/desktop_options.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "core/error.h"

namespace vulo {
namespace {

using tovrick::Error;

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;
constexpr double MIN_DPI = 10;
constexpr double MAX_DPI = 2000;

// Takes the text only if all of it is one number within the limits, which are themselves allowed.
// Leading spaces, a plus sign or trailing letters make it fail, and so does a NaN, as it passes
// neither comparison.
template <class Number>
std::optional<Number> numberWithin(std::string_view text, Number min, Number max) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && stop == end && min <= value && value <= max) return value;
    return std::nullopt;
}

PixelSize sizeFrom(std::string_view text) {
    // The first x divides the text, so 1280x720 gives both sides, while 1280x720x2 fails because
    // 720x2 is not a number.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = numberWithin(text.substr(0, cross), MIN_SIDE, MAX_SIDE);
        const auto height = numberWithin(text.substr(cross + 1), MIN_SIDE, MAX_SIDE);
        if (width && height) return {*width, *height};
    }
    throw Error("--size: '{}' is not WIDTHxHEIGHT with sides of {} to {} pixels", text, MIN_SIDE, MAX_SIDE);
}

double dpiFrom(std::string_view text) {
    if (const auto dpi = numberWithin(text, MIN_DPI, MAX_DPI)) return *dpi;
    throw Error("--dpi: '{}' is not a number from {} to {}", text, MIN_DPI, MAX_DPI);
}

/// A folder that is still to be made counts only where `mustExist` is not set.
std::string folderFrom(std::string_view option, const std::string& path, bool mustExist) {
    std::error_code ignored;
    // A path that cannot be examined gives a status that is neither a folder nor existing, instead
    // of an exception. Where the folder may still be made, only something else in its place is
    // refused.
    const auto status = std::filesystem::status(path, ignored);
    if (path.empty() || (!is_directory(status) && (mustExist || exists(status)))) {
        throw Error("{}: '{}' is not a folder", option, path);
    }
    // An absolute path keeps its meaning if the working directory changes later.
    return std::filesystem::absolute(path).string();
}

}  // namespace

std::variant<DesktopOptions, CommandLineAnswer> readCommandLine(const AppIdentity& app,
                                                                std::span<const char* const> arguments) {
    DesktopOptions options;
    CLI::App parser(app.displayName, app.name);
    // The callbacks write to `options` through references while parse runs, so both must live in
    // this function until then.
    const auto addOption = [&](const char* name, const char* valueName, const std::string& help,
                               const std::function<void(const std::string&)>& take) {
        parser.add_option_function(name, take, help)->type_name(valueName);
    };

    parser.set_version_flag("--version", fmt::format("{} {}", app.displayName, app.version));
    addOption("--size", "WxH", "Size of the picture in pixels",
              [&](const std::string& text) { options.size = sizeFrom(text); });
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    addOption("--dpi", "N", "Pixels per inch of the screen",
              [&](const std::string& text) { options.dpi = dpiFrom(text); });
    addOption("--documents", "DIR", fmt::format("Where saves live (~/.local/share/{})", app.name),
              [&](const std::string& path) { options.documents = folderFrom("--documents", path, false); });
    addOption("--resources", "DIR", "Where levels, images and sounds are read from",
              [&](const std::string& path) { options.resources = folderFrom("--resources", path, true); });

    try {
        // CLI11 passes over the first argument, the program's name.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports help and version as exceptions derived from ParseError, so these handlers
        // must stand before the general one, or both requests would end as errors.
        return CommandLineAnswer{parser.help()};
    } catch (const CLI::CallForVersion&) {
        return CommandLineAnswer{parser.version() + "\n"};
    } catch (const CLI::ParseError& error) {
        throw Error(error.what());
    }
    return options;
}

}  // namespace vulo
