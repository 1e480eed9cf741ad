/*
 * Carries out the subcommands of level-tool and returns their answers as text. Playing, listing
 * chains and solving each load one level into a Course, while the check walks the catalogue and
 * leaves each level to checkLevel. What goes to the user travels in a CommandResult, whose failure
 * text decides whether the answer is yes or no; exceptions from loading pass through to the
 * caller.
 */
#include "level-tool/commands.h"

#include <charconv>
#include <filesystem>

#include "core/error.h"
#include "core/json.h"
#include "level-tool/level_check.h"

namespace tovrick::tool {
namespace {

// Edges without a color number are skipped, so colors can be shorter than the list of edges.
// isPerp comes from the first edge and is false for a chain without edges.
Json chainJson(const Chain& chain) {
    Json points = Json::array();
    for (const V2 point : chain.points) points.push_back({point.x, point.y});
    Json colors = Json::array();
    for (const Segment& edge : chain.edges) {
        if (edge.colorNumber) colors.push_back(*edge.colorNumber);
    }
    return {
        {"points", points}, {"colors", colors}, {"isPerp", !chain.edges.empty() && chain.edges[0].isPerp}};
}

std::string figure(std::optional<double> value) {
    return value ? fmt::format("{:.2f}", *value) : "-";
}

// Shared by the heading and the rows. The heading puts words into the number columns, so a
// specifier such as .2f would not work here; figure formats the numbers first.
constexpr std::string_view TABLE_ROW = "{:<7}{:>4}  {:<20}{:>7}{:>9}{:>9}{:>7}{:>11}  {}\n";

std::string tableRow(const LevelInfo& info, const LevelCheck& check) {
    // Chapters count from 1 and the array from 0. at() throws for a chapter outside it.
    const std::string_view chapter = Settings::chapters.at(std::size_t(info.chapter - 1)).romanNumber;
    return fmt::format(TABLE_ROW, fmt::format("{}-{}", chapter, info.number), info.id, info.name,
                       figure(check.fastTime), figure(info.details.class3time),
                       figure(info.details.class2time), figure(check.safeTime), figure(check.topSpeed),
                       check.faults.empty() ? "ok" : "FAILED");
}

}  // namespace

CommandResult playCommand(const std::string& levelPath, const std::string& runPath) {
    ReplayMetadata metadata{.levelName = std::filesystem::path(levelPath).stem().string()};
    const std::string& name = metadata.levelName;
    // Reads the leading digits of the name, so 12.json gives 12. A name that starts with no number
    // leaves levelId at its default.
    std::from_chars(name.data(), name.data() + name.size(), metadata.levelId);
    return {Course::fromFile(levelPath).record(readRun(runPath), metadata).toJsonString() + "\n"};
}

CommandResult chainsCommand(const std::string& levelPath) {
    Course course = Course::fromFile(levelPath);
    Json planes = Json::object();
    for (const Chain& chain : course.physics().segmentHolder().chains()) {
        planes[chain.gridLocation.key()].push_back(chainJson(chain));
    }
    return {jsonText(planes) + "\n"};
}

CommandResult solveCommand(const std::string& levelPath, const SolveOptions& options) {
    Course course = Course::fromFile(levelPath);
    const Solution solution = solve(course, options);
    if (!solution.run) {
        std::string failure = fmt::format("Found no finishing run of {} at grain {}, phase {}.\n", levelPath,
                                          options.grain, options.phase);
        if (const auto& last = solution.latestNewGround) {
            failure += fmt::format(
                "The last new ground reached was ({:.1f}, {:.1f}) on {}, heading {}, at {:.1f} s.\n",
                last->position.x, last->position.y, last->gridLocation.key(), toText(last->dir),
                last->totalTime);
        }
        return {.failure = failure};
    }

    // The search returns keys alone, so the run is played again for its figures. That also leaves
    // the runner at the finish, where coastsToStop has to start.
    const RunReport report = course.play(*solution.run);
    std::string heading = fmt::format("# {:.2f} s at grain {}, phase {}; top speed {:.1f}; {} key changes\n",
                                      math::round(*report.finishTime, 2), options.grain, options.phase,
                                      report.topSpeed, keyChanges(*solution.run));
    // The # makes parseRun skip the heading when this output is read back as a run file.
    if (!course.coastsToStop()) heading += "# The runner falls after the finish.\n";
    return {heading + runText(*solution.run)};
}

CommandResult checkCommand(const std::string& root) {
    const LevelMgr catalogue(affirmEndSlash(root) + "resources");
    CommandResult result{fmt::format(TABLE_ROW, "level", "id", "name", "fast", "class 3", "class 2", "safe",
                                     "top speed", "result")};
    int place = 0;
    catalogue.withEveryLevelInfo([&](const LevelInfo& info) {
        const LevelCheck check = checkLevel(catalogue, info, ++place, affirmEndSlash(root) + "assets/levels");
        result.output += tableRow(info, check);
        for (const std::string& fault : check.faults) {
            result.failure += fmt::format("Level {} ({}): {}\n", info.id, info.name, fault);
        }
    });
    // Without levels there are no faults either, and an empty failure would pass for success.
    if (place == 0) result.failure = "The catalogue lists no levels.\n";
    return result;
}

}  // namespace tovrick::tool
