/*
 * Joins the program to the desktop through SDL: it starts video, collects facts about screen,
 * touch and language, sets the window's icon and opens web pages. connectToDisplay has to run
 * first, because the display queries and the driver check need video to be running. Facts from the
 * command line go before those SDL measures.
 */
#include "engine/host/detail/sdl_desktop.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "core/error.h"
#include "core/files.h"
#include "engine/host/desktop_facts.h"
#include "engine/render/texture.h"

namespace vulo::detail {
namespace {

constexpr int MAIN_DISPLAY = 0;
/// Projectors and virtual screens make their measurements up.
constexpr float MIN_CREDIBLE_DPI = 40;
constexpr float MAX_CREDIBLE_DPI = 700;
constexpr int RGBA = 4;

/// SDL falls back on a driver that shows nothing, which only somebody who named it can want.
bool showsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

// A given size wins. Otherwise full screen takes the whole display, and a window takes a size that
// fits the area left by panels. There is no answer when SDL cannot tell the bounds.
std::optional<PixelSize> resolution(const DesktopOptions& options) {
    if (options.size) return options.size;
    SDL_Rect area{};
    if (options.fullscreen) {
        if (SDL_GetDisplayBounds(MAIN_DISPLAY, &area) == 0) return PixelSize{area.w, area.h};
    } else if (SDL_GetDisplayUsableBounds(MAIN_DISPLAY, &area) == 0) {
        return defaultWindowSize({area.w, area.h});
    }
    return std::nullopt;
}

// Uses the vertical density. If the query fails, `dpi` stays 0 and falls below the credible range.
std::optional<double> screenDpi() {
    float dpi = 0;
    SDL_GetDisplayDPI(MAIN_DISPLAY, nullptr, nullptr, &dpi);
    if (dpi >= MIN_CREDIBLE_DPI && dpi <= MAX_CREDIBLE_DPI) return dpi;
    return std::nullopt;
}

bool hasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Only a direct device is touched where the picture is; touchpads report an indirect type.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

// Divides the colours by alpha, since SDL's surfaces hold straight alpha. A channel of 64 at alpha
// 128 becomes 64 * 255 / 128 = 127. A fully transparent pixel is left alone, which also avoids a
// division by zero.
void unpremultiply(Image& image) {
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += RGBA) {
        const int alpha = image.pixels[pixel + RGBA - 1];
        for (std::size_t i = pixel; alpha > 0 && i < pixel + RGBA - 1; ++i) {
            image.pixels[i] = static_cast<std::uint8_t>(image.pixels[i] * UINT8_MAX / alpha);
        }
    }
}

// Looks for the program's name in each folder of PATH in turn. An unset PATH gives no folders.
bool isOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (tovrick::fileExists(fmt::format("{}/{}", folder, program))) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlSubsystem> connectToDisplay(const AppIdentity& app) {
    // SDL leaves a signal alone that is being ignored, as SIGINT is in a script's background job.
    std::signal(SIGINT, SIG_DFL);
    // The hints come before video starts, so that SDL has them when it sets up its driver and
    // devices.
    SDL_SetHint(SDL_HINT_APP_NAME, app.displayName.c_str());
    // Fingers and mouse each report only as themselves; otherwise one touch would also arrive as a
    // click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    std::unique_ptr<SdlSubsystem> video;
    try {
        video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    } catch (const tovrick::Error& error) {
        throw tovrick::Error("There is no display to open a window on: {}", error.what());
    }
    // Throwing here destroys `video`, which stops SDL's video again.
    if (showsNothingUnasked()) throw tovrick::Error("There is no display to open a window on");
    // Otherwise an input method may take held keys for accents.
    SDL_StopTextInput();
    return video;
}

void addDesktopFacts(DeviceFacts& facts, const DesktopOptions& options) {
    facts.resolution = resolution(options);
    facts.screenDpi = options.dpi ? options.dpi : screenDpi();
    facts.hasTouch = hasTouchScreen();

    // SDL lists the languages by preference in one block, so the first entry is the one to use and
    // a single SDL_free releases all. The country may be missing even when the language is known.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) facts.languageCode = locale->language;
    if (locale && locale->country) facts.countryCode = locale->country;
}

void setIcon(const GlWindow& window, const std::string& pngPath) {
    Image image = Image::load(pngPath);
    if (image.channels != RGBA) throw tovrick::Error("The icon is not in colour: {}", pngPath);
    unpremultiply(image);
    const auto [width, height] = image.size;
    // The surface borrows the image's pixels instead of copying them. `image` is declared earlier
    // and so is destroyed later, which keeps them valid.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), width, height, 8 * RGBA, width * RGBA,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.handle(), surface.get());
}

bool openInBrowser(const std::string& url) {
    // SDL reports success even when the opener is missing.
    return isOnPath("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace vulo::detail
