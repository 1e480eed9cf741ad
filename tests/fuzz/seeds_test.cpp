#include <filesystem>

#include "core/files.h"
#include "fuzz/fuzz_target.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::fuzz {
namespace {

/// The seeds include every file that once broke a reader. Those that must be refused are named so.
TEST(FuzzSeeds, AreReadOrRefusedWithoutAFinding) {
    const test::CapturedLog log;
    const std::pair<std::string, FuzzTargetRef (*)()> targets[] = {
        {"atlas", atlasTarget},       {"font", fontTarget},     {"level", levelTarget},
        {"progress", progressTarget}, {"replay", replayTarget}, {"settings", settingsTarget}};
    for (const auto& [name, makeTarget] : targets) {
        const FuzzTargetRef target = makeTarget();
        for (const auto& seed :
             std::filesystem::directory_iterator(test::sourcePath("tests/fuzz/seeds/") + name)) {
            SCOPED_TRACE(seed.path());
            const bool isSound = !seed.path().filename().string().starts_with("refused");
            bool wasRead = false;
            ASSERT_NO_THROW(wasRead = target->tryFile(readFile(seed.path())));
            EXPECT_EQ(wasRead, isSound);
        }
    }
}

}  // namespace
}  // namespace tovrick::fuzz
