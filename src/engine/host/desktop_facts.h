#pragma once

#include "engine/host/desktop_options.h"
#include "engine/host/device_facts.h"

namespace vulo {

/// A 16:9 window that fits the free part of a desktop: 1280x720 on an ordinary one.
[[nodiscard]] PixelSize defaultWindowSize(PixelSize desktop);

/// What the system and the command line say, apart from the screen. It makes the documents folder;
/// where that fails it warns, and there is none.
[[nodiscard]] DeviceFacts systemFacts(const AppIdentity& app, const DesktopOptions& options);

}  // namespace vulo
