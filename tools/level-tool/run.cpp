/*
 * Converts runs between text and one ControlState per physics step, and counts key changes.
 * Reading expands each line into that many equal steps; writing joins equal neighbours into one
 * line again, so text from runText parses back to the same run.
 */
#include "level-tool/run.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/error.h"
#include "core/files.h"
#include "core/text.h"

namespace tovrick::tool {
namespace {

void appendLine(Run& run, std::string_view line) {
    const auto words = split(line.substr(0, line.find('#')));
    if (words.empty()) return;

    // Stays -1 if the number is too large for an int, because from_chars then leaves it alone, and
    // so the test below rejects it. A count such as 3x fails because parsing stops before the end.
    int steps = -1;
    const std::string_view count = words.front();
    const char* const countEnd = count.data() + count.size();
    if (std::from_chars(count.data(), countEnd, steps).ptr != countEnd || steps < 0) {
        throw Error("'{}' is not a number of steps", count);
    }
    // Subtracting avoids the overflow that adding a huge count to the size could cause.
    if (steps > MAX_RUN_STEPS - int(run.size())) throw Error("a run has at most {} steps", MAX_RUN_STEPS);

    std::string keys;
    // Joins the words, so "12 R J" means the same as "12 RJ". A count with no keys after it is an
    // error.
    for (std::size_t i = 1; i < words.size(); ++i) keys += words[i];
    if (keys != "-" && (keys.empty() || keys.find_first_not_of("LRJD") != std::string::npos)) {
        throw Error("the keys must be any of L, R, J and D, or - for none");
    }
    const auto down = [&](char key) { return keys.find(key) != std::string::npos; };
    const Tilt tilt = down('L') ? Tilt::Left : down('R') ? Tilt::Right : Tilt::Middle;
    run.insert(run.end(), std::size_t(steps), {tilt, down('J'), down('D')});
}

std::string keysText(ControlState keys) {
    std::string text;
    if (keys.tilt != Tilt::Middle) text += keys.tilt == Tilt::Left ? 'L' : 'R';
    if (keys.jumpInput) text += 'J';
    if (keys.duckInput) text += 'D';
    return text.empty() ? "-" : text;
}

}  // namespace

Run parseRun(std::string_view text, std::string_view source) {
    Run run;
    int number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        // The last line may lack a newline; end is then the size of the text, and the loop stops
        // after it.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        try {
            appendLine(run, text.substr(start, end - start));
        } catch (const Error& error) {
            throw Error("{}:{}: {}", source, number, error.what());
        }
        start = end + 1;
    }
    return run;
}

Run readRun(const std::string& path) {
    return parseRun(readFile(path), path);
}

std::string runText(const Run& run) {
    std::string text;
    for (auto start = run.begin(); start != run.end();) {
        const auto end = std::find_if(start, run.end(), [&](ControlState keys) { return keys != *start; });
        // Three steps of R and two with no key give "3 R" and "2 -".
        text += fmt::format("{} {}\n", end - start, keysText(*start));
        start = end;
    }
    return text;
}

int keyChanges(ControlState from, ControlState to) {
    // Going from Left to Right counts as 2, one key up and one down. This relies on Middle lying
    // between them, one away from each.
    return std::abs(int(from.tilt) - int(to.tilt)) + int(from.jumpInput != to.jumpInput) +
           int(from.duckInput != to.duckInput);
}

int keyChanges(const Run& run) {
    int count = 0;
    ControlState before;
    // exchange hands over the previous keys and stores the current ones for the next round.
    for (const ControlState keys : run) count += keyChanges(std::exchange(before, keys), keys);
    return count;
}

}  // namespace tovrick::tool
