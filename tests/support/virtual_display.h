#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "support/process.h"

namespace tovrick::test {

/// An X server of the test's own, without a window manager.
class VirtualDisplay {
public:
    /// It takes connections by the time this returns.
    explicit VirtualDisplay(vulo::PixelSize size = {800, 600});

    /// What brings a program to this display, and keeps it from the machine's own and its speakers.
    [[nodiscard]] Environment environment() const;

    /// Runs xdotool to its end, and gives what it printed. Throws when it fails.
    std::string xdotool(std::vector<std::string> arguments) const;
    /// Waits for a window with this title to be shown, and gives its id.
    [[nodiscard]] std::string waitForWindow(const std::string& title) const;

private:
    Process _server;
    std::string _name;
};

}  // namespace tovrick::test
