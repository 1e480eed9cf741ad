#pragma once

#include <optional>
#include <string>

namespace tovrick {

/// What the game knows about its own build. The values are settings of the CMake project.
struct TovrickInfo {
    std::string version;
    std::optional<int> androidVersionCode;
    bool isBeta = false;
    bool isRelease = false;

    std::string packageId;
    /// While it is empty, no crash report leaves the machine.
    std::string crashHost;
    std::string hockeyAppId;

    /// Web addresses as they are shown, without a scheme.
    std::string gameAddress;
    std::string engineAddress;

    [[nodiscard]] static TovrickInfo ofThisBuild();
    [[nodiscard]] bool isDeveloperBuild() const { return !isRelease && !isBeta; }
};

}  // namespace tovrick
