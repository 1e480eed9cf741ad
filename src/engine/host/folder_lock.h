#pragma once

#include <string>

namespace vulo {

/// Keeps every other copy of the program off a folder for as long as it lives. The system lets go
/// of the lock when the process ends, however it ends, so a copy that was killed blocks no one.
class FolderLock {
public:
    /// The lock file that it holds, in the folder.
    static constexpr const char* FILE_NAME = "lock";

    /// Throws a sentence for the player, naming the folder, when another copy holds it or when it
    /// cannot be locked at all.
    FolderLock(const std::string& folder, const std::string& appName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace vulo
