/*
 * Tests how files are written and read, how JSON values are checked, and what log lines and errors
 * tell about their origin. The file tests work in temporary folders and compare both contents and
 * folder listings, so that leftovers of a write are noticed too. The failure tests look at the
 * message, since it has to lead the reader to the path, the JSON field or the line of code
 * concerned.
 */
#include "core/files.h"

#include <filesystem>

#include <sys/stat.h>

#include "core/json.h"
#include "core/json_field.h"
#include "support/file_size_limit.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> namesIn(const TempDir& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename());
    }
    // The order of a directory iterator is unspecified, while the tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

TEST(Files, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldFile) {
    const TempDir folder;
    ASSERT_TRUE(writeStringToFile(folder / "save", "old"));
    // The limit lives only inside the lambda, so it is lifted again before the results are read
    // and any failure is printed. 100 bytes against a limit of 10 make the write break off after
    // it has begun.
    const WriteResult result = [&] {
        const FileSizeLimit limit(10);
        return writeStringToFile(folder / "save", std::string(100, 'x'));
    }();
    EXPECT_THAT(result.error, HasSubstr("File too large"));
    EXPECT_EQ(readFile(folder / "save"), "old");
    // A draft left behind by the failed write would show up here as a second name.
    EXPECT_THAT(namesIn(folder), ElementsAre("save"));
}

TEST(Files, NoFileOrLinkBesideTheSaveIsWrittenThroughAndKilledDraftsAreCleared) {
    const TempDir folder;
    const TempDir elsewhere;
    const std::string target = elsewhere.write("target", "the player's own");
    // The draft name of earlier versions, and two drafts that a killed save could have left.
    for (const char* planted : {"save.tmp", "save.tmp-Ab12Cd"}) {
        // Both links point to a file outside the folder. If a save opened one of them for writing,
        // the text would land in that target.
        std::filesystem::create_symlink(target, folder / planted);
    }
    folder.write("save.tmp-zzzzzz", "half a");
    folder.write("save.tmp-notes", "not a draft");

    // The first round creates the save and the second replaces an existing one.
    for (const char* text : {"first", "second"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(writeStringToFile(folder / "save", text));
        EXPECT_EQ(readFile(folder / "save"), text);
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "save"));
        EXPECT_EQ(readFile(target), "the player's own");
        // Six characters after "save.tmp-" mark a draft, so the link Ab12Cd and the file zzzzzz
        // are gone. The five of "notes" do not match, and the plain "save.tmp" link is left alone.
        EXPECT_THAT(namesIn(folder), ElementsAre("save", "save.tmp", "save.tmp-notes"));
    }
}

TEST(Files, FailuresNameThePath) {
    const TempDir folder;
    EXPECT_THAT(writeStringToFile(folder / "no/save", "").error, HasSubstr(folder / "no/save"));
    EXPECT_THAT([&] { return readFile(folder.path()); }, Fails("Could not open file: " + folder.path()));
    // The second text is well-formed but nested 100000 deep. It has to end in an ordinary parse
    // error instead of using up the stack.
    for (const std::string& text : {std::string("{"), std::string(100000, '[') + std::string(100000, ']')}) {
        const std::string path = folder.write("bad.json", text);
        EXPECT_THAT([&] { return readJson(path); },
                    Fails("Failed to parse json from '" + path + "', error: "));
    }
}

TEST(Files, ASaveIsReadOnlyFromAPlainFileOfABoundedSize) {
    namespace fs = std::filesystem;
    const TempDir folder;
    const auto sparse = [&](std::size_t size) {
        const std::string path = folder.write(fmt::format("sparse-{}", size), "");
        // Growing the file this way normally takes no disk space for the contents, which keeps
        // files around the 64 MiB limit cheap.
        fs::resize_file(path, size);
        return path;
    };
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // A device that yields zeros without end: a reader that trusted the end of file to come would
    // never finish.
    fs::create_symlink("/dev/zero", folder / "zero");
    const std::string tooLarge = sparse(SAVED_FILE_LIMIT + 1);
    const std::pair<std::string, std::string> refusals[] = {
        {folder / "missing", ""},
        {folder.path(), " (not a plain file)"},
        // Opened without waiting for a writer, which would never come.
        {pipe, " (not a plain file)"},
        {folder / "zero", " (not a plain file)"},
        {tooLarge, " (larger than 64 MiB)"},
    };
    for (const auto& [path, reason] : refusals) {
        SCOPED_TRACE(path);
        EXPECT_THAT([&] { return readSavedFile(path); }, Fails("Could not open file: " + path + reason));
    }

    // A link is accepted when it leads to a plain file; the refusal of "zero" above is about its
    // target, not about the link.
    const std::string plain = folder.write("plain", R"({"soundOn": false})");
    fs::create_symlink(plain, folder / "link");
    EXPECT_EQ(readSavedFile(folder / "link"), readFile(plain));
    // The limit itself is still allowed; one byte more was refused above.
    EXPECT_EQ(readSavedFile(sparse(SAVED_FILE_LIMIT)).size(), SAVED_FILE_LIMIT);
}

TEST(Json, NotANumberIsWrittenAsItsMarker) {
    // JSON has no notation for NaN, so a fixed number takes its place and the output stays valid.
    EXPECT_EQ(jsonText(toJson(V2{std::nan(""), 0.1})), R"({"x":-999999999,"y":0.1})");
}

TEST(Json, ErrorsSayWhereTheValueStands) {
    const Json document = parseJsonText(R"({"a": [{"x": 1, "y": "2"}, {"x": 1e9}, 1.5]})", "test");
    const auto list = JsonField(document, "file")["a"].elements();
    EXPECT_THAT([&] { return list[0].v2(); }, Fails("file.a[0].y must be a number"));
    // Without a bound the x of 1e9 is accepted and the absent y is reported. With a bound of 100
    // the same element already fails at x, which is checked first.
    EXPECT_THAT([&] { return list[1].v2(); }, Fails("file.a[1] has no 'y'"));
    EXPECT_THAT([&] { return list[1].v2(100); }, Fails("file.a[1].x must be a number between -100 and 100"));
    EXPECT_THAT([&] { return list[2].integer(); }, Fails("file.a[2] must be a whole number"));
}

TEST(Log, TraceLinesUpBehindTheCallersPlace) {
    CapturedLog log;
    // The line below subtracts one from its own number to get the line of this call, so nothing
    // may be put between the two.
    trace("speed", 2.50, 7);
    const int line = __LINE__ - 1;
    ASSERT_EQ(log.lines.size(), 1);
    // The caller's place is padded to 50 columns and the values start at column 60. The ten
    // columns between them are not compared.
    EXPECT_EQ(log.lines[0].substr(0, 50), padRight(fmt::format("files_test.cpp({}):", line), 50));
    EXPECT_EQ(log.lines[0].substr(60), "\tspeed\t2.5\t7");
}

TEST(Error, KnowsWhereItWasThrown) {
    const Error error("broken {}", 1);
    EXPECT_THAT(error.standardTrace(), testing::StartsWith("broken 1\n"));
    EXPECT_THAT(error.standardTrace(), HasSubstr("files_test.cpp:"));
    // TestBody is the method that GoogleTest generates for a test, so the extended trace has to
    // contain function names.
    EXPECT_THAT(error.extendedTrace(), HasSubstr("TestBody"));
}

}  // namespace
}  // namespace tovrick::test
