/*
 * Starts the game from the command line: it reads the arguments, prints an answer or opens a host,
 * and runs the engine until it returns an exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/core.h>

#include "core/settings.h"
#include "engine/engine.h"
#include "engine/host/sdl_host.h"
#include "framework/framework.h"
#include "game/game.h"

namespace {

constexpr const char* COMMAND_NAME = "tovrick";

// The order of the locals matters: they are destroyed in reverse, so the game goes before the
// framework and engine it uses. The load callback holds the game by reference, which stays valid
// while engine.run() is running.
int play(vulo::Host& host, const tovrick::TovrickInfo& info) {
    vulo::Engine engine(host);
    tovrick::Framework framework(engine, info, std::random_device()());
    framework.window.createWindow();
    tovrick::Game game(framework);
    game.load([&game] { game.run(); });
    return engine.run();
}

int run(std::span<const char* const> arguments) {
    const auto info = tovrick::TovrickInfo::ofThisBuild();
    const vulo::AppIdentity app{
        .name = COMMAND_NAME,
        .displayName = std::string(tovrick::Settings::window::title),
        .id = info.packageId,
        .version = info.version,
        .uninstalledResources = TOVRICK_SOURCE_RESOURCES,
    };
    const auto request = vulo::readCommandLine(app, arguments);
    // A request that is answered with text ends here, before a host is created.
    if (const auto* answer = std::get_if<vulo::CommandLineAnswer>(&request)) {
        fmt::print("{}", answer->text);
        return EXIT_SUCCESS;
    }
    vulo::SdlHost host(app, std::get<vulo::DesktopOptions>(request));
    return play(host, info);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv, argv + argc});
    } catch (const std::exception& error) {
        // Exceptions from setup and play end up here as one line on the error stream.
        fmt::print(stderr, "{}: {}\n", COMMAND_NAME, error.what());
        return EXIT_FAILURE;
    }
}
