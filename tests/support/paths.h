#pragma once

#include <string>
#include <string_view>

namespace tovrick::test {

/// A path in the repository.
[[nodiscard]] std::string sourcePath(std::string_view relative);
/// A path in the folder of this build.
[[nodiscard]] std::string buildPath(std::string_view relative);

/// An empty folder that is removed again with all that it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] std::string operator/(std::string_view relative) const;
    /// Makes the file, and the folders above it. Gives its path.
    std::string write(std::string_view relative, std::string_view text) const;

private:
    std::string _path;
};

}  // namespace tovrick::test
