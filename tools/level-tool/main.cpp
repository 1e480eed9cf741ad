/*
 * The command line of level-tool: it parses the arguments, calls the function for the chosen
 * subcommand and turns the result into output and an exit code. Answers go to stdout and
 * complaints to stderr, so the output can be redirected into a file on its own. Exceptions end
 * here as exit codes.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "level-tool/commands.h"

namespace {

using namespace tovrick::tool;

enum ExitCode { SUCCEEDED = 0, ANSWER_IS_NO = 1, BAD_INPUT = 2 };

constexpr int MAX_GRAIN = 300;
constexpr int MAX_BEAM_WIDTH = 100'000;

int report(const CommandResult& result) {
    // Output is often buffered, so a full disk may show up only at the flush. A failed write
    // counts as an error even if the command itself succeeded.
    if (std::fputs(result.output.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::perror("level-tool");
        return BAD_INPUT;
    }
    std::fputs(result.failure.c_str(), stderr);
    return result.failure.empty() ? SUCCEEDED : ANSWER_IS_NO;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays, solves and checks Tovrick's levels without a window.", "level-tool");
    app.footer(
        "A run is a text file of lines 'STEPS KEYS', where KEYS is any of L R J D, or - for none.\n"
        "Exit codes: 0 done, 1 no run found or a check failed, 2 bad arguments or files.");
    // Exactly one subcommand is required, so when the other three are ruled out below, it must be
    // check.
    app.require_subcommand(1);

    std::string level;
    std::string run;
    std::string root = ".";
    SolveOptions options;

    auto* play = app.add_subcommand("play", "Print the replay of a run");
    auto* chains = app.add_subcommand("chains", "Print the collision chains of a level");
    auto* solve = app.add_subcommand("solve", "Print a fast run that finishes a level");
    auto* check = app.add_subcommand("check", "Replay the stored runs and help replays of every level");
    // Positional arguments are filled in the order they were added, so LEVEL has to be added
    // before RUN.
    for (auto* command : {play, chains, solve})
        command->add_option("LEVEL", level, "A level file")->required();
    play->add_option("RUN", run, "A run file")->required();
    // The defaults shown in the help are captured from options at this point, so they follow
    // SolveOptions.
    solve->add_option("--grain", options.grain, "Steps between key changes")
        ->check(CLI::Range(1, MAX_GRAIN))
        ->capture_default_str();
    solve->add_option("--phase", options.phase, "Steps before the first key change")
        ->check(CLI::Range(0, MAX_GRAIN))
        ->capture_default_str();
    solve->add_option("--beam", options.beamWidth, "Attempts side by side: more is slower and surer")
        ->check(CLI::Range(1, MAX_BEAM_WIDTH))
        ->capture_default_str();
    solve->add_option("--key-cost", options.keyChangeCost, "Seconds that a key change must gain")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    solve->add_flag_callback(
        "--no-duck", [&] { options.mayDuck = false; }, "Never duck or slide");
    check->add_option("ROOT", root, "The repository")->capture_default_str();

    try {
        app.parse(argc, argv);
        if (*play) return report(playCommand(level, run));
        if (*chains) return report(chainsCommand(level));
        if (*solve) return report(solveCommand(level, options));
        return report(checkCommand(root));
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, with code 0. exit prints the text, and the
        // library's various error codes all become 2. This handler must come before the one for
        // std::exception, from which ParseError derives.
        return app.exit(error) == 0 ? SUCCEEDED : BAD_INPUT;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level-tool: %s\n", error.what());
        return BAD_INPUT;
    }
}
