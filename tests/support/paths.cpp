/*
 * Gives tests their paths: fixed roots that come from macros, and scratch folders whose life is
 * tied to an object.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/error.h"

namespace tovrick::test {

std::string sourcePath(std::string_view relative) {
    return fmt::format("{}/{}", TOVRICK_SOURCE_DIR, relative);
}

std::string buildPath(std::string_view relative) {
    return fmt::format("{}/{}", TOVRICK_BUILD_DIR, relative);
}

TempDir::TempDir() : _path((std::filesystem::temp_directory_path() / "tovrick-XXXXXX").string()) {
    // mkdtemp fills in the Xs in place, so _path names the real folder from here on.
    if (!::mkdtemp(_path.data())) throw Error("Could not make {}", _path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With the error code it reports a failure instead of throwing, which would be fatal in a
    // destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::string TempDir::operator/(std::string_view relative) const {
    return fmt::format("{}/{}", _path, relative);
}

std::string TempDir::write(std::string_view relative, std::string_view text) const {
    const std::filesystem::path file = *this / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

}  // namespace tovrick::test
