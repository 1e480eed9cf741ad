#include "support/virtual_display.h"

#include "core/error.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualDisplay::VirtualDisplay(vulo::PixelSize size)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", size.width, size.height)}) {
    // It picks a free number, and prints it when it is ready.
    const bool settled =
        eventually([this] { return _server.output().ends_with('\n') || !_server.isRunning(); });
    if (!settled || !_server.isRunning()) throw Error("Xvfb did not start: {}", _server.errors());
    _name = ":" + firstLine(_server.output());
}

Environment VirtualDisplay::environment() const {
    return {
        {"DISPLAY", _name}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}, {"SDL_AUDIODRIVER", "dummy"}};
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(std::move(arguments), environment());
    if (tool.wait() != 0) throw Error("xdotool failed: {}", tool.errors());
    return tool.output();
}

std::string VirtualDisplay::waitForWindow(const std::string& title) const {
    std::string id;
    // A search also fails when a window goes away under it, so it is repeated rather than left to wait.
    const bool found = eventually([&] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, environment());
        const bool succeeded = search.wait() == 0;
        id = firstLine(search.output());
        return succeeded;
    });
    if (!found) throw Error("No window '{}' was shown", title);
    return id;
}

}  // namespace tovrick::test
