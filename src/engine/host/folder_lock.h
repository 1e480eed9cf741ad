#pragma once

#include <string>

namespace vulo {

/// Keeps every other copy of the program off a folder for as long as it lives. The system lets go
/// of the lock when the process ends, however it ends, so a copy that was killed blocks no one.
///
/// The lock needs only what the folder allows: a lock file that cannot be written, such as one that
/// another user left, is locked through a descriptor for reading. Where there is no lock file and
/// none can be made, nothing can be saved in the folder either, so there is nothing to guard: it
/// logs why and holds no lock.
class FolderLock {
public:
    /// The lock file that it holds, in the folder.
    static constexpr const char* FILE_NAME = "lock";

    /// Throws a sentence for the player, naming the folder, when another copy holds it, and one
    /// that names the lock file and says what to do when something other than a plain file stands
    /// there.
    FolderLock(const std::string& folder, const std::string& appName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    /// Below 0 where it holds no lock.
    int _descriptor = -1;
};

}  // namespace vulo
