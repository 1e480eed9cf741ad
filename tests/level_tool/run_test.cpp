/*
 * Parses short run files and checks the steps, the text written back, the count of key changes and
 * the line named in errors.
 */
#include "level-tool/run.h"

#include "support/matchers.h"

namespace tovrick::test {
namespace {

using namespace tool;

TEST(RunFile, ReadsKeysAndCommentsAndWritesThemBack) {
    // Lines of 0 steps add nothing, and of R and L in one line the later wins.
    const tool::Run run = parseRun("# a run\n2 -\n\n1 JR  # leap\r\n0 D\n1 R L D\n1 LD", "a.run");
    EXPECT_EQ(run,
              (tool::Run{
                  {}, {}, {Tilt::Right, true, false}, {Tilt::Left, false, true}, {Tilt::Left, false, true}}));
    EXPECT_EQ(runText(run), "2 -\n1 RJ\n2 LD\n");
    // R and J go down, both are released, then L and D go down.
    EXPECT_EQ(keyChanges(run), 6);
}

TEST(RunFile, AnErrorNamesTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 -\n\nJ 3", "a.run:3: 'J' is not a number of steps"},
        {"-1 J", "not a number"},
        {"1.5 J", "not a number"},
        {"99999999999 J", "not a number"},
        {"3", "a.run:1: the keys must be"},
        {"3 JX", "the keys must be"},
        {"100000 -\n100000 -", "a.run:2: a run has at most"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { return parseRun(row.first, "a.run"); }, Fails(row.second));
}

}  // namespace
}  // namespace tovrick::test
