#include "engine/host/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/error.h"
#include "core/log.h"

namespace vulo {
namespace {

std::string messageOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

/// Where an open for writing fails with one of these, the folder or the file may still be read.
bool onlyReadable(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

std::string_view kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

int takeLock(int descriptor) {
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, const std::string& appName) {
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    const auto notAFile = [&](mode_t mode) {
        return tovrick::Error(
            "{} cannot lock the folder {} against other copies of itself: {} is {}, not a plain file. "
            "Move it away or remove it, and start again",
            appName, folder, path, kindOf(mode));
    };
    const auto playOnUnguarded = [&](const std::string& reason) {
        tovrick::print(fmt::format("WARNING: Other copies of {} are not kept off the folder {}: {}", appName,
                                   folder, reason));
    };

    // Without blocking, so that a named pipe planted there cannot hold up the start; and a link
    // planted there is refused, rather than followed to create a file elsewhere.
    constexpr int FLAGS = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | FLAGS, 0666);
    const int writeError = descriptor < 0 ? errno : 0;
    if (descriptor < 0 && onlyReadable(writeError)) descriptor = ::open(path.c_str(), O_RDONLY | FLAGS);
    if (descriptor < 0) {
        const int error = errno;
        if (struct stat facts{}; ::lstat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) {
            throw notAFile(facts.st_mode);
        }
        if (error == ENOENT) {
            // Then nothing can be saved in the folder either.
            playOnUnguarded(fmt::format("{} cannot be made: {}", path, messageOf(writeError)));
        } else {
            playOnUnguarded(fmt::format("{} cannot be opened: {}. Removing it lets the lock work again", path,
                                        messageOf(error)));
        }
        return;
    }
    if (struct stat facts{}; ::fstat(descriptor, &facts) == 0 && !S_ISREG(facts.st_mode)) {
        ::close(descriptor);
        throw notAFile(facts.st_mode);
    }

    const int error = takeLock(descriptor);
    if (error == 0) {
        _descriptor = descriptor;
        return;
    }
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
        throw tovrick::Error(
            "{} is already running on the folder {}: close that copy first, or give this one "
            "another folder with --documents",
            appName, folder);
    }
    // Some file systems lock only what may be written.
    playOnUnguarded(fmt::format("{} cannot be locked: {}", path, messageOf(error)));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace vulo
