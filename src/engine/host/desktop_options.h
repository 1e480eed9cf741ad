#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/types.h"

namespace vulo {

/// The program that the desktop host runs.
struct AppIdentity {
    /// Names the command, and its folders among the user's and the system's data.
    std::string name;
    std::string displayName;
    std::string id;
    std::string version;
    /// The resources of an executable that is not installed.
    std::string uninstalledResources;
};

/// The device facts that the command line can supply.
struct DesktopOptions {
    std::optional<PixelSize> size;
    bool fullscreen = false;
    std::optional<double> dpi;
    std::optional<std::string> documents;
    std::optional<std::string> resources;
};

/// What `--help` and `--version` ask for: print this and end.
struct CommandLineAnswer {
    std::string text;
};

/// `arguments` starts with the program's own name. A bad option throws a one-line error.
[[nodiscard]] std::variant<DesktopOptions, CommandLineAnswer> readCommandLine(
    const AppIdentity& app, std::span<const char* const> arguments);

}  // namespace vulo
