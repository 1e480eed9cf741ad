#pragma once

#include <string>

#include "engine/host/desktop_options.h"
#include "engine/host/detail/gl_window.h"
#include "engine/host/device_facts.h"

namespace vulo::detail {

/// Starts SDL's video and its handling of SIGINT and SIGTERM. Throws when there is no display.
[[nodiscard]] std::unique_ptr<SdlSubsystem> connectToDisplay(const AppIdentity& app);

/// Adds what SDL knows of the screen, the touch devices and the user's language.
void addDesktopFacts(DeviceFacts& facts, const DesktopOptions& options);

void setIcon(const GlWindow& window, const std::string& pngPath);

/// Hands the URL to the desktop's opener as one argument, with no shell in between.
bool openInBrowser(const std::string& url);

}  // namespace vulo::detail
